/*
 * Checks a player's ratings, squad rules, selection scores, scouting estimates and list filters
 * against figures worked out beforehand. The inputs come from a derived class whose getters return
 * plain fields, so a test sets fields and then calls the player's own method, which reads them
 * back through those getters. Some getters also note what they were asked for, which lets a test
 * check the team or language used. The fixture supplies one club, two nations and a current date,
 * from which ages follow. The club outlives a test's local objects, so links from it to them are
 * taken out before they go.
 */
#include "database/persons/player.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/random.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <vector>

namespace {

using namespace position_flags;

// A real player whose values the test sets.
class TEST_PLAYER : public ACTUAL_PLAYER
{
public:
    TEST_PLAYER()
    {
        for (uint8_t &value : data)
            value = 10;
    }

    uint8_t get_data_value(int32_t item) const override
    {
        return item >= 0 && item < PLAYING_DATA::item_count ? data[item] : 0;
    }
    int16_t get_current_ability() const override { return ability; }
    int16_t get_world_reputation() const override { return world_reputation; }
    int16_t get_home_reputation() const override { return home_reputation; }
    // Fitness is kept out of 10000 and the percentage is an integer division, so 9501 reads as 95.
    int16_t get_fitness(bool as_percent) const override { return as_percent ? fitness / 100 : fitness; }
    bool is_central_defender() const override { return central_defender; }
    PLAYING_DATA *get_playing_data() const override { return playing_data; }
    bool has_special_relationship() const override { return special_relationship; }
    bool is_on_loan() const override { return on_loan; }
    uint8_t get_attribute_3() const override { return personal_3; }
    uint8_t get_attribute_5() const override { return personal_5; }
    int16_t get_days_at_club(bool approximate) const override { return days_at_club; }
    // Notes the language it is asked about, so that a test can tell a club's language from a
    // national side's.
    uint8_t get_language_level(const LANGUAGE *language, bool use_kept_value) const override
    {
        asked_language = language;
        return language_level;
    }
    // The criteria alone choose the answer: the scouting criteria for ability give ability_value,
    // any others potential_value. The team is noted because a scouting call passes a club, and the
    // test has to see which of its teams was used.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, uint16_t second_position) const override
    {
        valued_team = team;
        return criteria == PLAYER::scout_ability_criteria ? ability_value : potential_value;
    }

    // Born on day_of_month.month (0-11).year.
    void born(int32_t day_of_month, int32_t month, uint16_t year)
    {
        QV_SHORT_DATE date;
        date.set_date(day_of_month, month, year, 0);
        set_date_of_birth(date);
    }

    uint8_t data[PLAYING_DATA::item_count];
    int16_t ability = 100;
    int16_t world_reputation = 0;
    int16_t home_reputation = 0;
    int16_t fitness = 10000;
    bool central_defender = false;
    PLAYING_DATA *playing_data = nullptr;
    bool special_relationship = false;
    bool on_loan = false;
    uint8_t personal_3 = 10;
    uint8_t personal_5 = 10;
    int16_t days_at_club = 0;
    uint8_t language_level = 10;
    int32_t ability_value = 0;
    int32_t potential_value = 0;
    mutable const LANGUAGE *asked_language = nullptr;
    mutable TEAM_BASE *valued_team = nullptr;
};

// Today is 1 July 2000.
class Players : public testing::Test
{
protected:
    // Months count from 0, so month 6 is July. The club's nation is home, which also holds the one
    // language, and the two nations get different ids.
    Players()
    {
        QV_DATE today;
        today.set_date(1, 6, 2000, 0);
        database.set_current_date(today);
        club_language.set_unique_id(40);
        home.get_languages().add(&club_language);
        home.set_unique_id(1);
        abroad.set_unique_id(2);
        club.set_nation(&home);
        club.get_teams().add(&first_team);
    }

    DATABASE database;
    LANGUAGE club_language;
    NATION home;
    NATION abroad;
    CLUB club;
    // Members are built in the order declared, so the club exists before the team that points to
    // it, and both before the constructor body that adds the team to the club.
    TEAM first_team{0, &club, 1};
};

} // namespace

