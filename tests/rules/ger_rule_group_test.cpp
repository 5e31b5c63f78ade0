/*
 * Checks the German rules in the same way: a fixture fills a small database, and the tests compare
 * settings, squad rules, cup entries and dates with literal values. Much of it turns on the
 * season, because the regional divisions change size and the squad limits change after 2002. The
 * current season year is shared by all rule groups, so the fixture sets it back after each test.
 * Settings can be read from a newly made competition, while entrants, tables and the chosen squad
 * set need create_first_stages first. Template dates need add_round_dates under a rule group
 * manager.
 */
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/ger_cups.h"
#include "rules/ger_leagues.h"
#include "rules/ger_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Takes the month from 1 and passes it on from 0, so day(24, 8, 2002) is 24 August. The unnamed
// namespace keeps it apart from helpers of the same name in other test sources.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// A division that shows the registration rules it has picked.
class SHOWN_DIVISION : public GER_REGIONAL_DIVISION
{
public:
    using GER_REGIONAL_DIVISION::GER_REGIONAL_DIVISION;
    // The index points into the nine sets of the rule group, and is worth reading after
    // create_first_stages has run. The inherited constructors let the class take a division id
    // just as its base does.
    int8_t rules_index() const { return fixture_rules_index; }
};

// Germany with its leagues, both regional divisions and its pool.
class GermanyRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        germany = new NATION;
        germany->set_unique_id(ger_ids::nation);
        germany->three_letter_code = RAW_STRING("GER");
        germany->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(germany);
        // The two regional divisions 26 and 27 have records of their own beside 146957, the
        // competition that has them as children. The pool's id comes from the shared constant, so
        // the test follows if that changes.
        for (const int32_t id : {22, 23, 26, 27, 109135, 146957, 1301410, association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(germany);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        QV_DATE now;
        now.assign_short_date(day(1, 6, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // Competitions are deleted before the database is reset, as they may still refer to its
        // records.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        // The season year is static and outlives a test. The fixture set test leaves it at 2004,
        // which would change the squad limits that later tests see.
        RULE_GROUP::set_current_season_year(2002);
        database.reset();
    }

    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    // Regional divisions need an id when they are constructed, so make() cannot build them.
    // Ownership is the same: TearDown deletes the result.
    SHOWN_DIVISION *make_division(int32_t id, uint16_t season)
    {
        auto *division = new SHOWN_DIVISION(id);
        division->set_season_year_value(season);
        made.push_back(division);
        return division;
    }

    // Finds the database record of a competition, not the playable object that make() returns.
    // Clubs, histories and last divisions all refer to this record.
    COMP *league(int32_t id) { return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id)); }

    // The caller picks both ids, so each test must keep its ranges apart, for example clubs from
    // 100 and 200 with teams from 1100 and 1200. The team has no last division or position until a
    // test sets one.
    TEAM *add_club(int32_t club_id, int32_t team_id, COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(germany);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(club_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(team_id);
        team->set_division(division);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Replaces the competition's current history, so a later call decides what the next cup sees.
    // The competition must have a record, as the result of league() is used directly.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = league(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        league(comp_id)->set_history(history);
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *germany = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

// Pass -1 to get the competition's own number of teams back in count. The pointer is empty when
// the stage does not exist, which the tests use to show that there is no second stage.
std::unique_ptr<LEAGUE_SETTINGS> league_settings(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<LEAGUE_SETTINGS>(dynamic_cast<LEAGUE_SETTINGS *>(comp.create_stage_settings(stage, count)));
}

// Gives 0 for an action without a destination and -1 for other kinds, so an unexpected action
// shows up as a wrong number in the compared list.
int32_t destination_of(const LEAGUE_FATE_ACTION *action)
{
    if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
        return up->destination ? up->destination->get_unique_id() : 0;
    if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
        return down->destination ? down->destination->get_unique_id() : 0;
    return -1;
}

// A plain copy of one squad rule, so that expected sets can be written as literals and compared by
// value instead of by pointer.
struct SQUAD_RULE
{
    uint8_t kind;
    int8_t direction;
    int32_t limit;
    // Comparing two vectors of rules needs this operator. It looks at all three fields, so an
    // at_least rule never equals an at_most rule with the same limit.
    bool operator==(const SQUAD_RULE &other) const
    {
        return kind == other.kind && direction == other.direction && limit == other.limit;
    }
};

// Keeps the order of the rules, so two sets with the same rules in another order do not compare
// equal. A set without a list gives an empty vector.
std::vector<SQUAD_RULE> rules_of(const FIXTURE_RULES &rules)
{
    std::vector<SQUAD_RULE> out;
    const SQUAD_SELECTION_RULES *list = rules.get_rule_list();
    for (int32_t i = 0; list && i < list->get_count(); ++i)
        out.push_back({list->get_rule(i)->kind, list->get_rule(i)->direction, list->get_rule(i)->limit});
    return out;
}

} // namespace

TEST_F(GermanyRules, BindingGivesGermanysSettingsAndRuleSets)
{
    DYNLIB::register_table(ger_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, germany, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "ger");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    // The third level is 146957, the parent of the two regional divisions, and not one of the
    // divisions themselves.
    const int32_t leagues[] = {22, 23, 146957};
    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 1530);
    EXPECT_EQ(settings->sunday_kick_off, 1730);
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get_count(), 0);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 3);
    ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);

    GER_TRANSFER_RULES transfers;
    transfers.setup_rules(2002);
    EXPECT_EQ(transfers.get_transfer_limit_count(), 1);
    EXPECT_EQ(transfers.get_loan_rule_count(), 1);
    // Asking with no competition still finds a rule, so the limit of 8 is not tied to a single
    // league. It is the only transfer limit, as the count of 1 above shows.
    ASSERT_NE(transfers.find_non_eu_limit(nullptr), nullptr);
    EXPECT_EQ(transfers.find_non_eu_limit(nullptr)->limit, 8);
}

