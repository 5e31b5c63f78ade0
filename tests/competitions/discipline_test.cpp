// The discipline manager: threshold schemes, card points, bookings and sendings-off
// counted after a match, bans served and their scopes, appeals, and the news a human
// manager receives.
#include "news_answer.h"
#include "schedule_world.h"

#include "competitions/discipline.h"
#include "competitions/discipline_appeal.h"
#include "competitions/discipline_rules.h"
#include "database/clubs/reference_records.h"
#include "database/persons/actual_persons.h"
#include "database/persons/booking_count.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player_ban.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "match/match_stats.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"
#include "platform/host/host.h"
#include "screen_framework/widget_xml_parser.h"
#include "text_helpers.h"
#include "widgets/container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Where a news item puts its buttons.
class BUTTON_BOX : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tbx2"), widget_category, "BUTTON_BOX") {}
        PERSISTENT *create() const override { return new BUTTON_BOX; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // The info object is created on the first call and never deleted, so the reference handed
        // out stays valid until the program ends.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// Stands in for the news process and keeps what it was handed.
class RECORDING_NEWS : public NEWS
{
public:
    // The item itself is not kept, only values copied out of it, so an entry can be read after the
    // news item has gone. The team is a borrowed pointer.
    struct SENT
    {
        uint16_t kind;
        TEAM_BASE *team;
        // Matches banned for the two ban kinds, but the decision for an appeal item, so check kind
        // before reading it. It is -1 for an item of another kind.
        int32_t length;
        int32_t trigger;
    };

    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        // Length and trigger start at -1, and the casts below fill only what the item's kind has.
        // A red-card ban therefore keeps trigger -1, while an accumulated ban sets both.
        SENT entry{item.type_id(), team, -1, -1};
        if (const auto *accumulated = dynamic_cast<const ACCUMULATIVE_BAN_NEWS *>(&item)) {
            entry.length = accumulated->length;
            entry.trigger = accumulated->trigger_count;
        } else if (const auto *red = dynamic_cast<const RED_CARD_BAN_NEWS *>(&item)) {
            entry.length = red->length;
        } else if (const auto *appeal = dynamic_cast<const BAN_APPEAL_NEWS *>(&item)) {
            entry.length = appeal->decision;
        }
        sent.push_back(entry);
        // With filing off, the base class is not called and delivery is reported as successful.
        // With it on, the result is whatever the base class returns.
        return !file || NEWS::send_news_to_team(item, team);
    }

    std::vector<SENT> sent;
    // Items are also filed in the human's inbox, as the news process does.
    bool file = false;
};

// A continental group whose one discipline set comes after the nation's.
RULE_GROUP_SETTINGS *tse_get_settings()
{
    // Builds a new settings object on each call. The count is given before the set, so that index
    // 0 is there to be filled.
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_discipline_rules_count(1);
    settings->set_discipline_rules(new DISCIPLINE_RULES, 0);
    return settings;
}