TEST_F(Players, AttributesReadTheirItemsAndAGoalkeepersVisionFollowsHisAbility)
{
    TEST_PLAYER tested;
    // The real person's own get_attribute (his personal data) hides the player's.
    PLAYER &player = tested;
    tested.data[playing_items::goalkeeper] = 15;
    const struct
    {
        int16_t ability;
        uint8_t stored;
        uint8_t attribute;
    } cases[] = {{200, 100, 20}, {200, 20, 10}, {200, 0, 8}, {1, 1, 7}};
    // Both items get the same stored value, and attributes 26 and 31 must turn it into the same
    // figure. At an ability of 200 a stored 0 still gives 8, so a goalkeeper's stored value is not
    // passed through as it stands.
    for (const auto &c : cases) {
        tested.ability = c.ability;
        tested.data[playing_items::vision] = c.stored;
        tested.data[playing_items::movement] = c.stored;
        EXPECT_EQ(player.get_attribute(26), c.attribute) << c.ability << " " << int(c.stored);
        EXPECT_EQ(player.get_attribute(31), c.attribute) << c.ability << " " << int(c.stored);
    }
    // Below 15 in goal he is an outfield player, whose stored values stand.
    tested.data[playing_items::goalkeeper] = 14;
    tested.data[playing_items::vision] = 100;
    EXPECT_EQ(player.get_attribute(26), 100);
    tested.data[51] = 17;
    EXPECT_EQ(player.get_attribute(38), 17);
    // Neither 42 nor -1 is an attribute, and both answer 255 instead of reading an item.
    EXPECT_EQ(player.get_attribute(42), 255);
    EXPECT_EQ(player.get_attribute(-1), 255);

    tested.data[61] = 5;
    // The expected figures follow 5 plus one for each full 500 of fitness missing from 10000: 7000
    // lacks 3000, giving 5 + 6 = 11; 9501 lacks 499, giving 5; 0 gives 5 + 20 = 25. Without
    // with_fitness the stored 5 stands.
    const struct
    {
        int16_t fitness;
        bool with_fitness;
        uint8_t proneness;
    } proneness[] = {{7000, true, 11}, {7000, false, 5}, {9501, true, 5}, {10000, true, 5}, {0, true, 25}};
    for (const auto &c : proneness) {
        tested.fitness = c.fitness;
        EXPECT_EQ(player.get_injury_proneness(c.with_fitness), c.proneness) << c.fitness << " " << c.with_fitness;
    }
}

TEST_F(Players, CanPlayPositionsAsksEachFlagsRating)
{
    // A rating of 15 is enough and 14 is not. The midfielder flag is met by one of three ratings,
    // whereas defender and right joined need one each. The central defender flag asks
    // is_central_defender() and not the ratings, and free_role asks for nothing beyond the
    // attacker rating. An empty mask can be played even with all ratings at 1.
    const struct
    {
        uint16_t mask;
        std::initializer_list<std::pair<int32_t, uint8_t>> ratings;
        bool central_defender;
        bool can_play;
    } cases[] = {
        {0, {}, false, true},
        {central_defender, {}, false, false},
        {central_defender, {}, true, true},
        {midfielder, {{playing_items::midfielder, 14}, {playing_items::defensive_midfielder, 14},
                      {playing_items::attacking_midfielder, 15}}, false, true},
        {midfielder, {{playing_items::midfielder, 14}, {playing_items::defensive_midfielder, 14},
                      {playing_items::attacking_midfielder, 14}}, false, false},
        {defender | right, {{playing_items::defender, 15}, {playing_items::right_side, 15}}, false, true},
        {defender | right, {{playing_items::defender, 15}, {playing_items::right_side, 14}}, false, false},
        {goalkeeper, {{playing_items::goalkeeper, 14}}, false, false},
        {left, {{playing_items::left_side, 14}}, false, false},
        {centre_second, {{playing_items::central, 14}}, false, false},
        {centre_third, {{playing_items::central, 15}}, false, true},
        {attacker | free_role, {{playing_items::attacker, 15}}, false, true},
    };
    for (const auto &c : cases) {
        TEST_PLAYER player;
        // Reset to 1, below the mark, so that a case passes on the ratings it lists.
        for (uint8_t &value : player.data)
            value = 1;
        for (const auto &[item, value] : c.ratings)
            player.data[item] = value;
        // The member, not the flag of the same name from position_flags that the table uses as a
        // mask.
        player.central_defender = c.central_defender;
        EXPECT_EQ(player.can_play_positions(POSITION_MASK(c.mask)), c.can_play) << std::hex << c.mask;
    }
}