TEST_F(GermanyRules, FixtureSetsFollowTheSeasonTheyAreFilledIn)
{
    DYNLIB::register_table(ger_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, germany, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    constexpr int8_t most = SQUAD_SELECTION_RULE::at_most;
    constexpr int8_t least = SQUAD_SELECTION_RULE::at_least;
    // The seasons run in this order on one group: the first creates the sets and the later ones
    // refill them. The count must stay at 9, so a refill replaces what is there and adds no sets.
    for (const uint16_t season : {2002, 2003, 2004}) {
        // Has to come before the sets are filled, because the limits are worked out from this year
        // at that moment.
        RULE_GROUP::set_current_season_year(season);
        if (season == 2002)
            group.create_fixture_rules();
        else
            group.refill_fixture_rules();
        ASSERT_EQ(settings->get_fixture_rules_count(), 9);
        // The two minimums rise after the first season, from 4 to 6 and from 1 to 2, and then stay
        // there: 2003 and 2004 expect the same numbers.
        const int32_t under_24 = season == 2002 ? 4 : 6;
        const int32_t under_21 = season == 2002 ? 1 : 2;
        const std::vector<SQUAD_RULE> squad_only = {{9, most, 18}};
        // The position in this list is the set's index. Sets 3, 4 and 5 differ only in the limit
        // of kind 7, which falls from 6 to 4 to 3. The regional divisions move through these three
        // sets over the seasons, so their order must not change.
        const std::vector<std::vector<SQUAD_RULE>> expected = {
            squad_only,
            {{19, least, under_24}, {20, least, under_21}, {7, most, 3}, {9, most, 18}},
            {{5, most, 4}, {9, most, 18}},
            {{19, least, under_24}, {20, least, under_21}, {7, most, 6}, {9, most, 18}},
            {{19, least, under_24}, {20, least, under_21}, {7, most, 4}, {9, most, 18}},
            {{19, least, under_24}, {20, least, under_21}, {7, most, 3}, {9, most, 18}},
            squad_only,
            squad_only,
            squad_only,
        };
        for (int32_t set = 0; set < 9; ++set) {
            const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
            ASSERT_NE(rules, nullptr);
            EXPECT_TRUE(rules_of(*rules) == expected[set]) << season << " set " << set;
            EXPECT_TRUE(rules->uses_squad_numbers());
            // Masks out the one flag of interest, so other flags may be set without failing the
            // check.
            EXPECT_EQ(rules->get_flags() & FIXTURE_RULES::b_team_age_limit, FIXTURE_RULES::b_team_age_limit);
        }
    }
}

TEST_F(GermanyRules, FiveCompetitionsWithTheTwoRegionalDivisionsAndDivisionLimits)
{
    for (const uint8_t depth : {0, 1, 2}) {
        RULE_GROUP group(rule_group_kinds::nation, germany, europe);
        ger_setup_comps(&group, depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *comp = group.get_comps().get(i);
            ids.push_back(comp->get_unique_id());
            made.push_back(comp);
            // One of the five competitions is a parent. Its two divisions are found through it and
            // do not appear in the group's own list, which is why ids has five entries and not
            // seven.
            if (auto *parent = dynamic_cast<PARENT_COMP *>(comp)) {
                ASSERT_EQ(parent->get_children().get_count(), 2);
                EXPECT_EQ(parent->get_children().get(0)->get_unique_id(), 26);
                EXPECT_EQ(parent->get_children().get(1)->get_unique_id(), 27);
                // The children are handed to the fixture too and are deleted there one by one, so
                // the parent must not delete them itself.
                for (int32_t c = 0; c < 2; ++c)
                    made.push_back(parent->get_children().get(c));
            }
        }
        EXPECT_EQ(ids, (std::vector<int32_t>{22, 23, 146957, 1301410, 109135})) << int(depth);
        // The list lets go of its competitions without deleting them, since TearDown will do that.
        // Otherwise the group and the fixture would both free them.
        group.get_comps().clear(false, true);
    }

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    ger_get_minimum_division_teams(0, &counts);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    // The two regional divisions have 17 and 19 teams, the sizes that their 2002 settings also
    // give. Minimum and maximum are equal, so the number is fixed.
    const struct
    {
        int32_t id;
        int16_t teams;
    } limits[] = {{22, 18}, {23, 18}, {26, 17}, {27, 19}};
    for (const auto &limit : limits) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(limit.id)->get_index());
        EXPECT_EQ(entry.minimum, limit.teams) << limit.id;
        EXPECT_EQ(entry.maximum, limit.teams) << limit.id;
    }
    // This limit is kept by nation, not by competition. It asks for at least one team, and the
    // negative maximum is no possible count.
    const DIVISION_MIN_COUNT &pool = counts.by_nation.get(germany->get_index());
    EXPECT_EQ(pool.minimum, 1);
    EXPECT_LT(pool.maximum, 0);
}