// The cast drops the function's real signature, so whoever looks the entry up must cast it back to
// the same type. The table is registered below with a count of 1, which has to grow with any entry
// added here.
const DYNLIB::ENTRY_POINT tse_entry_points[] = {
    {"tse_c_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(tse_get_settings)},
};

// Builds a date from a calendar day and month. The tests that don't care about the month use the
// two-argument constructor instead, with a day number in the year.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// Gives each test a nation whose rule group has two discipline sets, a recording news process and
// one player at the first club. Set 0 carries a working booking rule; set 1 starts with nothing
// configured, and use_set replaces it.
class Discipline : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        nation->set_rule_group(group);
        RULE_GROUP_SETTINGS *settings = group->get_settings();
        settings->set_discipline_rules_count(2);
        settings->set_discipline_rules(new DISCIPLINE_RULES, 0);
        settings->set_discipline_rules(new DISCIPLINE_RULES, 1);
        // Booking kind 0 on scheme 3, whose steps start at 5, 10 and 15 bookings, with ban lengths
        // of 1 and 2 matches; the -1 ends the list.
        settings->get_discipline_rules(0)->set_booking_rule(0, 3, {1, 2, -1});
        discipline = manager->get_discipline();
        // The manager collects the groups' sets here, so both must already be in place. A set
        // installed later goes unseen until setup runs again, which is why use_set repeats the
        // call.
        discipline->setup();
        news.emplace();
        player = add_player(world->teams[0]);
        // Comes last, so that nothing reported while the world is built counts in a test's own
        // check of the reports.
        clear_captured_reports();
    }

    void TearDown() override
    {
        // The news object is built after the world and destroyed before it, since its entries
        // point at the world's teams.
        news.reset();
        SCHEDULE_FIXTURE::TearDown();
    }

    ACTUAL_PLAYER *add_player(TEAM *team)
    {
        auto *added = new ACTUAL_PLAYER;
        // Matches and appeals refer to a person by index, so the player must be a database record
        // before he can appear in either. A player left out of the table is not found, as the
        // undecidable appeals below show.
        world->database.get_table(table_ids::persons)->add_record(added);
        added->set_club_team(team);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(added);
        // The link is made from both ends: the player names his club above, and the club lists him
        // here.
        team->get_players().add(entry);
        return added;
    }

    // A fresh set at the index, collected again; the competition's matches count under it.
    DISCIPLINE_RULES *use_set(int32_t index, ACTUAL_COMP *comp = nullptr)
    {
        auto *set = new DISCIPLINE_RULES;
        group->get_settings()->set_discipline_rules(set, index);
        // Replacing the set does not change what the discipline manager has collected, so it
        // collects again before the next match. The competition then gets the same index, held as
        // an int8_t, which limits it to 127.
        discipline->setup();
        (comp ? comp : world->comps[0])->set_discipline_rules_index(int8_t(index));
        return set;
    }

    TEST_COMP *add_comp(int32_t id, uint8_t type, RULE_GROUP *owner, NATION *comp_nation)
    {
        // The group and nation may both be null, as for the friendly below, whose rules then come
        // from the side's nation.
        auto *comp = new TEST_COMP(id, type);
        world->database.get_table(table_ids::competitions)->add_record(comp);
        comp->set_rule_group(owner);
        comp->set_nation(comp_nation);
        return comp;
    }

    // One match in which the player, for the side, gets the cards.
    void play(ACTUAL_PLAYER *who, uint8_t yellow, uint8_t red, const QV_SHORT_DATE &date,
              ACTUAL_COMP *comp = nullptr, uint8_t first_reason = 0, uint8_t second_reason = 0, int side = 0)
    {
        // Runs one result through process_match, which both counts cards and serves bans. A call
        // with no cards is thus a clean match for the recent-match counts, and a played match for
        // a ban that is waiting to be served.
        RESULT result;
        result.competition = comp ? comp : world->comps[0];
        result.home_team = world->teams[side];
        // The player's side is at home and fills sides[0]. Side 0 meets team 2, and any other side
        // meets team 0. Nothing checks that the player belongs to the side, so a player of team 2
        // needs side 2 passed in.
        result.away_team = world->teams[side == 0 ? 2 : 0];
        result.date.assign_short_date(date);
        // Fixed whatever the date, so a match in January or April 2003 still belongs to the 2002
        // season.
        result.season_year = 2002;
        auto stats = std::make_unique<MATCH_STATS>();
        MATCH_PLAYER_STATS &record = stats->sides[0].players[0];
        record.person = who->get_index();
        record.yellow_cards = yellow;
        record.red_cards = red;
        record.first_booking_reason = first_reason;
        record.second_booking_reason = second_reason;
        discipline->process_match(result, *stats);
    }

    // New bans go to the end of the player's list, so the last entry is the latest. Null when he
    // has none.
    PLAYER_BAN *last_ban(const ACTUAL_PLAYER *who) const
    {
        return who->get_ban_count() ? who->get_ban(who->get_ban_count() - 1) : nullptr;
    }

    // Hands the player a count filed under the given set index and returns it, still owned by him,
    // so that a test can preset it. Starting one short of a step lets a single match cross it.
    PLAYER_BOOKING_COUNT *give_count(ACTUAL_PLAYER *who, uint8_t kind, uint8_t rule)
    {
        PLAYER_BOOKING_COUNT *count = create_booking_count(kind);
        count->rule = rule;
        EXPECT_TRUE(who->add_booking_count(count));
        return count;
    }

    // A sending-off ban of the length, as a match would give it.
    PLAYER_BAN *red_card_ban(ACTUAL_PLAYER *who, int8_t matches, uint8_t grade, const QV_SHORT_DATE &date)
    {
        auto *ban = new PLAYER_BAN;
        // Filed under set 0. An appeal can only succeed if the player also has a booking count for
        // that same set, which the appeal tests give him in their SetUp.
        ban->rule = 0;
        ban->matches = matches;
        ban->matches_served = 0;
        ban->reason = ban_reasons::sending_off;
        ban->reason_count = 1;
        ban->offence_grade = grade;
        ban->set_nation_scope(ban_scopes::nation, nation);
        // The match of the offence goes with the ban: RED_CARD_BAN_NEWS::setup refuses a ban that
        // has none.
        auto *match = new SHORT_FIXTURE;
        match->date = date;
        match->set_comp(world->comps[0]);
        match->team = world->teams[0];
        match->opponent = world->teams[2];
        ban->set_match(match);
        EXPECT_TRUE(who->add_ban(ban));
        return ban;
    }

    // The first human manager runs the first club.
    void hire_human()
    {
        // Manager and club are linked both ways. Until this is called the club has no human
        // manager and its bans send no news.
        human.client_id = HUMAN_NON_PLAYER::local_client;
        human.set_club_team(world->teams[0]);
        world->teams[0]->set_manager(&human);
    }

    // Owned by the schedule manager; null until SetUp.
    DISCIPLINE *discipline = nullptr;
    // Optional, so that its lifetime can sit inside the world's rather than follow the fixture
    // object's.
    std::optional<RECORDING_NEWS> news;
    ACTUAL_PLAYER *player = nullptr;
    HUMAN_NON_PLAYER human;
};

TEST(DisciplineSchemes, EachSchemeStepsUpAtItsStartingCounts)
{
    // A bare object is enough: the steps depend on the scheme and the count, not on any collected
    // rule set.
    DISCIPLINE discipline;
    const struct
    {
        uint8_t scheme;
        // The counts at which steps 0, 1, 2 and so on begin. Scheme 10 appears here with its
        // values for a null last argument; its steps move with the match date, as a later test
        // shows.
        std::vector<int16_t> starts;
    } cases[] = {
        {0, {3, 5, 6, 7}},   {1, {2, 3, 4}},        {2, {3, 6, 9}},           {3, {5, 10, 15}},
        {4, {5, 8, 10, 12}}, {5, {15, 30, 44, 58}}, {6, {2, 4, 6}},           {7, {5, 8, 11}},
        {8, {4, 7, 9, 11}},  {9, {20, 32, 42, 51}}, {10, {5, 10, 15}},        {11, {4, 8, 11, 14, 15}},
        {12, {16, 32, 48}},  {13, {4, 5, 6}},       {14, {4, 8, 12, 17, 18}}, {15, {5, 7, 9}},
        {16, {30, 45, 60}},  {17, {21, 32, 43}},
    };
    for (const auto &c : cases) {
        for (size_t k = 0; k < c.starts.size(); ++k) {
            const int16_t start = c.starts[k];
            // One below a start still gives the step before it. For scheme 3, a count of 4 gives
            // -1 (no step), 5 gives 0, 9 still gives 0 and 10 gives 1.
            EXPECT_EQ(discipline.get_ban_step(c.scheme, int16_t(start - 1), nullptr), int16_t(k) - 1)
                << "scheme " << int(c.scheme) << " before " << start;
            EXPECT_EQ(discipline.get_ban_step(c.scheme, start, nullptr), int16_t(k))
                << "scheme " << int(c.scheme) << " at " << start;
        }
    }
    // 18 is the first scheme past the table, and it yields no step however high the count.
    for (int16_t n : {0, 5, 100})
        EXPECT_EQ(discipline.get_ban_step(18, n, nullptr), -1) << n;
}

