#include "database/persons/actual_persons.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/generated_persons.h"
#include "database/persons/playing_data.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A real player who keeps the values the completion reads and writes, as they are given.
class STORED_PLAYER : public ACTUAL_PLAYER
{
public:
    // The getters and setters are overridden as plain fields, so a test can set a starting value
    // directly and read back exactly what the completion wrote.
    int16_t get_current_ability() const override { return ability; }
    int16_t get_potential_ability() const override { return potential; }
    int16_t get_home_reputation() const override { return home; }
    int16_t get_current_reputation() const override { return current; }
    int16_t get_world_reputation() const override { return world; }
    void set_current_ability(int16_t value) override { ability = value; }
    void set_potential_ability(int16_t value) override { potential = value; }
    void set_home_reputation(int16_t value) override { home = value; }
    void set_current_reputation(int16_t value) override { current = value; }
    void set_world_reputation(int16_t value) override { world = value; }
    PLAYING_DATA *get_playing_data() const override { return data; }
    uint8_t get_form() const override { return form; }
    void set_form(uint8_t value) override { form = value; }
    int8_t get_morale_base() const override { return morale_base; }
    void set_morale_base(int8_t value) override { morale_base = value; }

    // Joins the results into one string, so that a single comparison covers abilities,
    // reputations, birth date and playing data. Form and morale are not part of it; a test that
    // cares about them must check them separately.
    std::string values() const
    {
        std::string text = std::to_string(ability) + " " + std::to_string(potential) + " " + std::to_string(home) +
                           " " + std::to_string(current) + " " + std::to_string(world) + " " +
                           std::to_string(get_date_of_birth().get_value());
        // Without playing data the text ends at the birth date, which the exact string in the home
        // player's test relies on.
        if (data) {
            for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
                text += " " + std::to_string(data->get_item(item));
            text += data->is_central_defender() ? " cd" : "";
        }
        return text;
    }

    int16_t ability = 0;
    int16_t potential = 0;
    int16_t home = 0;
    int16_t current = 0;
    int16_t world = 0;
    uint8_t form = 0;
    int8_t morale_base = 0;
    // Not owned: each test attaches its own object, which must outlive the player's use of it.
    // Null stands for a player without playing data.
    PLAYING_DATA *data = nullptr;
};

// Day 200 of 2003. A player born on day 100 of 1978 is therefore 25 on this date.
const QV_SHORT_DATE start_date(200, 2003);

RANDOM_SEED seed(uint32_t n)
{
    // Both parts depend on n, so neighbouring seeds differ in each: 5 gives (5, 40595) and 6 gives
    // (6, 48514).
    return RANDOM_SEED(n, 1000 + n * 7919);
}

} // namespace

TEST(PlayerCompletion, TheSameSeedMakesTheSamePlayer)
{
    DATABASE database;
    std::string first;
    for (int32_t run = 0; run < 2; ++run) {
        PLAYING_DATA data;
        STORED_PLAYER player;
        player.data = &data;
        // A new generator for each run restarts the sequence; sharing one across the runs would
        // give the second player later draws.
        RANDOM random(seed(77));
        player.complete_for_new_game(start_date, random);
        if (run == 0)
            first = player.values();
        else
            EXPECT_EQ(player.values(), first);
    }
    PLAYING_DATA data;
    STORED_PLAYER other;
    other.data = &data;
    RANDOM random(seed(78));
    other.complete_for_new_game(start_date, random);
    // A different seed must show in the result, otherwise the equality above would also pass for a
    // completion that ignores its generator.
    EXPECT_NE(other.values(), first);
}