TEST_F(GermanyRules, LeaguesTakeTheirCountsPlacesAndActions)
{
    // Relegation evens out the regional sizes: with 17 teams 3 go down, with 19 teams 5, and with
    // 18 teams 4. Promotion stays at 2, so both divisions can reach 18 for 2003.
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t teams;
        uint16_t flags;
        uint8_t up, down;
        std::vector<int32_t> actions;
        int32_t tv_slots;
    } leagues[] = {
        {make<GER_FIRST>(), 18, 1, 0, 3, {23}, 1},
        {make<GER_SECOND>(), 18, 3, 3, 4, {22, 146957}, 2},
        {make_division(26, 2002), 17, 19, 2, 3, {23, 1301432}, 0},
        {make_division(27, 2002), 19, 19, 2, 5, {23, 1301432}, 0},
        {make_division(26, 2003), 18, 19, 2, 4, {23, 1301432}, 0},
        {make_division(27, 2003), 18, 19, 2, 4, {23, 1301432}, 0},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        int16_t count = -1;
        auto settings = league_settings(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, league.teams) << id;
        EXPECT_EQ(settings->flags, league.flags) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        EXPECT_EQ(settings->substitution_rule, 15) << id;
        EXPECT_EQ(settings->fixture_kind, 2) << id;
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(settings->get_fate_actions().get(i)));
        EXPECT_EQ(actions, league.actions) << id;
        EXPECT_EQ(settings->get_tv_dates().get_count(), league.tv_slots) << id;
        // With an even number each team plays every round, so 18 teams need 2 x 17 = 34 dates.
        // With an odd number one team rests in each round: 17 teams need 2 x 17 = 34 and 19 teams
        // need 2 x 19 = 38.
        EXPECT_EQ(settings->get_match_dates().get_count(), 2 * (league.teams - (league.teams % 2 == 0 ? 1 : 0)))
            << id;
        count = -1;
        EXPECT_EQ(league.comp->create_stage_settings(1, count), nullptr) << id;
    }
}