TEST(DisciplineSchemes, CardPointsComeFromTheFirstCodeThatCarriesThem)
{
    // Indexed by code minus one: code 3 is worth 2 points under kind 5 and 4 points under kind 6.
    const uint8_t kind_5[13] = {2, 2, 2, 2, 5, 2, 5, 5, 5, 32, 32, 32, 32};
    const uint8_t kind_6[13] = {2, 3, 4, 3, 2, 3, 4, 4, 4, 4, 4, 4, 3};
    MATCH_PLAYER_STATS record;
    for (uint8_t code = 1; code <= 13; ++code) {
        record.first_booking_reason = code;
        // Cleared because the pass before left a valid code here. With the first code valid and
        // the second empty, the points can only have come from the first.
        record.second_booking_reason = 0;
        EXPECT_EQ(DISCIPLINE::get_card_points(record, 5), kind_5[code - 1]) << int(code);
        EXPECT_EQ(DISCIPLINE::get_card_points(record, 6), kind_6[code - 1]) << int(code);
        EXPECT_EQ(DISCIPLINE::get_card_points(record, 0), 0) << int(code);
        // A code outside the table passes to the second; a negative code counts by its size.
        record.first_booking_reason = 14;
        // Stored in an unsigned byte and read back as signed. Code 3 becomes 253, read as -3,
        // whose size 3 is worth 4 points under kind 6.
        record.second_booking_reason = uint8_t(-int8_t(code));
        EXPECT_EQ(DISCIPLINE::get_card_points(record, 6), kind_6[code - 1]) << int(code);
    }
    record.first_booking_reason = 14;
    record.second_booking_reason = 0;
    EXPECT_EQ(DISCIPLINE::get_card_points(record, 5), 0);
}

TEST_F(Discipline, BookingsBanAtEachStepAndTheLastLengthRepeats)
{
    // All the matches share one date, so it is the number of matches that moves the count, not the
    // calendar.
    const QV_SHORT_DATE date(120, 2002);
    const struct
    {
        int match;
        // Scheme 3 steps at 5, 10 and 15, but the set lists only two lengths. Step 2 has none of
        // its own and takes the last one, 2.
        int8_t length;
    } bans[] = {{5, 1}, {10, 2}, {15, 2}};
    int next = 0;
    for (int match = 1; match <= 15; ++match) {
        play(player, 1, 0, date);
        const PLAYER_BAN *ban = last_ban(player);
        // The bound is tested first because next reaches 3 after the last ban, one past the array.
        if (next < 3 && match == bans[next].match) {
            ASSERT_NE(ban, nullptr) << match;
            EXPECT_EQ(ban->matches, bans[next].length) << match;
            EXPECT_EQ(ban->reason_count, match);
            EXPECT_EQ(ban->reason, ban_reasons::yellow_cards);
            EXPECT_EQ(ban->scope, ban_scopes::nation);
            ++next;
        }
    }
    // Without this, a step that the loop never reached would go unnoticed.
    EXPECT_EQ(next, 3);
    // A ban does not reset the count: all 15 bookings are still there after three bans. The count
    // itself was created by the first match, since the player started without one.
    EXPECT_EQ(player->get_booking_count(0)->bookings, 15);

    // Two bookings in one match take scheme 6 across one step only.
    DISCIPLINE_RULES *set = use_set(1);
    set->set_booking_rule(0, 6, {1, -1});
    ACTUAL_PLAYER *other = add_player(world->teams[0]);
    // Scheme 6 steps at 2, 4 and 6. Starting from 4, two yellows make 6, which moves from step 1
    // to step 2 and gives a single one-match ban with a reason count of 6.
    give_count(other, booking_count_kinds::plain, 1)->bookings = 4;
    play(other, 2, 0, date);
    ASSERT_EQ(other->get_ban_count(), 1);
    EXPECT_EQ(other->get_ban(0)->reason_count, 6);
    EXPECT_EQ(other->get_ban(0)->matches, 1);
}

TEST_F(Discipline, SchemeTenRaisesItsThresholdsThroughTheSeason)
{
    DISCIPLINE_RULES *set = use_set(1);
    set->set_booking_rule(0, 10, {1, -1});
    const struct
    {
        // Bookings before the match, which adds one. A total of 10 bans on 10 February but not on
        // 1 April, when 15 still does.
        uint8_t before;
        QV_SHORT_DATE date;
        bool banned;
    } cases[] = {
        {4, day(20, 1, 2003), true},
        {9, day(10, 2, 2003), true},
        {9, day(1, 4, 2003), false},
        {14, day(1, 4, 2003), true},
    };
    for (const auto &c : cases) {
        // A new player for each case, so that neither bans nor bookings carry over from the one
        // before.
        ACTUAL_PLAYER *who = add_player(world->teams[0]);
        give_count(who, booking_count_kinds::plain, 1)->bookings = c.before;
        play(who, 1, 0, c.date);
        EXPECT_EQ(who->get_ban_count(), c.banned ? 1 : 0) << int(c.before) << " " << c.date.get_day_of_year();
    }
}

TEST_F(Discipline, RecentMatchCountsBanForThreeBookedMatchesAndForgetCleanOnes)
{
    const QV_SHORT_DATE date(120, 2002);
    // Kind 2 goes its own way: scheme 3 would wait for five bookings and the listed length is 4,
    // yet the ban comes at three booked matches and lasts one match.
    use_set(1)->set_booking_rule(2, 3, {4, -1});
    // Booked, clean, booked, clean, booked: the third booked match of sixteen bans once.
    for (uint8_t yellow : {1, 0, 1, 0})
        play(player, yellow, 0, date);
    EXPECT_EQ(player->get_ban_count(), 0);
    play(player, 1, 0, date);
    ASSERT_EQ(player->get_ban_count(), 1);
    EXPECT_EQ(player->get_ban(0)->matches, 1);
    EXPECT_EQ(player->get_ban(0)->reason, ban_reasons::three_in_ten);
    EXPECT_EQ(player->get_ban(0)->reason_count, 3);

    // Five clean matches take one booking off a last-five count.
    ACTUAL_PLAYER *other = add_player(world->teams[2]);
    // Set 1 now holds kind 3. The first player's count under this index is of the earlier kind, so
    // the check goes on with a new player who has none yet.
    use_set(1)->set_booking_rule(3, 3, {1, -1});
    play(other, 1, 0, date, nullptr, 0, 0, 2);
    play(other, 1, 0, date, nullptr, 0, 0, 2);
    // Four clean matches are one short of the five needed, so the count must still be 2. The fifth
    // takes it to 1 and starts the window again at 0.
    for (int clean = 0; clean < 4; ++clean)
        play(other, 0, 0, date, nullptr, 0, 0, 2);
    EXPECT_EQ(other->get_booking_count(1)->bookings, 2);
    play(other, 0, 0, date, nullptr, 0, 0, 2);
    EXPECT_EQ(other->get_booking_count(1)->bookings, 1);
    // The cast relies on kind 3 having created this type of count; under another kind it would
    // read the wrong object.
    EXPECT_EQ(static_cast<PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES *>(other->get_booking_count(1))->window, 0);
}