TEST(PlayerCompletion, AGivenPlayerAtHomeDrawsOnlyWhatIsOpenInItsOrder)
{
    // A player of 25 at a club of his own nation: nation reputation 5000 (n 10), club
    // 6000 (t 12). Only his home reputation is open; it comes from his current one.
    NATION nation;
    nation.set_nation_reputation(5000);
    CLUB club;
    club.set_nation(&nation);
    TEAM team(TEAM_BASE::first_team, &club, 1);
    team.set_reputation(6000);
    STORED_PLAYER player;
    player.set_nationality(&nation);
    player.set_club_team(&team);
    // This date lies before the player's birth in 1978. The completion has to replace it, and day
    // 89 of 1997 is expected below.
    player.set_club_team_date(QV_SHORT_DATE(10, 1970));
    player.set_date_of_birth(QV_SHORT_DATE(100, 1978));
    player.ability = 120;
    player.potential = 130;
    // Given reputations are on a small scale and come out multiplied by 50, so the world value of
    // 30 ends as 1500.
    player.current = 100;
    player.world = 30;
    RANDOM random(seed(5));
    player.complete_for_new_game(start_date, random);

    // The replay starts from the same seed and must ask for the same limits in the same order as
    // the completion. The chain stops at the first hit, so it uses three draws only when none of
    // the checks comes up zero.
    RANDOM replay(seed(5));
    int32_t potential = 130;
    if (replay.get_number(2000) == 0)
        potential = -2;
    else if (replay.get_number(750) == 0)
        potential = -1;
    else if (replay.get_number(100) == 0)
        potential = 0;
    // Stops the test here if the potential was rerolled, because the draws and values expected
    // below hold only for a potential that was kept.
    ASSERT_EQ(potential, 130) << "the seed must leave the potential alone";
    // Drawn in its own statement because C++ does not fix the order in which two calls inside one
    // sum are evaluated, and swapping them would change the result.
    const int32_t down = replay.get_number(10);
    const int32_t home = 100 - down + replay.get_number(10);
    EXPECT_EQ(player.home, home * 50);
    // At home his current reputation is his home one.
    EXPECT_EQ(player.current, home * 50);
    EXPECT_EQ(player.world, 30 * 50);
    // A given potential at 25 stays, and so does a given ability below it.
    EXPECT_EQ(player.potential, 130);
    EXPECT_EQ(player.ability, 120);
    EXPECT_EQ(player.get_club_team_date().get_year(), 1997);
    EXPECT_EQ(player.get_club_team_date().get_day_of_year(), 89);
    EXPECT_EQ(player.form, 10);
    EXPECT_EQ(player.morale_base, -100);
    // The given birth year has to survive; only a player without a birth date needs one drawn.
    EXPECT_EQ(player.get_date_of_birth().get_year(), 1978);
    // The values this seed gives, kept so that a change of the draw order shows.
    EXPECT_EQ(home, 104);
    // The second home draw is 4 above the first, so 100 becomes 104 and, times 50, 5200. The
    // current reputation follows it.
    EXPECT_EQ(player.values(), "120 130 5200 5200 1500 " + std::to_string(QV_SHORT_DATE(100, 1978).get_value()));
}

TEST(PlayerCompletion, AnUnknownPlayerWithoutAClubIsKnownToFewAndGetsAnAge)
{
    // Nothing is given here, so the results are checked as ranges, over forty seeds to reach
    // different branches of the draws.
    for (uint32_t n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        STORED_PLAYER player;
        RANDOM random(seed(n));
        player.complete_for_new_game(start_date, random);
        EXPECT_GE(player.home, 50);
        EXPECT_LE(player.home, 10 * 50);
        // Without a club the current reputation equals the home one, while the world reputation
        // stays at the lowest step, 1 * 50.
        EXPECT_EQ(player.current, player.home);
        EXPECT_EQ(player.world, 50);
        EXPECT_GE(player.ability, 1);
        EXPECT_LE(player.ability, player.potential);
        EXPECT_GE(player.potential, 10);
        EXPECT_LE(player.potential, 200);
        EXPECT_EQ(player.morale_base, -100);
        // The age is measured at the start date, the same date the completion was given, so the
        // bounds apply to the day the game begins.
        const int32_t age = player.get_age(&start_date);
        EXPECT_GE(age, 17);
        EXPECT_LE(age, 38);
    }
}

TEST(PlayerCompletion, TwoNaturalGoalkeepersAreAlike)
{
    PLAYING_DATA mine;
    PLAYING_DATA theirs;
    mine.set_item(0, 20);
    theirs.set_item(0, 20);
    STORED_PLAYER player;
    STORED_PLAYER other;
    player.ability = 20;
    other.ability = 190;
    // The other player's items are reachable only through him, while the first player's are those
    // of the object the method is called on.
    other.data = &theirs;
    // A 20 in item 0 on both sides settles it: the result is 0 even though the abilities are 170
    // apart.
    EXPECT_EQ(mine.similarity_to(player, other), 0);

    // Otherwise the abilities, then every item the other lacks or differs in.
    theirs.set_item(0, 19);
    // The ability gap gives 425, the difference of 1 in item 0 gives 1000, and 64 items the other
    // has not set give 100 each: 7825 in all.
    int32_t expected = static_cast<int32_t>(170 * 2.5) + 1000 * 1 + 100 * 64;
    EXPECT_EQ(mine.similarity_to(player, other), expected);
    mine.set_item(12, 10);
    theirs.set_item(12, 14);
    mine.set_item(3, 5);
    theirs.set_item(3, 7);
    // Setting items 12 and 3 on the other side removes two charges of 100. Their differences of 4
    // and 2 then add 64 and 50, so 7825 becomes 7739.
    expected = expected - 200 + 16 * 4 + 25 * 2;
    EXPECT_EQ(mine.similarity_to(player, other), expected);
}