TEST_F(GermanyRules, FirstSeasonTablesDeductPointsAndChangeTheRegionalCounts)
{
    // The club ids run from 2240 to 2257 and have to stay in that range, as the deduction checked
    // below applies to particular clubs and not to places in the table.
    for (int32_t i = 0; i < 18; ++i)
        add_club(2240 + i, 5000 + i, league(23));
    for (int32_t i = 0; i < 17; ++i)
        add_club(3000 + i, 6000 + i, league(26));
    for (int32_t i = 0; i < 19; ++i)
        add_club(4000 + i, 7000 + i, league(27));

    for (const uint16_t season : {2002, 2003}) {
        GER_SECOND *second = make<GER_SECOND>(season);
        second->create_first_stages(true);
        auto *table = dynamic_cast<LEAGUE_STAGE *>(second->get_stage(0));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->get_team_count(), 18);
        // No match has been played, so any points in the table come from its creation. The sum is
        // checked, not which club loses how many: -6 in 2002 and 0 a year later.
        int32_t deducted = 0;
        for (int32_t i = 0; i < table->get_team_count(); ++i)
            deducted += table->get_row(i)->overall.points;
        EXPECT_EQ(deducted, season == 2002 ? -6 : 0) << season;

        const struct
        {
            // The changes are opposite, one team more for 26 and one fewer for 27, so the two
            // together keep 36 teams: 17 + 19 becomes 18 + 18.
            int32_t id;
            int8_t change;
        } divisions[] = {{26, 1}, {27, -1}};
        for (const auto &division : divisions) {
            SHOWN_DIVISION *regional = make_division(division.id, season);
            regional->create_first_stages(true);
            EXPECT_EQ(regional->get_team_count_change(), division.change) << division.id;
            // The set follows the season: 3 in 2002 and 4 in 2003, with 5 checked further down for
            // 2005. By the sets above, the limit of kind 7 drops from 6 to 4 to 3.
            EXPECT_EQ(regional->rules_index(), season == 2002 ? 3 : 4) << season;
        }
    }
    // By 2004 the sizes have settled, so no change is asked for. This needs no stages, unlike the
    // squad set, which is read after they are created.
    EXPECT_EQ(make_division(26, 2004)->get_team_count_change(), 0);
    SHOWN_DIVISION *later = make_division(27, 2005);
    later->create_first_stages(true);
    EXPECT_EQ(later->rules_index(), 5);
}

TEST_F(GermanyRules, NationalCupListsSixtyFourWithTheTopClubsApart)
{
    std::vector<TEAM *> top, second;
    for (int32_t i = 0; i < 18; ++i)
        top.push_back(add_club(100 + i, 1100 + i, league(22)));
    for (int32_t i = 0; i < 18; ++i)
        second.push_back(add_club(200 + i, 1200 + i, league(23)));
    for (int32_t i = 0; i < 17; ++i)
        add_club(300 + i, 1300 + i, league(26));
    for (int32_t i = 0; i < 19; ++i)
        add_club(400 + i, 1400 + i, league(27));
    // Only clubs of the top two divisions get a last division. Those in the regional divisions
    // keep none, which is what gives them level 0 below.
    for (TEAM *team : top)
        team->set_last_division(league(22));
    // The first three came down from the top division, the next three came up from 26 and the
    // other twelve were in the second division before.
    for (int32_t i = 0; i < 18; ++i)
        second[i]->set_last_division(league(i < 3 ? 22 : i < 6 ? 26 : 23));

    GER_CUP *cup = make<GER_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 64);
    int32_t from[4] = {};
    const int32_t ids[] = {22, 23, 27, 26};
    for (int32_t i = 0; i < 64; ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        const int32_t division = entry->team->get_division()->get_unique_id();
        // The entries stand in blocks by division: 18 from the top, 14 from the second, 19 from 27
        // and 13 from 26, which makes 64. Four clubs each from 23 and 26 are therefore left out.
        const int32_t group = i < 18 ? 0 : i < 32 ? 1 : i < 51 ? 2 : 3;
        EXPECT_EQ(division, ids[group]) << i;
        ++from[group];
        // The top division and the second's clubs that were already there are apart.
        const COMP *previous = entry->team->get_last_division();
        // A second division club counts as a top club unless it came up from 26, so one that was
        // relegated from the top division still has level 1. Level 2 is left for the promoted
        // clubs.
        const bool top_club = division == 22 || (division == 23 && previous && previous->get_unique_id() != 26);
        if (previous)
            EXPECT_EQ(entry->level, top_club ? 1 : 2) << i;
        else
            EXPECT_EQ(entry->level, 0) << i;
        EXPECT_EQ(entry->order_key, 0);
    }
    EXPECT_EQ(from[3], 13);

    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 64);
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    const uint16_t flags[] = {0x42, 0x42, 0x42, 0, 0, 0};
    for (int32_t i = 0; i < 6; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->draw_flags, flags[i]) << i;
        EXPECT_EQ(round->fixture_kind, i < 3 ? 3 : 5) << i;
        EXPECT_EQ(round->substitution_rule, 15);
        EXPECT_EQ(round->first_match_rules, 3);
        EXPECT_EQ(round->venue_code, i == 5 ? 2 : 1) << i;
    }
    // All 64 enter in the first round, so six rounds of halving lead to the final without later
    // entrants.
    EXPECT_EQ(settings->get_round(0)->new_entrants, 64);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}