TEST_F(Players, PositionsTextAndLinksToTeams)
{
    TEST_PLAYER player;
    // Without playing data the text must be left as it was for both styles, so it starts with
    // content that would show a change.
    RAW_STRING text("kept");
    player.get_positions_text(text, "short");
    EXPECT_EQ(text_of(text), "kept");
    player.get_positions_text(text, "lowercase");
    EXPECT_EQ(text_of(text), "kept");

    PLAYING_DATA data;
    for (int32_t item = 0; item < 12; ++item)
        data.set_item(item, 1);
    data.set_item(playing_items::defender, 16);
    data.set_item(playing_items::central, 15);
    player.playing_data = &data;
    text.clear();
    player.get_positions_text(text, "short");
    EXPECT_EQ(text_of(text), "D C");

    TEAM national_side(0, &home, 1);
    TEAM listing_side(2, &club, 1);
    // Belongs to the same club as first_team but is never attached to the player, which shows that
    // sharing a club is not a link.
    TEAM other_side(1, &club, 1);
    EXPECT_FALSE(player.is_linked_to_team(nullptr));
    // Asked before any link is made, so the later answers come from the three calls that attach
    // the sides.
    EXPECT_FALSE(player.is_linked_to_team(&first_team));
    player.set_club_team(&first_team);
    player.set_national_team(&national_side);
    ASSERT_TRUE(player.add_linked_record(&listing_side, 1, 1));
    EXPECT_TRUE(player.is_linked_to_team(&first_team));
    EXPECT_TRUE(player.is_linked_to_team(&national_side));
    EXPECT_TRUE(player.is_linked_to_team(&listing_side));
    EXPECT_FALSE(player.is_linked_to_team(&other_side));
}

TEST_F(Players, ComparatorsOrderByAbilityAndBySideIndex)
{
    TEAM side_two(0, &club, 1);
    TEAM side_five(1, &club, 1);
    side_two.set_index(2);
    side_five.set_index(5);
    TEST_PLAYER a, b, c, d;
    a.ability = 50;
    b.ability = 150;
    c.ability = 100;
    a.set_club_team(&side_five);
    b.set_club_team(&side_two);
    c.set_club_team(&side_five);
    d.ability = 100;
    std::vector<PLAYER *> players = {&a, &b, &c, &d};
    // The comparators have the qsort form: each argument points to an array element, itself a
    // PLAYER pointer, hence the addresses of x and y. The stable sort keeps equal players in the
    // order a, b, c, d, which makes the expected lists exact.
    const auto sorted = [&players](int (*compare)(const void *, const void *)) {
        std::vector<PLAYER *> list = players;
        std::stable_sort(list.begin(), list.end(), [compare](PLAYER *x, PLAYER *y) { return compare(&x, &y) < 0; });
        return list;
    };
    EXPECT_EQ(sorted(PLAYER::compare_by_current_ability_ascending), (std::vector<PLAYER *>{&a, &c, &d, &b}));
    EXPECT_EQ(sorted(PLAYER::compare_by_current_ability_descending), (std::vector<PLAYER *>{&b, &c, &d, &a}));
    // d has no club team and comes first, then b at index 2, then a and c, tied at 5.
    EXPECT_EQ(sorted(PLAYER::compare_by_club_link), (std::vector<PLAYER *>{&d, &b, &a, &c}));
}

TEST_F(Players, AgeRulesTurnOnTheirBirthdays)
{
    TEAM side(0, &club, 1);
    // Each rule with the age at which its answer changes: the answer of a player who
    // turns that age today, and of one who turns it tomorrow.
    const struct
    {
        int32_t rule;
        int32_t age;
        int32_t on_birthday;
        int32_t day_before;
    } cases[] = {
        {8, 23, 1, 0},  {16, 22, 0, 1}, {17, 22, 1, 0}, {19, 25, 0, 1},
        {20, 22, 0, 1}, {22, 23, 0, 1}, {23, 24, 0, 1}, {24, 20, 1, 0},
    };
    // Rule 16 turns at 22: born 1 July 1978 he is 22 today and gets 0, born 2 July 1978 he is
    // still 21 and gets 1. The rules with 1 first in the table set a lowest age, those with 0
    // first a highest.
    for (const auto &c : cases) {
        for (const bool birthday : {true, false}) {
            TEST_PLAYER player;
            player.born(birthday ? 1 : 2, 6, uint16_t(2000 - c.age));
            // Rules 19 and 20 ask for a second nationality of the side's nation.
            player.set_nationality(&home);
            // After this his own nationality is abroad and home has become the second, so a 1 for
            // rules 19 and 20 rests on the second nationality.
            player.change_nationality(&abroad);
            EXPECT_EQ(player.is_eligible_under_rule(c.rule, &side, 0), birthday ? c.on_birthday : c.day_before)
                << "rule " << c.rule << (birthday ? " on the birthday" : " the day before");
        }
    }
    // At 15 he is young enough for both rules. What he lacks is a home nationality, and rule 20 is
    // asked without a team as well.
    TEST_PLAYER young;
    young.born(1, 0, 1985);
    young.set_nationality(&abroad);
    EXPECT_EQ(young.is_eligible_under_rule(19, &side, 0), 0);
    EXPECT_EQ(young.is_eligible_under_rule(20, nullptr, 0), 0);
}