TEST_F(Discipline, PointsBansSumTheirStepsAndStayWithinTheirFields)
{
    const QV_SHORT_DATE date(120, 2002);
    // Kind 6: a card of code 3 (four points) takes 3 points across scheme 13's steps at
    // 4, 5, 6 and 7: four steps of one match each.
    use_set(1)->set_booking_rule(6, 13, {1, -1});
    // give_count returns the base type. The cast holds only because the points kind was asked for,
    // and the kind must also match the set's booking rule.
    auto *points =
        static_cast<PLAYER_BOOKING_COUNT_POINTS *>(give_count(player, booking_count_kinds::points, 1));
    points->points = 3;
    play(player, 1, 0, date, nullptr, 3);
    ASSERT_EQ(player->get_ban_count(), 1);
    // Unlike plain bookings, where crossing steps in one match gives one length, each step crossed
    // here adds its own: from 3 to 7 points that is 1 + 1 + 1 + 1.
    EXPECT_EQ(player->get_ban(0)->matches, 4);
    EXPECT_EQ(player->get_ban(0)->reason_count, 7);
    EXPECT_EQ(player->get_ban(0)->reason, ban_reasons::points);
    EXPECT_EQ(points->points, 7);

    // Kind 5 adds this season's ban matches to the last two seasons'; a long record
    // stops at the top of a ban's length and of a season's counter.
    ACTUAL_PLAYER *other = add_player(world->teams[0]);
    use_set(1)->set_booking_rule(5, 1, {100, -1});
    auto *seasons = static_cast<PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS *>(
        give_count(other, booking_count_kinds::last_three_seasons, 1));
    // Code 1 is worth 2 points under kind 5, taking the season's value from 5 to 7, past scheme
    // 1's starts at 2, 3 and 4.
    seasons->season_value = 5;
    // Any two of these three season counters add up to more than 127, the most an int8_t ban
    // length can hold, so the sum has to be cut to max_ban_length.
    seasons->season_1 = 120;
    seasons->season_2 = 100;
    seasons->season_3 = 200;
    play(other, 1, 0, date, nullptr, 1);
    ASSERT_EQ(other->get_ban_count(), 1);
    EXPECT_EQ(other->get_ban(0)->matches, DISCIPLINE::max_ban_length);
    // A step of 100 matches on top of 200 is 300, which would wrap round to 44 in a byte. The
    // counter stops at 255 instead.
    EXPECT_EQ(seasons->season_3, 255);
    EXPECT_EQ(seasons->season_value, 7);
}