TEST_F(GermanyRules, LeagueCupTakesSixDistinctClubsInTheirDrawPlaces)
{
    std::vector<TEAM *> top;
    for (int32_t i = 0; i < 8; ++i) {
        top.push_back(add_club(100 + i, 1100 + i, league(22)));
        top.back()->set_last_division(league(22));
        // Positions run from 1 while the vector starts at 0, so top[0] finished first and top[7]
        // eighth.
        top.back()->set_last_position(static_cast<uint8_t>(i + 1));
    }
    // The expected list is in order of claim: champion, cup holders, then the league by last
    // position, leaving out clubs already in. In the first case top[3] comes in as holders, so the
    // places after it go to top[1], top[2], top[4] and top[5]. The cup runner-up gets no place in
    // any case.
    const struct
    {
        TEAM *champion, *holders, *cup_runner_up;
        std::vector<TEAM *> expected;
    } cases[] = {
        {top[0], top[3], top[7], {top[0], top[3], top[1], top[2], top[4], top[5]}},
        // The champion also won the cup: the next distinct club moves up.
        {top[0], top[0], top[7], {top[0], top[1], top[2], top[3], top[4], top[5]}},
        // Nothing recorded for the cup.
        {top[0], nullptr, nullptr, {top[0], top[1], top[2], top[3], top[4], top[5]}},
    };
    // The stage sorts by the second byte: third v fourth and fifth v sixth in the first
    // round, the first two after them.
    const int32_t sorted[] = {2, 3, 4, 5, 0, 1};
    // Each pair is level and order key in stage order. Read with the list above, the entry at
    // index 0 is the third club with key 1, and the champion is at index 4 with key 10.
    const uint8_t placings[][2] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 10}, {1, 11}};
    for (const auto &c : cases) {
        record(22, c.champion, nullptr);
        record(1301410, c.holders, c.cup_runner_up);
        GER_LEAGUE_CUP *cup = make<GER_LEAGUE_CUP>();
        cup->create_first_stages(true);
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->get_entry_count(), 6);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(stage->get_entry(i)->team, c.expected[sorted[i]]) << i;
            EXPECT_EQ(stage->get_entry(i)->level, placings[i][0]) << i;
            EXPECT_EQ(stage->get_entry(i)->order_key, placings[i][1]) << i;
        }
    }

    GER_LEAGUE_CUP *cup = make<GER_LEAGUE_CUP>();
    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 6);
    ASSERT_EQ(settings->get_rounds().get_count(), 3);
    // Four clubs start, their two winners meet the two that enter in the second round, and the
    // final has no new entrants.
    const int16_t entering[] = {4, 2, 0};
    const uint8_t venues[] = {3, 3, 9};
    // No round dates were added and there is no manager in this test, so these days come from the
    // cup's own settings. Only the day is compared, not the kick-off.
    const QV_SHORT_DATE matches[] = {day(22, 7, 2002), day(27, 7, 2002), day(30, 7, 2002)};
    for (int32_t i = 0; i < 3; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->new_entrants, entering[i]) << i;
        EXPECT_EQ(round->venue_code, venues[i]) << i;
        EXPECT_EQ(round->first_match_rules, 2);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), matches[i].get_value()) << i;
        // The first two rounds have two matches each and hold one further date; the final is a
        // single match and has none.
        EXPECT_EQ(round->get_offset_dates().get_count(), i < 2 ? 1 : 0) << i;
    }
}

TEST_F(GermanyRules, NationalCupRoundsTakeTheirTemplateDates)
{
    // The templates need a manager that already has its competition manager. Both are in place
    // before add_round_dates, and the settings are read after it, so they carry the template
    // dates.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    GER_CUP *cup = make<GER_CUP>();
    cup->add_round_dates();
    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    const struct
    {
        int32_t round;
        QV_SHORT_DATE day;
        int16_t kick_off;
    } cases[] = {
        {0, day(24, 8, 2002), 1500}, {1, day(6, 11, 2002), 1930}, {5, day(24, 5, 2003), 1500}};
    for (const auto &c : cases) {
        const QV_DATE &date = settings->get_round(c.round)->match_date;
        // Day and kick-off are checked apart: the short date drops the time, and the slot is
        // turned back into a time such as 1930 on the next line.
        EXPECT_EQ(QV_SHORT_DATE(date).get_value(), c.day.get_value()) << c.round;
        EXPECT_EQ(get_slot_kick_off(date.get_slot()), c.kick_off) << c.round;
    }
    // The final is at the national ground whatever its template says.
    EXPECT_EQ(settings->get_round(5)->venue_code, 2);
    // The managers end here, before TearDown deletes the cup that added its dates to them.
    groups.reset();
}