TEST(PlayerCompletion, APlayerWithoutAPositionDrawsOneOrBecomesAGoalkeeper)
{
    int32_t goalkeepers = 0;
    for (uint32_t n = 1; n <= 120; ++n) {
        SCOPED_TRACE(n);
        // Items 0 to 11 start at 3, so no position stands at 20 and the completion has to choose
        // one.
        PLAYING_DATA data;
        for (int32_t item = 0; item < 12; ++item)
            data.set_item(item, 3);
        STORED_PLAYER player;
        player.ability = 100;
        RANDOM random(seed(n));
        ASSERT_TRUE(data.complete_data(player, 24, random));
        int32_t naturals = 0;
        for (int32_t item = 0; item <= 7; ++item)
            naturals += data.get_item(item) == 20;
        EXPECT_GE(naturals, 1);
        const bool goalkeeper = data.get_item(0) == 20;
        goalkeepers += goalkeeper;
        if (goalkeeper) {
            // Choosing the goalkeeper also pushes the other position items down, here from 3 to 1.
            EXPECT_EQ(data.get_item(1), 1);
            EXPECT_EQ(data.get_item(11), 1);
        } else {
            // An outfield player needs a 20 among items 9 to 11 as well as the one among items 0
            // to 7.
            EXPECT_TRUE(data.get_item(9) == 20 || data.get_item(10) == 20 || data.get_item(11) == 20);
        }
        EXPECT_TRUE(data.get_item(37) == 20 || data.get_item(38) == 20);
        // These items were never set by the test, so each must have been filled in with a value
        // from 1 to 20.
        for (int32_t item = 12; item < PLAYING_DATA::item_count; ++item) {
            EXPECT_GE(data.get_item(item), 1) << item;
            EXPECT_LE(data.get_item(item), 20) << item;
        }
    }
    // Goalkeepers must occur but stay below a quarter of the 120 players. The seeds are fixed, so
    // the count is the same on every run.
    EXPECT_GT(goalkeepers, 0);
    EXPECT_LT(goalkeepers, 30);
}

TEST(PlayerCompletion, OnlyARealPlayerWithAnAbilityIsAModel)
{
    // Completes the same player from the same seed each time, leaving the persons table as the
    // only thing that can change the result.
    const auto completed = [](DATABASE &database) {
        PLAYING_DATA data;
        for (int32_t item = 0; item < 12; ++item)
            data.set_item(item, 3);
        STORED_PLAYER player;
        player.ability = 90;
        player.data = &data;
        RANDOM random(seed(9));
        data.complete_data(player, 27, random);
        return player.values();
    };
    DATABASE empty;
    const std::string without_model = completed(empty);

    // An empty slot, a generated player, a staff member and a real player without an
    // ability are drawn, but none is a model.
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    persons->set_record(nullptr, 3, true);
    persons->set_record(new VIRTUAL_PLAYER, 0, true);
    persons->set_record(new ACTUAL_NON_PLAYER, 1, true);
    // His ability keeps its default of 0, which is what rules him out as a model.
    persons->set_record(new STORED_PLAYER, 2, true);
    // Exact equality means that records which cannot serve as a model must leave the outcome as it
    // is with an empty table.
    EXPECT_EQ(completed(database), without_model);

    // A real player with an ability is.
    auto *model = new STORED_PLAYER;
    model->ability = 95;
    auto model_data = std::make_unique<PLAYING_DATA>();
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        model_data->set_item(item, 12);
    model->data = model_data.get();
    // Takes the slot that was left empty above. His ability of 95 is close to the player's 90.
    persons->set_record(model, 3, true);
    EXPECT_NE(completed(database), without_model);
}