TEST_F(Discipline, AStepWithoutALengthWarnsAndBansNoOne)
{
    // The list holds only its end mark. The second booking reaches step 0 of scheme 1, there is no
    // last length to repeat, and the result is one report and no ban.
    use_set(1)->set_booking_rule(0, 1, {-1});
    give_count(player, booking_count_kinds::plain, 1)->bookings = 1;
    play(player, 1, 0, QV_SHORT_DATE(120, 2002));
    EXPECT_EQ(player->get_ban_count(), 0);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(Discipline, SendingsOffBanByTheDismissalOption)
{
    DISCIPLINE_RULES *set = use_set(1);
    set->set_dismissal_options(1, 1);
    const struct
    {
        uint8_t dismissals;
        uint8_t reds;
        int8_t length;
    } cases[] = {{2, 1, 1}, {3, 1, 2}, {2, 2, 3}};
    // The length follows the running total of dismissals, red by red: the third costs one match
    // and the fourth two. Two reds after two earlier dismissals therefore cost 1 + 2 = 3.
    for (const auto &c : cases) {
        ACTUAL_PLAYER *who = add_player(world->teams[0]);
        give_count(who, booking_count_kinds::plain, 1)->dismissals = c.dismissals;
        // Without a yellow the first reason code belongs to the sending-off; code 5 is graded 3.
        play(who, 0, c.reds, QV_SHORT_DATE(120, 2002), nullptr, 5);
        ASSERT_EQ(who->get_ban_count(), 1) << int(c.dismissals);
        const PLAYER_BAN *ban = who->get_ban(0);
        EXPECT_EQ(ban->matches, c.length) << int(c.dismissals) << " " << int(c.reds);
        EXPECT_EQ(ban->reason, ban_reasons::sending_off);
        EXPECT_EQ(ban->reason_count, c.reds);
        EXPECT_EQ(ban->offence_grade, 3);
        ASSERT_NE(ban->get_match(), nullptr);
        EXPECT_EQ(ban->get_match()->opponent, world->teams[2]);
        // The argument is a set index, not a place in the list: this player has a single count,
        // and it is found under 1.
        EXPECT_EQ(who->get_booking_count(1)->dismissals, c.dismissals + c.reds);
    }
    // After a booking the second code is the sending-off's; none there is a lesser offence.
    play(player, 1, 1, QV_SHORT_DATE(120, 2002), nullptr, 5, 0);
    EXPECT_EQ(last_ban(player)->offence_grade, 0);
    // Any other option gives no ban.
    use_set(1)->set_dismissal_options(1, 2);
    ACTUAL_PLAYER *spared = add_player(world->teams[0]);
    play(spared, 0, 1, QV_SHORT_DATE(120, 2002));
    EXPECT_EQ(spared->get_ban_count(), 0);
}

TEST_F(Discipline, FriendliesBanUnderTheSidesNationButServeNothing)
{
    TEST_COMP *friendly = add_comp(300, comp_types::under_21_and_friendly, nullptr, nullptr);
    TEST_COMP *internationals = add_comp(301, comp_types::world_finals, group, nation);
    // Only the friendly is moved to set 1. The league keeps its own index, and its match further
    // down still serves the ban.
    use_set(1, friendly);
    internationals->set_discipline_rules_index(1);
    play(player, 0, 1, QV_SHORT_DATE(120, 2002), friendly);
    ASSERT_EQ(player->get_ban_count(), 1) << "the side's nation's group has a set at the index";
    for (ACTUAL_COMP *comp :
         {static_cast<ACTUAL_COMP *>(friendly), static_cast<ACTUAL_COMP *>(internationals)}) {
        // A clean match in either competition must leave the ban's served matches at 0, though
        // both carry a valid set index.
        play(player, 0, 0, QV_SHORT_DATE(121, 2002), comp);
        EXPECT_EQ(player->get_ban_count(), 1);
        EXPECT_EQ(player->get_ban(0)->matches_served, 0);
    }
    play(player, 0, 0, QV_SHORT_DATE(122, 2002), world->comps[0]);
    EXPECT_EQ(player->get_ban_count(), 0) << "a league match serves it";

    // Without a set at the index the friendly counts nothing.
    friendly->set_discipline_rules_index(5);
    play(player, 0, 1, QV_SHORT_DATE(123, 2002), friendly);
    EXPECT_EQ(player->get_ban_count(), 0);
}

TEST_F(Discipline, ScopeKindsCoverTheirCompetitions)
{
    auto *continent = new CONTINENT;
    world->database.get_table(table_ids::continents)->add_record(continent);
    auto *europe = new RULE_GROUP(rule_group_kinds::europe, nullptr, continent);
    rule_groups->add_group(europe);
    RULE_GROUP *international = rule_groups->get_group(0);
    ACTUAL_COMP *league = world->comps[0];
    TEST_COMP *cup = add_comp(310, comp_types::national_cup, group, nation);
    TEST_COMP *continental = add_comp(311, comp_types::other_cup, europe, nullptr);
    continental->set_continent(continent);
    TEST_COMP *finals = add_comp(312, comp_types::world_finals, international, nullptr);
    // Same order as the covers columns below.
    ACTUAL_COMP *comps[4] = {league, cup, continental, finals};

    const struct
    {
        uint8_t scope_kind;
        RULE_GROUP *owner;
        // Kind 3 follows the group that owns the set: the nation's covers its league and cup,
        // Europe's the continental cup, the international group's the finals. Kind 4 covers none
        // of the four, nor does kind 1 when Europe owns the set.
        bool covers[4];
    } cases[] = {
        {0, group, {true, false, false, false}},  {1, group, {false, true, false, false}},
        {2, group, {true, false, false, false}},  {3, group, {true, true, false, false}},
        {3, europe, {false, false, true, false}}, {3, international, {false, false, false, true}},
        {4, group, {false, false, false, false}}, {1, europe, {false, false, false, false}},
    };
    const QV_SHORT_DATE date(120, 2002);
    for (const auto &c : cases) {
        DISCIPLINE_RULES set;
        set.set_booking_ban_period(0, c.scope_kind);
        set.set_rule_group(c.owner);
        PLAYER_BAN ban;
        ban.rule = 0;
        // The league is passed in each case, even for sets of other groups. That Europe's kind 3
        // leaves the league out shows that the owner decides there, not the competition of the
        // offence.
        discipline->set_ban_scope(ban, set, league);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(discipline->ban_applies(ban, comps[i], date), c.covers[i])
                << int(c.scope_kind) << " " << int(c.owner->get_kind()) << " competition " << i;
    }
}

TEST_F(Discipline, ABanWithAPeriodStartsLater)
{
    use_set(1)->set_booking_rule(0, 1, {1, -1});
    // A period of 2 with scope kind 3. For a match on 1 September the ban is not yet in force on
    // the 10th and is by the 15th; the checks pin the start no closer than that.
    group->get_settings()->get_discipline_rules(1)->set_booking_ban_period(2, 3);
    // Today and the match are the same day, so this test does not tell which of the two the period
    // counts from.
    set_today(day(1, 9, 2002), 1);
    give_count(player, booking_count_kinds::plain, 1)->bookings = 1;
    play(player, 1, 0, day(1, 9, 2002));
    ASSERT_EQ(player->get_ban_count(), 1);
    EXPECT_FALSE(discipline->ban_applies(*player->get_ban(0), world->comps[0], day(10, 9, 2002)));
    EXPECT_TRUE(discipline->ban_applies(*player->get_ban(0), world->comps[0], day(15, 9, 2002)));
}

TEST_F(Discipline, EarlierFixturesServeACopyOfTheBan)
{
    red_card_ban(player, 2, 0, QV_SHORT_DATE(100, 2002));
    FIXTURE first;
    first.competition = world->comps[0];
    first.date.assign_short_date(QV_SHORT_DATE(101, 2002));
    // Copies the competition as well; only the date differs between the three fixtures.
    FIXTURE second = first;
    second.date.assign_short_date(QV_SHORT_DATE(104, 2002));
    FIXTURE next = first;
    next.date.assign_short_date(QV_SHORT_DATE(108, 2002));
    PLAYER::FIXTURE_LIST earlier;
    // The list holds pointers to the local fixtures, so they must outlive each query. One earlier
    // match leaves 1 of the 2 to serve and he is suspended; two leave none and he may play.
    earlier.add(&first);
    EXPECT_TRUE(player->is_suspended_for(world->comps[0], &next, &earlier));
    earlier.add(&second);
    EXPECT_FALSE(player->is_suspended_for(world->comps[0], &next, &earlier));
    ASSERT_EQ(player->get_ban_count(), 1);
    // The forecast must not touch the real ban. Asked again without earlier fixtures, he is still
    // suspended.
    EXPECT_EQ(player->get_ban(0)->matches_served, 0);
    EXPECT_TRUE(player->is_suspended_for(world->comps[0], &next, nullptr));
}

TEST_F(Discipline, BansReachAHumansTeamAsNews)
{
    hire_human();
    ACTUAL_PLAYER *rival = add_player(world->teams[2]);
    for (int match = 0; match < 5; ++match) {
        play(player, 1, 0, QV_SHORT_DATE(120, 2002));
        play(rival, 1, 0, QV_SHORT_DATE(120, 2002), nullptr, 0, 0, 2);
    }
    play(rival, 0, 1, QV_SHORT_DATE(121, 2002), nullptr, 2, 0, 2);
    EXPECT_EQ(rival->get_ban_count(), 1) << "the computer's player is banned all the same";
    play(player, 0, 1, QV_SHORT_DATE(122, 2002), nullptr, 2);
    // The rival was banned too, but his club has no human manager, so only the two bans of the
    // first club's player were sent.
    ASSERT_EQ(news->sent.size(), 2u);
    EXPECT_EQ(news->sent[0].kind, ACCUMULATIVE_BAN_NEWS::kind);
    EXPECT_EQ(news->sent[0].team, world->teams[0]);
    // Set 0 on scheme 3: the fifth booking reaches step 0, which gives one match with a trigger
    // count of 5.
    EXPECT_EQ(news->sent[0].length, 1);
    EXPECT_EQ(news->sent[0].trigger, 5);
    EXPECT_EQ(news->sent[1].kind, RED_CARD_BAN_NEWS::kind);
    EXPECT_EQ(news->sent[1].team, world->teams[0]);

    // Answering the red-card news in his inbox with an appeal lodges it against that ban,
    // as game time starts.
    HUMAN_NON_PLAYER manager;
    // The inbox takes the item over, so the reference is good only as long as this manager keeps
    // it.
    RED_CARD_BAN_NEWS &item = *file_in_inbox(manager, std::make_unique<RED_CARD_BAN_NEWS>());
    ASSERT_TRUE(item.setup(player, last_ban(player), 1, 2));
    EXPECT_EQ(item.status(), RED_CARD_BAN_NEWS::no_appeal_response);
    // The same answer given with a false last argument lodges nothing. Only the answer that goes
    // through the inbox reaches the discipline manager.
    answer_item(item, RED_CARD_BAN_NEWS::appeal_response, false);
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0);
    answer_in_inbox(manager, item, RED_CARD_BAN_NEWS::appeal_response);
    EXPECT_EQ(item.status(), RED_CARD_BAN_NEWS::appeal_response);
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 1);

    PLAYER_BAN plain;
    EXPECT_FALSE(item.setup(player, &plain, 1, 2));
    EXPECT_EQ(count_captured_reports("RED_CARD_BAN_NEWS::setup - ban has no fixture set."), 1);
}