TEST_F(Players, OtherRules)
{
    NATION weeks_nation;
    // Under the nation with this id, rule 0 also depends on age: at 22 the answer is 0, at 23 it
    // is 3 x 52 = 156 weeks.
    weeks_nation.set_unique_id(PLAYER::weeks_by_age_nation_id);
    CLUB weeks_club;
    weeks_club.set_nation(&weeks_nation);
    TEAM weeks_side(0, &weeks_club, 1);
    TEAM side(0, &club, 1);
    TEST_PLAYER twenty_two, twenty_three;
    twenty_two.born(1, 0, 1978);
    twenty_three.born(1, 0, 1977);

    const struct
    {
        const TEST_PLAYER &player;
        int32_t rule;
        const TEAM *team;
        int32_t parameter;
        int32_t value;
    } cases[] = {
        {twenty_two, 0, &side, 3, 156},
        {twenty_two, 0, nullptr, 3, 156},
        {twenty_two, 0, &weeks_side, 3, 0},
        {twenty_three, 0, &weeks_side, 3, 156},
        // A rule group's figure too large for its weeks is held at the limit.
        {twenty_three, 0, &side, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
        {twenty_three, 0, &side, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()},
        {twenty_two, 9, nullptr, 0, 1},
        {twenty_two, 1, &side, 5, 0},
        {twenty_two, 10, &side, 0, 0},
        {twenty_two, 13, &side, 0, 0},
        {twenty_two, 11, &side, 0, 0},
        {twenty_two, -1, &side, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.player.is_eligible_under_rule(c.rule, c.team, c.parameter), c.value)
            << "rule " << c.rule << " parameter " << c.parameter;

    // Rule 13: on loan from the side's own club.
    TEST_PLAYER loaned;
    LOAN_CONTRACT *loan = new LOAN_CONTRACT;
    loan->set_employer(&club);
    loaned.add_contract(loan);
    // on_loan is still false here, so the 1 comes from the loan contract and its employer, not
    // from is_on_loan().
    EXPECT_EQ(loaned.is_eligible_under_rule(13, &side, 0), 1);
    TEST_PLAYER signed_up;
    // The same employer under a full contract gives 0: the kind of contract decides.
    FULL_CONTRACT *full = new FULL_CONTRACT;
    full->set_employer(&club);
    signed_up.add_contract(full);
    EXPECT_EQ(signed_up.is_eligible_under_rule(13, &side, 0), 0);
}

TEST_F(Players, SquadRuleValuesByAgeAndNationality)
{
    TEAM side(0, &club, 1);
    // Ages today (1 July 2000) against the age kinds; 20 counts a home national only.
    const struct
    {
        int32_t kind;
        int32_t at_21;
        int32_t at_22;
        int32_t at_23;
    } cases[] = {
        {8, 0, 0, 1}, {16, 1, 0, 0}, {17, 0, 1, 1}, {20, 1, 0, 0}, {22, 1, 1, 0}, {23, 1, 1, 1}, {24, 1, 1, 1},
    };
    TEST_PLAYER aged[3];
    for (int32_t i = 0; i < 3; ++i) {
        aged[i].born(1, 0, uint16_t(1979 - i));
        aged[i].set_nationality(&home);
    }
    for (const auto &c : cases) {
        EXPECT_EQ(aged[0].is_eligible_under_rule(c.kind, &side, 0), c.at_21) << "kind " << c.kind;
        EXPECT_EQ(aged[1].is_eligible_under_rule(c.kind, &side, 0), c.at_22) << "kind " << c.kind;
        EXPECT_EQ(aged[2].is_eligible_under_rule(c.kind, &side, 0), c.at_23) << "kind " << c.kind;
    }

    // A home national by his own nationality counts towards the home-grown minimum; the
    // foreign-players-in-squad kind counts a foreigner as the match-squad kind does.
    EXPECT_EQ(aged[2].is_eligible_under_rule(19, &side, 0), 1);
    TEST_PLAYER foreigner;
    foreigner.born(1, 0, 1979);
    foreigner.set_nationality(&abroad);
    EXPECT_EQ(foreigner.is_eligible_under_rule(19, &side, 0), 0);
    for (const int32_t kind : {2, 21}) {
        EXPECT_EQ(foreigner.is_eligible_under_rule(kind, &side, 0), 1) << kind;
        EXPECT_EQ(aged[0].is_eligible_under_rule(kind, &side, 0), 0) << kind;
        // With no side there is no nation to compare with, and he does not count as foreign.
        EXPECT_EQ(foreigner.is_eligible_under_rule(kind, nullptr, 0), 0) << kind;
    }
}

TEST_F(Players, ForeignersAreCountedByTheNationOfTheFirstTeamsLeague)
{
    // A club of one nation playing in another's league.
    COMP league;
    // The nation of the first team's league, not the club's own, decides who is foreign. With the
    // league abroad, local counts and visitor does not, even though the question is asked for the
    // reserves, who have no division.
    league.set_nation(&abroad);
    first_team.set_division(&league);
    TEAM reserves(1, &club, 1);
    club.get_teams().add(&reserves);
    TEST_PLAYER local, visitor;
    local.set_nationality(&home);
    visitor.set_nationality(&abroad);
    EXPECT_EQ(local.is_eligible_under_rule(2, &reserves, 0), 1);
    EXPECT_EQ(visitor.is_eligible_under_rule(2, &reserves, 0), 0);
    // Without a division the club's own nation, home, decides again. This also lets go of the
    // league, a local object that goes before the team does.
    first_team.set_division(nullptr);
    EXPECT_EQ(local.is_eligible_under_rule(2, &reserves, 0), 0);
    // The reserves are local too while the club belongs to the fixture, so they have to leave the
    // club's list here. They were added second and sit at index 1.
    club.get_teams().remove(1, false, true);
}

TEST_F(Players, SelectionScore)
{
    first_team.set_reputation(4000);
    // P1 = (2000 / 200 + 80) x 15 x (100 + 200 / 100) / 1000 = 137; P2 = 82 x 15 x 75 / 1000
    // = 92; P3 = 11 x 12 x 13 / 100 = 17.
    const int32_t full = 137 * 92 * 17;
    // Below 500 days the service part is 0 and not 2, so P1 = 90 x 15 x 100 / 1000 = 135.
    const int32_t short_service = 135 * 92 * 17;
    const struct
    {
        // By age the score is halved at 17, multiplied by 3/4 at 18 and 20 and by 9/10 at 21 and
        // 23, left alone at 24 and 25 and raised by a tenth at 26. The division drops its
        // remainder: full is 214268, and 214268 x 9 / 10 = 192841.
        int32_t age;
        int16_t days;
        // Moves the service that is asked for: at 10, 399 days fall short and 400 do not; at 0
        // even 499 fall short.
        uint8_t personal_3;
        // Values of 15 and 10 cost nothing, 9 costs a tenth and 0 brings the whole score to 0.
        uint8_t personal_5;
        int32_t score;
    } cases[] = {
        {24, 1200, 10, 15, full},
        {17, 1200, 10, 15, full / 2},
        {18, 1200, 10, 15, full * 3 / 4},
        {20, 1200, 10, 15, full * 3 / 4},
        {21, 1200, 10, 15, full * 9 / 10},
        {23, 1200, 10, 15, full * 9 / 10},
        {25, 1200, 10, 15, full},
        {26, 1200, 10, 15, full * 11 / 10},
        // Short service under a steady temperament costs a tenth.
        {24, 400, 10, 15, short_service},
        {24, 399, 10, 15, short_service * 9 / 10},
        {24, 499, 0, 15, short_service * 9 / 10},
        {24, 1200, 10, 10, full},
        {24, 1200, 10, 9, full * 9 / 10},
        {24, 1200, 10, 0, 0},
    };
    for (const auto &c : cases) {
        TEST_PLAYER player;
        player.born(1, 0, uint16_t(2000 - c.age));
        player.world_reputation = 6000;
        player.language_level = 8;
        player.data[53] = 15; // leadership
        player.data[42] = 12; // work rate
        player.data[41] = 14; // teamwork
        player.data[57] = 16; // consistency
        player.days_at_club = c.days;
        player.personal_3 = c.personal_3;
        player.personal_5 = c.personal_5;
        EXPECT_EQ(player.get_selection_score(&first_team, nullptr), c.score)
            << c.age << " " << c.days << " " << int(c.personal_3) << " " << int(c.personal_5);
        EXPECT_EQ(player.asked_language, &club_language);
    }

    // A national side counts caps for service and asks its own nation's language.
    LANGUAGE national_language;
    NATION nation;
    nation.get_languages().add(&national_language);
    TEAM national_side(0, &nation, 1);
    national_side.set_reputation(4000);
    TEST_PLAYER capped;
    capped.born(1, 0, 1976);
    capped.world_reputation = 6000;
    capped.language_level = 8;
    capped.data[53] = 15;
    capped.data[42] = 12;
    capped.data[41] = 14;
    capped.data[57] = 16;
    capped.personal_5 = 15;
    // No days at a club, so the service can come only from the caps.
    capped.days_at_club = 0;
    capped.set_international_caps(20);
    // 75 x 20 = 1500 days' worth: P1 = 90 x 15 x 105 / 1000 = 141.
    EXPECT_EQ(capped.get_selection_score(&national_side, nullptr), 141 * 92 * 17);
    EXPECT_EQ(capped.asked_language, &national_language);

    // Neither a club nor a nation owns this side, and the score is 0 just as it is without a side.
    TEAM unowned;
    EXPECT_EQ(capped.get_selection_score(&unowned, nullptr), 0);
    EXPECT_EQ(capped.get_selection_score(nullptr, nullptr), 0);
}

TEST_F(Players, MediaInterestIsDrawnBelowALimitOfReputationPersonalityAndAge)
{
    const RANDOM_SEED seed(17, 99);
    const struct
    {
        // The limits work out as the reputation, plus 400 when both personal values are 10, plus
        // an amount by age: -1500 at 18, -750 at 19 and 22, -250 at 23 and 27, +250 at 28 and 33,
        // 0 at 34. So the row for 22 gives 1000 + 400 - 750 = 650.
        int32_t age;
        int16_t reputation;
        uint8_t personal;
        int32_t limit;
    } cases[] = {
        {18, 1000, 0, -500}, {18, 1000, 10, -100}, {19, 750, 0, 0}, {22, 1000, 10, 650},
        {23, 1000, 10, 1150}, {27, 1000, 10, 1150}, {28, 1000, 10, 1650}, {33, 1000, 10, 1650},
        {34, 1000, 10, 1400},
    };
    for (const auto &c : cases) {
        TEST_PLAYER player;
        player.born(1, 0, uint16_t(2000 - c.age));
        player.home_reputation = c.reputation;
        player.personal_3 = c.personal;
        player.personal_5 = c.personal;
        RANDOM random(seed);
        const int32_t drawn = player.roll_media_interest(random);
        if (c.limit <= 0) {
            EXPECT_EQ(drawn, 0) << c.age;
            // This overload is given no generator, so the test cannot foresee its draw and checks
            // it only where the limit leaves nothing to draw.
            EXPECT_EQ(player.roll_media_interest(), 0) << c.age;
        } else {
            // A second generator from the same seed repeats the numbers, so equality shows that
            // the player's result is the first draw below exactly this limit.
            RANDOM same(seed);
            EXPECT_EQ(drawn, same.get_number(c.limit)) << c.age;
            EXPECT_GE(drawn, 0);
            EXPECT_LT(drawn, c.limit);
        }
    }
}

namespace {

int32_t scaled(int32_t value, std::initializer_list<double> factors)
{
    for (const double factor : factors)
        value = static_cast<int32_t>(value * factor);
    return value;
}

} // namespace

TEST_F(Players, ScoutScores)
{
    const RANDOM_SEED seed(3, 1234);
    RANDOM draws(seed);
    // Taken from the seed in the same order as the scouting takes them: the first draw lowers the
    // ability, the second raises it. Each lies from 0 to 499, so together they move it by less
    // than 500 either way. The potential uses the error alone.
    const int32_t low = draws.get_number(500);
    const int32_t high = draws.get_number(500);
    const int32_t error = -150;
    const int32_t ability = 3000 + error - low + high;
    const int32_t potential = 8000 + error;
    const struct
    {
        uint8_t pace;  // and acceleration
        uint8_t work;  // each of five
        int32_t age;
        std::initializer_list<double> ability_factors;
        // Listed in the order applied: in the first row 7850 x 0.85 is cut to 6672, and 6672 x 1.2
        // to 8006. From the age of 25 the potential is 0, so those rows leave the list empty.
        std::initializer_list<double> potential_factors;
    } cases[] = {
        {16, 16, 20, {1.2}, {0.85, 1.2}},
        {13, 14, 20, {1.1}, {0.85, 1.1}},
        {13, 11, 20, {1.05}, {0.85, 1.05}},
        {13, 10, 20, {}, {0.85}},
        {7, 16, 20, {0.75, 0.95}, {0.85, 0.75, 0.95}},
        {9, 7, 20, {0.95, 0.95}, {0.85, 0.95, 0.9}},
        {9, 4, 20, {0.95, 0.85, 0.95}, {0.85, 0.95, 0.75, 0.9}},
        {16, 16, 24, {1.2}, {0.85, 1.2}},
        {16, 16, 25, {1.2}, {}},
        {16, 16, 35, {1.2, 0.85}, {}},
    };
    for (const auto &c : cases) {
        TEST_PLAYER player;
        player.born(1, 0, uint16_t(2000 - c.age));
        player.ability_value = 3000;
        player.potential_value = 8000;
        for (const int32_t item : {51, 47})
            player.data[item] = c.pace;
        for (const int32_t item : {42, 41, 49, 50, 52})
            player.data[item] = c.work;
        // Made anew from the seed for each case; one generator carried through the loop would give
        // other draws than low and high.
        RANDOM random(seed);
        int32_t ability_out = -1;
        int32_t potential_out = -1;
        ASSERT_TRUE(player.scout_score_player(&club, ability_out, potential_out, error, random));
        EXPECT_EQ(ability_out, scaled(ability, c.ability_factors)) << int(c.pace) << " " << int(c.work) << " " << c.age;
        EXPECT_EQ(potential_out, c.age >= 25 ? 0 : scaled(potential, c.potential_factors))
            << int(c.pace) << " " << int(c.work) << " " << c.age;
        // Only the club was passed in; the value was asked for its first team.
        EXPECT_EQ(player.valued_team, &first_team);
    }

    // A promising player's potential is marked down less, a well-rated one's not at all.
    TEST_PLAYER promising;
    // His items all stay at 10, which leaves the ability as drawn but costs the potential a factor
    // of 0.95 in both rows. The factor before it depends on his present value: 6000 gets 0.9 and
    // 8000 none, where the 3000 above got 0.85.
    promising.born(1, 0, 1980);
    promising.potential_value = 8000;
    int32_t ability_out = 0;
    int32_t potential_out = 0;
    const struct
    {
        int32_t value;
        std::initializer_list<double> potential_factors;
    } ratings[] = {{6000, {0.9, 0.95}}, {8000, {0.95}}};
    for (const auto &r : ratings) {
        promising.ability_value = r.value;
        RANDOM random(seed);
        ASSERT_TRUE(promising.scout_score_player(&club, ability_out, potential_out, 0, random));
        EXPECT_EQ(ability_out, r.value - low + high);
        EXPECT_EQ(potential_out, scaled(8000, r.potential_factors)) << r.value;
    }

    // No club, or no real player: nothing is estimated.
    RANDOM random(seed);
    // Set to 5 so that the zeros are seen to be written when the call fails.
    ability_out = potential_out = 5;
    EXPECT_FALSE(promising.scout_score_player(nullptr, ability_out, potential_out, 0, random));
    EXPECT_EQ(ability_out, 0);
    EXPECT_EQ(potential_out, 0);
    VIRTUAL_PLAYER generated;
    ability_out = potential_out = 5;
    EXPECT_FALSE(generated.scout_score_player(&club, ability_out, potential_out, 0, random));
    EXPECT_EQ(ability_out, 0);
    EXPECT_EQ(potential_out, 0);
}

TEST_F(Players, NationalCallUps)
{
    TEAM senior(0, &home, 1);
    TEAM under_21(10, &home, 1);
    TEAM under_23(9, &home, 1);
    TEAM other_senior(0, &abroad, 1);
    // The senior side he already plays for, if any. His own nation's does not bar him from the
    // squad, another nation's does.
    enum { none, own, other } ;
    const struct
    {
        const TEAM *squad;
        NATION *nationality;
        bool second_nationality_home;
        // Caps matter for a player who qualifies through his second nationality: with 0 he can
        // join, with 1 he cannot. One whose own nationality is the squad's joins with 10.
        uint8_t caps;
        // The limits include the age itself: 21 passes for under_21 and 22 does not, 23 passes for
        // under_23 and 24 does not.
        int32_t age;
        int national_team;
        bool special;
        bool can_join;
    } cases[] = {
        {&senior, &home, false, 10, 25, none, false, true},
        {&senior, &home, false, 10, 25, own, false, true},
        {&senior, &home, false, 10, 25, other, false, false},
        {&senior, &home, false, 10, 25, none, true, false},
        {&under_21, &home, false, 0, 22, none, false, false},
        {&under_21, &home, false, 0, 21, none, false, true},
        {&under_23, &home, false, 0, 24, none, false, false},
        {&under_23, &home, false, 0, 23, none, false, true},
        {&senior, &abroad, true, 0, 25, none, false, true},
        {&senior, &abroad, true, 1, 25, none, false, false},
        {&senior, &abroad, false, 0, 25, none, false, false},
        {nullptr, &home, false, 0, 25, none, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        TEST_PLAYER player;
        player.born(1, 0, uint16_t(2000 - c.age));
        if (c.second_nationality_home) {
            // The order matters: changing from home leaves home behind as the second nationality.
            player.set_nationality(&home);
            player.change_nationality(c.nationality);
        } else {
            player.set_nationality(c.nationality);
        }
        player.set_international_caps(c.caps);
        if (c.national_team != none)
            player.set_national_team(c.national_team == own ? &senior : &other_senior);
        player.special_relationship = c.special;
        EXPECT_EQ(player.can_join_national_squad(c.squad), c.can_join) << "case " << i;
    }
}

TEST_F(Players, ListFilters)
{
    CLUB other_club;
    TEAM other_team(0, &other_club, 1);
    TEST_PLAYER player;
    player.set_club_team(&first_team);
    // The filter needs both the loan and the club: other_club fails on the club, and clearing
    // on_loan later fails on the loan.
    player.on_loan = true;
    EXPECT_EQ(player_on_loan_at_club(&player, &club), 1);
    EXPECT_EQ(player_on_loan_at_club(&player, &other_club), 0);
    EXPECT_EQ(player_on_loan_at_club(nullptr, &club), 0);
    player.on_loan = false;
    EXPECT_EQ(player_on_loan_at_club(&player, &club), 0);
    for (const auto filter : {player_not_local_in_club_nation, player_foreign_to_club_nation,
                              player_holds_flagged_league_contract})
        EXPECT_EQ(filter(nullptr, &club), 0);
}

TEST_F(Players, SelectionScoreWeighsHisContractAndHowHeAndTheManagerGetOn)
{
    first_team.set_reputation(4000);
    // P1 = 90 x 15 x (e + 2) / 1000, P2 = 82 x 15 x f / 1000, P3 = 17.
    const auto expected = [](int32_t e, int32_t f) { return (90 * 15 * (e + 2) / 1000) * (82 * 15 * f / 1000) * 17; };
    const struct
    {
        const char *what;
        int8_t happiness;
        // 100 is not a status but marks the case without a contract; the other figures are passed
        // on to the contract as they stand.
        int8_t status;
        uint8_t manager_dislike, manager_favour, club_favour, favour_of_him;
        // e is 100 with no relations and moves with them: a dislike of 30 gives 70 even beside a
        // liking of 10, while likings of 10 and 20 add up to 130. f follows the contract's status
        // and happiness, and is 75 when there is no contract.
        int32_t e, f;
        // The club's own view of him: a liking above 0, a dislike below.
        int8_t club_view = 0;
    } cases[] = {
        {"no contract with the side", 0, 100, 0, 0, 0, 0, 100, 75},
        {"a key player at 20", 20, 1, 0, 0, 0, 0, 100, 135},
        {"a first team player at -100", -100, 2, 0, 0, 0, 0, 100, 70},
        {"rotation counts as any other status", 0, 3, 0, 0, 0, 0, 100, 100},
        {"no status", 0, 0, 0, 0, 0, 0, 100, 90},
        {"a backup", 0, 4, 0, 0, 0, 0, 100, 70},
        {"a prospect", 0, 5, 0, 0, 0, 0, 100, 50},
        {"not needed", 0, 7, 0, 0, 0, 0, 100, 25},
        {"a dislike of the manager outweighs a liking", 0, 5, 30, 10, 0, 0, 70, 50},
        {"a liking of the manager and the club", 0, 5, 0, 10, 20, 0, 130, 50},
        {"a manager who likes him", 0, 5, 0, 0, 0, 6, 106, 50},
        {"a club that likes him", 0, 5, 0, 0, 0, 0, 112, 50, 12},
        {"a club that dislikes him", 0, 5, 0, 0, 0, 0, 70, 50, -30},
    };
    for (const auto &c : cases) {
        TEST_PLAYER player;
        player.born(1, 0, 1976);
        player.world_reputation = 6000;
        player.language_level = 8;
        player.data[53] = 15;
        player.data[42] = 12;
        player.data[41] = 14;
        player.data[57] = 16;
        player.personal_5 = 15;
        player.days_at_club = 1200;
        if (c.status != 100) {
            FULL_CONTRACT *contract = new FULL_CONTRACT;
            contract->set_employer(&club);
            contract->happiness = c.happiness;
            contract->set_squad_status(c.status);
            player.add_contract(contract);
        }
        ACTUAL_NON_PLAYER manager;
        // Zero means no relation at all, not one of level 0.
        if (c.manager_dislike)
            player.raise_relation_kind2(&manager, c.manager_dislike);
        if (c.manager_favour)
            player.raise_relation_kind1(&manager, c.manager_favour);
        if (c.club_favour)
            player.raise_relation_kind3(&club, c.club_favour);
        if (c.favour_of_him)
            manager.raise_relation_kind1(&player, c.favour_of_him);
        if (c.club_view) {
            RELATIONSHIP view;
            // The sign becomes the kind, 1 for a liking and 2 for a dislike, and the level holds
            // the size without it.
            view.kind = c.club_view > 0 ? 1 : 2;
            view.level = int8_t(c.club_view > 0 ? c.club_view : -c.club_view);
            view.set_target(&player);
            ASSERT_TRUE(club.add_link(view));
        }
        EXPECT_EQ(player.get_selection_score(&first_team, &manager), expected(c.e, c.f)) << c.what;
        // The club lasts through all the cases while the player its link points to ends with this
        // one, so the link has to go first.
        while (club.get_link_count() > 0)
            club.remove_link(0);
    }
}