TEST(PlayerCompletion, AttributesBecomeRelativeToTheAbilityAndStayInBounds)
{
    const struct
    {
        int8_t value;
        int32_t ability;
        // The expected value is five times the item minus half the ability, with the fraction
        // dropped: 10 at 150 gives 50 - 75 = -25, and 1 at 1 gives 4.5, kept as 4.
        int8_t relative;
    } cases[] = {{20, 200, 0}, {1, 200, -95}, {20, 0, 100}, {1, 1, 4}, {10, 150, -25}};
    for (const auto &c : cases) {
        PLAYING_DATA data;
        data.set_item(12, c.value);
        // Items 12 and 36 are the two ends of the converted range; item 37 lies just past it and
        // must keep its value.
        data.set_item(36, c.value);
        data.set_item(37, c.value);
        data.make_attributes_relative(c.ability);
        EXPECT_EQ(data.get_item(12), c.relative) << int(c.value) << " at " << c.ability;
        EXPECT_EQ(data.get_item(36), c.relative);
        EXPECT_EQ(data.get_item(37), c.value);
    }

    for (uint32_t n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        RANDOM random(seed(n));
        PLAYING_DATA data;
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data.set_item(item, static_cast<int8_t>(1 + random.get_number(20)));
        // Every fourth seed makes a natural goalkeeper, so both kinds go through the balancing.
        data.set_item(0, n % 4 == 0 ? 20 : 5);
        STORED_PLAYER player;
        player.ability = static_cast<int16_t>(1 + random.get_number(200));
        // The conversion comes first, since balancing is checked here on items already relative to
        // the same ability.
        data.make_attributes_relative(player.ability);
        data.balance_attributes(player);
        for (int32_t item = 12; item <= 36; ++item) {
            EXPECT_GE(data.get_item(item), -125) << item;
            EXPECT_LE(data.get_item(item), 125) << item;
        }
        // An outfield player's goalkeeping sinks to the bottom, but for an item held.
        int32_t sunk = 0;
        for (int32_t item = 23; item <= 28; ++item)
            sunk += data.get_item(item) == -120;
        if (n % 4 != 0) {
            // Of the six goalkeeping items, at least four must reach -120, which leaves room for
            // two that are held.
            EXPECT_GE(sunk, 4);
        }
    }
}

TEST(PlayerCompletion, AModelCompletedEarlierLendsItsAttributesOnTheTwentyScale)
{
    // The only model stands at 100 with every attribute at 11, which his completion keeps
    // as +5 against his ability: read as it is stored, it would lend a 5.
    DATABASE database;
    auto model_data = std::make_unique<PLAYING_DATA>();
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        model_data->set_item(item, 11);
    // The model and the player completed below share the same natural position.
    model_data->set_item(playing_items::midfielder, PLAYING_DATA::natural_rating);
    auto *model = new ACTUAL_PLAYER;
    model->set_current_ability(100);
    model->set_playing_data(model_data.get());
    database.get_table(table_ids::persons)->set_record(model, 0, true);
    // Read before the conversion further down changes the stored items, and kept as the level
    // expected of the completed model.
    const uint8_t absolute = model->get_data_value(12);
    ASSERT_GE(absolute, 12);

    // The unconverted pass must run first: both passes share the model's data, and the conversion
    // is not undone.
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        if (completed)
            model_data->make_attributes_relative(100);
        ASSERT_EQ(model_data->holds_relative_items(), completed);
        PLAYING_DATA data;
        data.set_item(playing_items::midfielder, PLAYING_DATA::natural_rating);
        STORED_PLAYER player;
        player.ability = 100;
        player.data = &data;
        RANDOM random(seed(5));
        ASSERT_TRUE(data.complete_data(player, 26, random));
        // Each lent value moves a few points either way, so on average they stand by it;
        // the outfield player's goalkeeping (23-28) is drawn anew.
        const int32_t lent = completed ? absolute : 11;
        int32_t sum = 0;
        int32_t count = 0;
        // Leaves 19 of the 25 attributes for the average.
        for (int32_t item = 12; item <= 36; ++item)
            if (item < 23 || item > 28) {
                sum += data.get_item(item);
                ++count;
            }
        // Lending the stored +5 as it is would pull the average towards 5, far outside the
        // tolerance of 1.5.
        EXPECT_NEAR(double(sum) / count, lent, 1.5);
    }
}