// Adds what a decided appeal needs: a human manager to receive the news, and a booking count under
// set 0, where red_card_ban files its bans. Offences are dated before day 100, which is today
// here.
class DisciplineAppeals : public Discipline
{
protected:
    void SetUp() override
    {
        Discipline::SetUp();
        hire_human();
        world->teams[0]->set_reputation(8000);
        give_count(player, booking_count_kinds::plain, 0);
        set_today(QV_SHORT_DATE(100, 2002), 1);
    }

    void TearDown() override
    {
        // lodge_until returns with the tick count still pinned, so it is released here, even when
        // an assertion ends a test early; later tests would otherwise run on a frozen clock.
        host::clear_manual_ticks();
        Discipline::TearDown();
    }

    // Lodges appeals at one tick after another until one ends with the outcome.
    const BAN_APPEAL *lodge_until(PLAYER_BAN *ban, uint8_t outcome)
    {
        // The outcome is settled when the appeal is lodged and varies with the tick count, so
        // trying successive ticks finds the one wanted. Null after 199 tries, so callers must
        // check.
        for (uint32_t tick = 1; tick < 200; ++tick) {
            host::set_manual_ticks(tick);
            discipline->appeal_ban(player, ban);
            const auto &pending = discipline->get_pending_appeals();
            // The newest appeal is last. The pointer belongs to the pending list and is of no use
            // once that appeal has been processed or dropped.
            const BAN_APPEAL *appeal = pending.get(pending.get_count() - 1);
            if (appeal->outcome == outcome)
                return appeal;
            // Drops the player's pending appeals but leaves his bans, so the next try starts from
            // the same ban with none waiting.
            discipline->process_retirement(player);
        }
        return nullptr;
    }
};

TEST_F(DisciplineAppeals, AViolentSendingOffIsNeverLifted)
{
    nation->set_unique_id(772);
    PLAYER_BAN *violent = red_card_ban(player, 3, 3, QV_SHORT_DATE(99, 2002));
    // The appeals pile up, as one ban can be appealed repeatedly, and all hundred outcomes are
    // then examined together.
    for (uint32_t tick = 0; tick < 100; ++tick) {
        host::set_manual_ticks(tick);
        discipline->appeal_ban(player, violent);
    }
    int lifted = 0;
    for (int i = 0; i < discipline->get_pending_appeals().get_count(); ++i)
        lifted += discipline->get_pending_appeals().get(i)->outcome == appeal_outcomes::lifted;
    EXPECT_EQ(lifted, 0);
    // Clears the hundred appeals first. The search that follows finds a lifted outcome for grade 0
    // in the same setting, which shows that the zero above comes from the grade.
    discipline->process_retirement(player);
    EXPECT_NE(lodge_until(red_card_ban(player, 3, 0, QV_SHORT_DATE(98, 2002)), appeal_outcomes::lifted),
              nullptr)
        << "a lesser offence can be";
}

TEST_F(DisciplineAppeals, TheDecisionFindsItsBanAfterAnEarlierOneWasServed)
{
    nation->set_unique_id(769);
    red_card_ban(player, 1, 0, QV_SHORT_DATE(90, 2002));
    PLAYER_BAN *appealed = red_card_ban(player, 4, 0, QV_SHORT_DATE(99, 2002));
    const BAN_APPEAL *appeal = lodge_until(appealed, appeal_outcomes::reduced);
    ASSERT_NE(appeal, nullptr);
    // The position is taken when the appeal is lodged. Once the first ban has been served the same
    // ban stands at 0, so the stored index alone would miss it.
    EXPECT_EQ(appeal->ban_index, 1);
    EXPECT_EQ(appeal->reduction, 1);

    // A league match serves the first ban, and the appealed one moves up the list.
    FIXTURE match;
    match.competition = world->comps[0];
    match.date.assign_short_date(QV_SHORT_DATE(101, 2002));
    discipline->serve_bans(match, world->teams[0]);
    ASSERT_EQ(player->get_ban_count(), 1);

    // Decided on a later day than its own, too.
    const QV_SHORT_DATE later(110, 2002);
    discipline->process_pending_appeals(&later);
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0);
    ASSERT_EQ(player->get_ban_count(), 1);
    EXPECT_EQ(player->get_ban(0), appealed);
    // The reduction comes off the ban's length, 4 - 1 = 3, rather than being added to the matches
    // served.
    EXPECT_EQ(appealed->matches, 3);
    ASSERT_EQ(news->sent.size(), 1u);
    EXPECT_EQ(news->sent[0].kind, BAN_APPEAL_NEWS::kind);
    EXPECT_EQ(news->sent[0].length, appeal_outcomes::reduced);
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // An appeal whose ban was served meanwhile lapses without news.
    lodge_until(appealed, appeal_outcomes::reduced);
    // The ban goes before the decision does, so the appeal is removed from the list and the news
    // count stays at 1.
    player->remove_ban(appealed);
    discipline->process_pending_appeals(&later);
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0);
    EXPECT_EQ(news->sent.size(), 1u);
}

TEST_F(DisciplineAppeals, AReductionToNothingEndsTheBan)
{
    const struct
    {
        // A length of -1 means the ban is not measured that way: the rows use matches or days, and
        // one row has neither.
        int8_t matches;
        int16_t days;
        uint8_t served;
        uint8_t outcome;
        // The ban ends once what is left is no more than what was served. Three matches less 2,
        // with 1 served, ends it; 3 less 1 with none served leaves 2. A reduction of 5 on a
        // two-match ban ends it too, and 90 days less 40 leaves 50.
        int16_t reduction;
        bool stays;
    } cases[] = {
        {2, -1, 0, appeal_outcomes::reduced, 2, false},   {2, -1, 0, appeal_outcomes::reduced, 5, false},
        {3, -1, 1, appeal_outcomes::reduced, 2, false},   {3, -1, 0, appeal_outcomes::reduced, 1, true},
        {-1, 30, 0, appeal_outcomes::reduced, 30, false}, {-1, 90, 0, appeal_outcomes::reduced, 40, true},
        {-1, -1, 0, appeal_outcomes::lifted, -1, true},   {2, -1, 0, appeal_outcomes::lifted, -1, false},
    };
    for (const auto &c : cases) {
        PLAYER_BAN *ban = red_card_ban(player, c.matches, 0, QV_SHORT_DATE(99, 2002));
        ban->time_length = c.days;
        ban->matches_served = c.served;
        BAN_APPEAL appeal;
        // Must be the ban's true position, since a mismatch is reported and the appeal is refused.
        appeal.ban_index = int8_t(player->get_ban_index(ban));
        appeal.outcome = c.outcome;
        appeal.reduction = c.reduction;
        discipline->process_successfully_appealed_ban(player, ban, &appeal);
        EXPECT_EQ(player->get_ban_count(), c.stays ? 1 : 0)
            << int(c.matches) << " " << c.days << " " << c.reduction;
        // The call above may have removed the ban, so what remains is reached through the player
        // and not through the old pointer. Each case then starts with an empty list.
        if (player->get_ban_count())
            player->remove_ban(player->get_ban(0));
    }
}

TEST_F(DisciplineAppeals, ARetiringPlayersAppealGoesWithoutNews)
{
    PLAYER_BAN *ban = red_card_ban(player, 3, 0, QV_SHORT_DATE(99, 2002));
    ACTUAL_PLAYER *other = add_player(world->teams[0]);
    give_count(other, booking_count_kinds::plain, 0);
    discipline->appeal_ban(player, ban);
    discipline->appeal_ban(other, red_card_ban(other, 2, 0, QV_SHORT_DATE(99, 2002)));
    // Only the retiring player's appeal goes; the other player's stays until he retires as well.
    discipline->process_retirement(player);
    ASSERT_EQ(discipline->get_pending_appeals().get_count(), 1);
    EXPECT_EQ(discipline->get_pending_appeals().get(0)->person_index, other->get_index());
    discipline->process_retirement(other);
    const QV_SHORT_DATE later(200, 2002);
    discipline->process_pending_appeals(&later);
    EXPECT_TRUE(news->sent.empty());
    EXPECT_EQ(player->get_ban(0)->matches, 3);
}

TEST_F(DisciplineAppeals, EachMissingPieceIsReported)
{
    PLAYER_BAN *ban = red_card_ban(player, 3, 0, QV_SHORT_DATE(99, 2002));
    BAN_APPEAL appeal;
    appeal.ban_index = 0;
    appeal.outcome = appeal_outcomes::lifted;
    // Each call leaves out one argument and pairs by position with the text it must report, so the
    // two arrays and the loop's bound of 7 change together.
    const std::function<void()> calls[] = {
        [&] { discipline->appeal_ban(nullptr, ban); },
        [&] { discipline->appeal_ban(player, nullptr); },
        [&] { discipline->process_pending_appeals(nullptr); },
        [&] { discipline->process_successfully_appealed_ban(nullptr, ban, &appeal); },
        [&] { discipline->process_successfully_appealed_ban(player, nullptr, &appeal); },
        [&] { discipline->process_successfully_appealed_ban(player, ban, nullptr); },
        [&] { discipline->process_retirement(nullptr); },
    };
    const char *texts[] = {
        "DISCIPLINE::appeal_ban - NULL player.",
        "DISCIPLINE::appeal_ban - NULL ban.",
        "DISCIPILNE::process_pending_appeals - NULL date.",
        "DISCIPLINE::process_successfully_appealed_ban - NULL player.",
        "DISCIPLINE::process_successfully_appealed_ban - NULL player ban.",
        "DISCIPLINE::process_successfully_appealed_ban - NULL appeal.",
        "DISCIPLINE::process_retirement - NULL player!",
    };
    for (int i = 0; i < 7; ++i) {
        clear_captured_reports();
        calls[i]();
        EXPECT_EQ(count_captured_reports(texts[i]), 1) << texts[i];
    }
    // None of the refused calls may have lodged an appeal or touched the ban.
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0);
    EXPECT_EQ(player->get_ban_count(), 1);

    // A ban under no set, a player without a count for its set, a stale position.
    const struct
    {
        // Each row spoils one thing: set 200 does not exist, set 1 exists but the player's only
        // count is under 0, and position 3 is not where the ban stands. The outcome is lifted, so
        // had any been accepted the ban would be gone.
        uint8_t rule;
        int8_t index;
        const char *text;
    } checks[] = {
        {200, 0, "Ban has no (or invalid) discipline rules set."},
        {1, 0, "booking count discpline rule index not same as the discipline rules index."},
        {0, 3, "the appeal ban index differed from the ban passed into function?."},
    };
    for (const auto &c : checks) {
        clear_captured_reports();
        ban->rule = c.rule;
        appeal.ban_index = c.index;
        discipline->process_successfully_appealed_ban(player, ban, &appeal);
        EXPECT_EQ(count_captured_reports(c.text), 1) << c.text;
        EXPECT_EQ(player->get_ban_count(), 1);
    }
}

TEST_F(DisciplineAppeals, AnAppealThatCannotBeDecidedIsReportedOnceAndDropped)
{
    // Has no record in the persons table, so his index leads to no one when the appeal is decided.
    ACTUAL_PLAYER stranger;
    auto *staff = new ACTUAL_NON_PLAYER;
    world->database.get_table(table_ids::persons)->add_record(staff);
    // Belongs to no player, so no position in the player's list can be found for it.
    PLAYER_BAN loose;
    const struct
    {
        PERSON *person;
        const char *text;
    } cases[] = {
        {&stranger, "Person in BAN_APPEAL is NULL."},
        {staff, "Person in BAN_APPEAL is not ACTUAL_PLAYER."},
        {player, "Ban in BAN_APPEAL is NULL (or at least invalid)."},
    };
    const QV_SHORT_DATE later(110, 2002);
    for (const auto &c : cases) {
        clear_captured_reports();
        // Lodging accepts all three; the checks come only when the appeal is decided.
        discipline->appeal_ban(c.person, &loose);
        ASSERT_EQ(discipline->get_pending_appeals().get_count(), 1) << c.text;
        discipline->process_pending_appeals(&later);
        // A second pass would report the same text again if the first had left the appeal in the
        // list.
        discipline->process_pending_appeals(&later);
        EXPECT_EQ(count_captured_reports(c.text), 1) << c.text;
        EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0) << c.text;
    }
    EXPECT_TRUE(news->sent.empty());
}

TEST_F(Discipline, TheRuleListHoldsAtMost127Sets)
{
    RULE_GROUP_SETTINGS *settings = group->get_settings();
    settings->set_discipline_rules_count(127);
    for (int i = 0; i < 127; ++i)
        settings->set_discipline_rules(new DISCIPLINE_RULES, i);
    discipline->setup();
    EXPECT_EQ(discipline->get_rules().get_count(), 127);
    // Indexes run from 0, so the last of 127 sets has 126, which still fits the int8_t that
    // competitions hold.
    EXPECT_EQ(settings->get_discipline_rules(126)->get_index(), 126);
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // The Europe group's set comes after the nation's and finds no room.
    auto *continent = new CONTINENT;
    world->database.get_table(table_ids::continents)->add_record(continent);
    continent->three_letter = RAW_STRING("TSE");
    // Registered, and the continent's letters set, before the group binds its entry points; the
    // non-null settings checked below show that the binding found the function.
    DYNLIB::register_table({"TSE_C", tse_entry_points, 1});
    auto *europe = new RULE_GROUP(rule_group_kinds::europe, nullptr, continent);
    europe->bind_entry_points();
    europe->active = 1;
    rule_groups->add_group(europe);
    ASSERT_NE(europe->get_settings(), nullptr);
    // Collects from the start again: the nation's 127 sets are not added a second time, and the
    // one set left over gives a single report naming its module.
    discipline->setup();
    EXPECT_EQ(discipline->get_rules().get_count(), 127);
    EXPECT_EQ(count_captured_reports("tse_c"), 1);
}

} // namespace

TEST_F(Discipline, AnAppealableBanFiledInTheInboxStillAsksWhileItStands)
{
    hire_human();
    // Sends the item on to the real news process, so that it lands in the human's inbox and not
    // just in the recorded list.
    news->file = true;
    play(player, 0, 1, QV_SHORT_DATE(122, 2002), nullptr, 2);
    ASSERT_EQ(human.get_news_count(), 1);
    auto *item = dynamic_cast<RED_CARD_BAN_NEWS *>(human.get_news_item(0));
    ASSERT_NE(item, nullptr);
    // Filing rechecks the question: the ban stands and he manages the team.
    EXPECT_EQ(item->status(), RED_CARD_BAN_NEWS::no_appeal_response);
    EXPECT_EQ(item->ban_index, 0);
    // The item keeps the player and a position, and looks the ban up again when asked.
    EXPECT_EQ(item->find_ban(), player->get_ban(0));
    // Both registrations come before the buttons are added, as those are created as widgets inside
    // the box.
    register_toolkit_classes();
    register_widget_classes();
    BUTTON_BOX box;
    item->add_action_buttons(box);
    ASSERT_EQ(box.count_children(), 2);
    TYPED_VALUE label;
    ASSERT_TRUE(box.get_child(0)->get_property(code("text"), label));
    EXPECT_EQ(text_of(label.get_string()), "Don't Appeal");
    ASSERT_TRUE(box.get_child(1)->get_property(code("text"), label));
    EXPECT_EQ(text_of(label.get_string()), "Appeal Against Ban");

    // Once he no longer manages the player's team the question closes, unanswered.
    HUMAN_NON_PLAYER stranger;
    // This manager has no club, so he cannot be the one in charge of the player's team.
    item->recheck(&stranger);
    EXPECT_EQ(item->status(), RED_CARD_BAN_NEWS::closed_status);
    EXPECT_EQ(item->get_response_window(), 2);

    // So it does when the ban has gone.
    RED_CARD_BAN_NEWS again;
    ASSERT_TRUE(again.setup(player, player->get_ban(0), 1, 2));
    // Run once while the ban still stands, so that the closing after its removal can only come
    // from the ban having gone.
    again.recheck(&human);
    EXPECT_EQ(again.status(), RED_CARD_BAN_NEWS::no_appeal_response);
    ASSERT_TRUE(player->remove_ban(player->get_ban(0)));
    again.recheck(&human);
    EXPECT_EQ(again.status(), RED_CARD_BAN_NEWS::closed_status);

    // An answer already given is left alone.
    RED_CARD_BAN_NEWS answered;
    // This item was never set up with a player or a ban, yet the recheck leaves it alone: the
    // answer already given is enough.
    answered.set_status(RED_CARD_BAN_NEWS::appeal_response);
    answered.recheck(&stranger);
    EXPECT_EQ(answered.status(), RED_CARD_BAN_NEWS::appeal_response);
}

TEST_F(Discipline, DontAppealLodgesNothing)
{
    hire_human();
    RED_CARD_BAN_NEWS item;
    ASSERT_TRUE(item.setup(player, red_card_ban(player, 2, 0, QV_SHORT_DATE(122, 2002)), 1, 2));
    // Declining leaves the item with no response open and no appeal pending, although the last
    // argument is true here.
    answer_item(item, RED_CARD_BAN_NEWS::no_appeal_response, true);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(discipline->get_pending_appeals().get_count(), 0);
}
