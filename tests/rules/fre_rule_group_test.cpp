/*
 * Checks the French rules against a small database that the fixture builds anew for each test and
 * tears down afterwards. The tests call the rule functions and competition classes directly or
 * through a bound rule group, then compare settings, entrants, dates and limits with literal
 * expectations. Cup tests first add clubs and record past winners, because entrants are drawn from
 * divisions and histories. A competition made here is held by the fixture as a raw pointer and is
 * deleted before the database goes. Round date tests also need a rule group manager with a
 * competition manager in place before the dates are added.
 */
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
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
#include "rules/fre_cups.h"
#include "rules/fre_leagues.h"
#include "rules/fre_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Months are written from 1 in the tests but set_date counts them from 0, so day(1, 6, 2002)
// passes 5 and means 1 June.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// The time is hours times 100 plus minutes, so 1500 is three in the afternoon and 2359 the last
// minute of a day. The month goes over unchanged, as both date types count it from 0; subtracting
// 1 here as day() does would move the date back a month.
QV_DATE at(const QV_SHORT_DATE &date, int32_t time)
{
    QV_DATE value;
    value.set_date_and_time(time, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
    return value;
}

// France with its leagues, its pools and the division below the National.
class FranceRules : public testing::Test
{
protected:
    void SetUp() override
    {
        // The database must exist before anything else, since the lines below fetch their tables
        // from it. The continent comes before the nation and the nation before the competitions,
        // as each record points to the one before.
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        france = new NATION;
        france->set_unique_id(fre_ids::nation);
        france->three_letter_code = RAW_STRING("FRA");
        france->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(france);
        // A competition that comp() or a transfer limit looks up by id needs its record here.
        // Extend this list when a test gives clubs or a history to a further competition, because
        // record() uses the result of comp() without a null check.
        for (const int32_t id : {16, 17, 18, 19, 20, 145438, 914522, 914523, 914524, 1301407}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(france);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // The date lies before the first fixtures of the 2002 season, the earliest of which the
        // tests expect in late July.
        QV_DATE now;
        now.assign_short_date(day(1, 6, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // Competitions go first, while the database and the records they were built from still
        // exist. Resetting the database earlier would leave their destructors with records that
        // are gone.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        // Runs after every test, including those that registered no table, so that the
        // registration in the binding test does not carry over to the next one.
        DYNLIB::release_registrations();
        database.reset();
    }

    // Gives a competition its season before the test asks it for anything, since venue, dates and
    // entrants can depend on the year. The fixture keeps ownership, so a test must not delete the
    // result.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    COMP *comp(int32_t id) { return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id)); }

    // Clubs with their first teams in the competition, and a reserve side for each.
    std::vector<TEAM *> add_clubs(int32_t comp_id, int32_t count)
    {
        // Holds the first teams in the order they were created, so a test can name a club by its
        // index, such as top[0] for the champion.
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i) {
            auto *club = new CLUB;
            club->set_nation(france);
            database->get_table(table_ids::clubs)->add_record(club);
            // A club and its two teams take three ids in a row: the first club gets 10000 and its
            // teams 10001 and 10002, the next club starts at 10003.
            club->set_unique_id(next_id++);
            for (const int32_t kind : {TEAM_BASE::first_team, 1}) {
                auto *team = new TEAM(kind, club, 1);
                team->set_unique_id(next_id++);
                // The reserve side is put in the same division as the first team. A cup that
                // picked by division alone would therefore draw reserves too, which the checks on
                // get_kind would show.
                team->set_division(comp(comp_id));
                database->get_table(table_ids::teams)->add_record(team);
                club->get_teams().add(team);
                if (kind == TEAM_BASE::first_team)
                    teams.push_back(team);
            }
        }
        return teams;
    }

    // A second call for the same competition makes the newer history the current one, which lets a
    // loop run several cases on one database. A null team stands for a place with nobody recorded.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    // Has the cup create its first stages and copies the teams of stage 0 into a vector, in stage
    // order, so that whole lists can be compared. Call it once on a fresh cup, as it creates the
    // stages each time.
    std::vector<TEAM *> entrants(ACTUAL_COMP &cup)
    {
        cup.create_first_stages(true);
        std::vector<TEAM *> teams;
        ARRAY<TEAM *, int16_t> list;
        // A cup that is not played may have no stage at all; the result is then an empty vector
        // rather than a crash.
        if (STAGE *stage = cup.get_stage(0))
            stage->get_teams(list);
        for (int32_t i = 0; i < list.get_count(); ++i)
            teams.push_back(list.get(i));
        return teams;
    }

    // Optional so that SetUp and TearDown decide when the database is built and destroyed, instead
    // of leaving it to the order of the fixture's members.
    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *france = nullptr;
    // Shared by clubs and teams and never set back within a test, so several add_clubs calls
    // cannot hand out the same id twice.
    int32_t next_id = 10000;
    // Owns what is in it. Anything pushed here is deleted once in TearDown, so it must have no
    // other owner by then.
    std::vector<ACTUAL_COMP *> made;
};

// The count works both ways: -1 asks for the competition's own number, which is written back,
// while a number such as 18 is kept. The result is empty when the stage has no settings, so
// callers check it before use.
std::unique_ptr<LEAGUE_SETTINGS> league_settings(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<LEAGUE_SETTINGS>(dynamic_cast<LEAGUE_SETTINGS *>(comp.create_stage_settings(stage, count)));
}

// Reduces an action to one number so that a whole list can be compared at once. 0 means a
// promotion or relegation without a destination and -1 some other kind of action, so neither can
// pass for a real competition id.
int32_t destination_of(const LEAGUE_FATE_ACTION *action)
{
    if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
        return up->destination ? up->destination->get_unique_id() : 0;
    if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
        return down->destination ? down->destination->get_unique_id() : 0;
    return -1;
}

// Returns plain date values in ascending order, so that front() and back() are the first and last
// match dates whatever order the settings hold them in.
std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(settings.get_match_dates().get(i)->date.get_value());
    std::sort(values.begin(), values.end());
    return values;
}

// A league that shows the registration rules it plays under.
template <class T> class SHOWN : public T
{
public:
    // The this-> is required: the base class depends on T, so the compiler would not look there
    // for a bare fixture_rules_index.
    int8_t rules_index() const { return this->fixture_rules_index; }
};

} // namespace

TEST_F(FranceRules, BindingGivesFrancesSettingsAndRuleSets)
{
    // The table has to be registered before the group binds, since binding finds the French entry
    // points through it. The group's code is expected as "fra" although the nation holds "FRA".
    DYNLIB::register_table(fre_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, france, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "fra");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    // Levels count from 0 at the top, so level 0 is competition 16, level 1 is 17 and level 2 is
    // 18.
    ASSERT_EQ(settings->get_league_level_count(), 3);
    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), 16 + level);
    }
    EXPECT_EQ(settings->default_depth, 2);
    EXPECT_EQ(settings->depth, 2);
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 2000);
    EXPECT_EQ(settings->sunday_kick_off, 1500);

    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 33);
    ASSERT_EQ(reserves.definitions.get_count(), 2);
    // Holds the values that tell the two reserve definitions apart; what they have in common is
    // compared with literals in the loop.
    const struct
    {
        uint8_t kind, reserve_kind, weekday;
        int16_t kick_off;
        int8_t first_level, last_level;
    } definitions[] = {{1, 3, 1, 1300, 0, 0}, {2, 0, 6, 2000, -1, -1}};
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.definitions.get(i);
        EXPECT_EQ(info->kind, definitions[i].kind) << i;
        EXPECT_EQ(info->reserve_kind, definitions[i].reserve_kind) << i;
        EXPECT_EQ(info->weekday, definitions[i].weekday) << i;
        EXPECT_EQ(info->kick_off, definitions[i].kick_off) << i;
        EXPECT_EQ(info->last_level, definitions[i].last_level) << i;
        EXPECT_EQ(info->matches_per_team, 38);
        EXPECT_EQ(info->teams_per_league, 20);
        EXPECT_EQ(info->fixture_rules_index, 0);
        EXPECT_EQ(info->first_date[0], 10);
        EXPECT_EQ(info->first_date[1], 8);
        EXPECT_EQ(info->last_date[0], 28);
        EXPECT_EQ(info->last_date[1], 4);
        EXPECT_EQ(info->points[0], 4);
        EXPECT_EQ(info->points[1], 2);
        EXPECT_EQ(info->points[2], 1);
        EXPECT_EQ(info->fourth_league_option, 1);
    }

    // Binding alone does not fill the fixture rules; this call puts the three sets into the
    // settings that were fetched above.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    for (int32_t set = 0; set < 3; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        ASSERT_NE(rules, nullptr);
        const SQUAD_SELECTION_RULES *list = rules->get_rule_list();
        ASSERT_NE(list, nullptr) << set;
        ASSERT_EQ(list->get_count(), 1) << set;
        EXPECT_EQ(list->get_rule(0)->kind, 7);
        EXPECT_EQ(list->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);
        // Set 1 is the odd one out with a limit of 3 against 5. The league test below expects the
        // second division to use index 1, so the order of the sets matters as well as their
        // content.
        EXPECT_EQ(list->get_rule(0)->limit, set == 1 ? 3 : 5) << set;
        EXPECT_TRUE(rules->uses_squad_numbers()) << set;
    }

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 2);
    ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);
}

TEST_F(FranceRules, TransferRulesLimitEachLeagueAndTheWinterWindowIsJanuary)
{
    // These rules work without a rule group, but the limits are looked up by competition record,
    // so they rely on the records from SetUp.
    FRE_TRANSFER_RULES rules;
    rules.setup_rules(2002);
    EXPECT_EQ(rules.get_transfer_limit_count(), 3);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    const struct
    {
        int32_t id;
        uint8_t limit;
    } limits[] = {{16, 5}, {17, 3}, {18, 3}};
    for (const auto &limit : limits) {
        const TRANSFER_RULE *rule = rules.find_foreign_limit(dynamic_cast<const COMP *>(comps->find_by_id(limit.id)));
        ASSERT_NE(rule, nullptr) << limit.id;
        EXPECT_EQ(rule->limit, limit.limit) << limit.id;
    }
    // Two windows, the second from 1 to 31 January: not a whole year round.
    ASSERT_GE(rules.get_window_count(), 2);
    const TRANSFER_WINDOW *winter = rules.get_window(1);
    EXPECT_EQ(winter->window_kind, 1);
    EXPECT_TRUE(winter->contains_day(winter->start_day));
    EXPECT_LT(winter->start_day, winter->end_day);
    // Both ends belong to the window, so 1 to 31 January gives a difference of 30, not 31.
    EXPECT_EQ(winter->end_day - winter->start_day, 30);
}

TEST_F(FranceRules, AllSixCompetitionsAtAnyDepthAndDivisionLimits)
{
    // The list must be the same at any depth, order included, so one expected vector serves all
    // three values.
    for (const uint8_t depth : {0, 2, 5}) {
        RULE_GROUP group(rule_group_kinds::nation, france, europe);
        fre_setup_comps(&group, depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ids.push_back(group.get_comps().get(i)->get_unique_id());
            // From here the fixture owns the competition, although it is still in the group's list
            // until the clear below.
            made.push_back(group.get_comps().get(i));
        }
        EXPECT_EQ(ids, (std::vector<int32_t>{16, 17, 18, 1301407, 1301408, 109288})) << int(depth);
        // Empties the list without deleting what it pointed to, because TearDown deletes the same
        // objects. If the group deleted them as well, they would be freed twice.
        group.get_comps().clear(false, true);
    }

    // The database holds no clubs in this test, so the limits checked below are set by the French
    // function and do not come from counted teams. The count has to run first, as the French
    // function then works on its result.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    fre_get_minimum_division_teams(0, &counts);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    const struct
    {
        int32_t id;
        int16_t minimum, maximum;
    } limits[] = {{16, 20, 20}, {17, 20, 20}, {18, 20, 20}};
    for (const auto &limit : limits) {
        // Entries are found by the record's index in its table, not by its unique id; using 16 or
        // 17 here would read some other entry.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(limit.id)->get_index());
        EXPECT_EQ(entry.minimum, limit.minimum) << limit.id;
        EXPECT_EQ(entry.maximum, limit.maximum) << limit.id;
    }
    // The pool has a lower bound only: its maximum is negative, a value that no count of teams can
    // be.
    const DIVISION_MIN_COUNT &pool = counts.by_comp.get(comps->find_by_id(20)->get_index());
    EXPECT_EQ(pool.minimum, 125);
    EXPECT_LT(pool.maximum, 0);
}

TEST_F(FranceRules, LeaguesTakeTheirPlacesActionsAndDates)
{
    // The second division plays under the set of three non-EU players.
    EXPECT_EQ(make<SHOWN<FRE_FIRST>>()->rules_index(), 0);
    EXPECT_EQ(make<SHOWN<FRE_SECOND>>()->rules_index(), 1);
    EXPECT_EQ(make<SHOWN<FRE_NATIONAL>>()->rules_index(), 0);
    // The actions list destinations in the order the settings hold them. The top league has one,
    // relegation to 17, as nobody goes up from it; the second division sends clubs up to 16 and
    // down to 18.
    const struct
    {
        ACTUAL_COMP *comp;
        std::vector<uint8_t> tie_rules;
        uint16_t flags;
        uint8_t up, down;
        std::vector<int32_t> actions;
        uint8_t substitutions, left_out, tv_slots;
        QV_SHORT_DATE fixed;
    } leagues[] = {
        {make<FRE_FIRST>(), {0, 1}, 1, 0, 3, {17}, 1, 2, 2, day(6, 9, 2002)},
        {make<FRE_SECOND>(), {0}, 3, 3, 3, {16, 18}, 1, 2, 1, day(29, 8, 2002)},
        {make<FRE_NATIONAL>(), {0}, 3, 3, 4, {17, 145438}, 2, 0, 0, day(21, 3, 2003)},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        int16_t count = -1;
        auto settings = league_settings(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, 20) << id;
        EXPECT_EQ(settings->team_count, 20) << id;
        EXPECT_EQ(settings->meetings, 2);
        std::vector<uint8_t> rules;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            rules.push_back(settings->get_tie_rules().get(i));
        EXPECT_EQ(rules, league.tie_rules) << id;
        EXPECT_EQ(settings->flags, league.flags) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->upper_playoff_places, 0) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(settings->get_fate_actions().get(i)));
        EXPECT_EQ(actions, league.actions) << id;
        EXPECT_EQ(settings->substitution_rule, league.substitutions) << id;
        EXPECT_EQ(settings->tv_final_dates_left_out, league.left_out) << id;
        EXPECT_EQ(settings->get_tv_dates().get_count(), league.tv_slots) << id;

        // Twenty teams that meet twice play 2 x 19 = 38 rounds, hence 38 dates. They are sorted
        // because the season's bounds are read from the two ends.
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        EXPECT_EQ(dates.size(), 38u) << id;
        ASSERT_FALSE(dates.empty());
        // From the end of July or early August to May, with the fixed midweek rounds.
        EXPECT_GE(dates.front(), at(day(26, 7, 2002), 0).get_value()) << id;
        EXPECT_LE(dates.back(), at(day(31, 5, 2003), 2359).get_value()) << id;
        // Looks for one known round of each league at exactly 2000; the right day with another
        // kick-off would not match.
        EXPECT_NE(std::find(dates.begin(), dates.end(), at(league.fixed, 2000).get_value()), dates.end()) << id;
        // Nothing over the winter break.
        for (const uint32_t date : dates)
            EXPECT_FALSE(date > at(day(22, 12, 2002), 2359).get_value() && date < at(day(10, 1, 2003), 0).get_value())
                << id;

        // A given count is kept; there is no second stage.
        count = 18;
        // Assigning the new settings frees the earlier ones, so nothing taken from them may be
        // used after this line.
        settings = league_settings(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->team_count, 18) << id;
        // The call before left 18 in count, so it is set back to ask for the default again.
        count = -1;
        EXPECT_EQ(league.comp->create_stage_settings(1, count), nullptr) << id;
    }
}

TEST_F(FranceRules, SuperCupIsChampionAgainstHolderOrRunnerUp)
{
    // Three clubs are enough for both cases: top[0] is the champion, top[1] the league runner-up
    // and top[2] a cup winner from outside those two.
    const std::vector<TEAM *> top = add_clubs(16, 3);
    const struct
    {
        TEAM *cup_winner;
        std::vector<TEAM *> expected;
    } cases[] = {
        {top[2], {top[0], top[2]}},
        // The champion also won the cup: the runner-up plays.
        {top[0], {top[0], top[1]}},
    };
    for (const auto &c : cases) {
        record(16, top[0], top[1]);
        record(1301407, c.cup_winner, nullptr);
        // A new cup for each case, since the entrants are settled when its stages are created and
        // the histories have just changed.
        auto *cup = make<FRE_CHARITY_CUP>();
        EXPECT_EQ(entrants(*cup), c.expected);
    }

    // Without two clubs it warns and is not played.
    record(16, nullptr, nullptr);
    // Only the cup winner is known now, with neither champion nor runner-up to face, so a single
    // club is left.
    record(1301407, top[0], nullptr);
    // Drops reports from the cases above, so that the count of 1 below belongs to this cup alone.
    clear_captured_reports();
    auto *cup = make<FRE_CHARITY_CUP>();
    EXPECT_TRUE(entrants(*cup).empty());
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
    // The cup is marked complete although no match took place, so it does not stay open for the
    // season.
    EXPECT_NE(cup->is_complete_flag(), 0);
}

TEST_F(FranceRules, SuperCupSettingsAndItsGroundIn2002)
{
    // The venue code depends on the season: 16 in 2002 and 1 in 2003. The rest of the round is the
    // same in both years.
    for (const auto &[season, venue] : {std::pair<uint16_t, uint8_t>{2002, 16}, {2003, 1}}) {
        auto *cup = make<FRE_CHARITY_CUP>(season);
        int16_t count = -1;
        std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(settings->get_rounds().get_count(), 1);
        const CUP_ROUND *round = settings->get_round(0);
        EXPECT_EQ(round->venue_code, venue) << season;
        EXPECT_EQ(round->first_match_rules, 2);
        EXPECT_EQ(round->fixture_kind, 5);
        EXPECT_EQ(round->both_prize, 60000);
        EXPECT_EQ(round->new_entrants, 2);
        EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
    }
    auto *cup = make<FRE_CHARITY_CUP>();
    FIXTURE fixture;
    uint8_t code = 16;
    // No stadium record exists yet, so the choice fails. The same call succeeds once stadium 923
    // is in its table, and then it also sets the fixture's venue.
    EXPECT_FALSE(cup->choose_venue(&fixture, code));
    auto *ground = new STADIUM;
    ground->set_unique_id(923);
    database->get_table(table_ids::stadiums)->add_record(ground);
    EXPECT_TRUE(cup->choose_venue(&fixture, code));
    EXPECT_EQ(fixture.venue, ground);
}

TEST_F(FranceRules, LeagueCupTakesFortyFourWithTheFirstDivisionInTheSecondRound)
{
    const std::vector<TEAM *> top = add_clubs(16, 20);
    const std::vector<TEAM *> second = add_clubs(17, 20);
    // Ten clubs are on offer but the cup takes four of them, which shows that it stops at its
    // places instead of taking the whole division.
    const std::vector<TEAM *> pool = add_clubs(20, 10);
    auto *cup = make<FRE_LIGUE_CUP>();
    const std::vector<TEAM *> teams = entrants(*cup);
    ASSERT_EQ(teams.size(), 44u);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(teams[i]->get_division()->get_unique_id(), 20);
    for (int32_t i = 4; i < 24; ++i)
        EXPECT_EQ(teams[i]->get_division()->get_unique_id(), 17);
    for (int32_t i = 24; i < 44; ++i)
        EXPECT_EQ(teams[i]->get_division()->get_unique_id(), 16);
    // Each club also has a reserve side in the same division, so the division checks above could
    // not tell if one had slipped in.
    for (TEAM *team : teams)
        EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team);

    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 44);
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    // The order of the entrants follows these numbers: the first 24 are 4 pool clubs and 20 from
    // the second division. Their 12 winners and the 20 first division clubs make the 32 of the
    // second round, which then halves down to 2.
    const int16_t entering[] = {24, 20, 0, 0, 0, 0};
    const int16_t sizes[] = {24, 32, 16, 8, 4, 2};
    int32_t total = 0;
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(settings->get_round(i)->new_entrants, entering[i]) << i;
        EXPECT_EQ(settings->get_round(i)->team_count, sizes[i]) << i;
        EXPECT_EQ(settings->get_round(i)->fixture_kind, i < 3 ? 3 : 5) << i;
        total += settings->get_round(i)->new_entrants;
    }
    EXPECT_EQ(total, 44);
    EXPECT_EQ(settings->get_round(5)->venue_code, 2);
    EXPECT_EQ(settings->get_round(5)->winner_prize, 1465000);
}

TEST_F(FranceRules, NationalCupFormDependsOnTheHoldersDivision)
{
    const std::vector<TEAM *> top = add_clubs(16, 20);
    const std::vector<TEAM *> second = add_clubs(17, 20);
    const std::vector<TEAM *> national = add_clubs(18, 20);
    add_clubs(19, 30);
    for (const int32_t id : {914522, 914523, 914524})
        add_clubs(id, 20);
    // More than the first round needs: the lists stop at their places.
    add_clubs(20, 130);

    // The sizes are chosen so that the third round has 64 teams. Normally 176 clubs shrink to 88
    // and 44, and 20 join. With holders from below the top division 172 shrink to 86 and 43, and
    // 21 join: the top division and the holders, 193 in all.
    const struct
    {
        TEAM *holders;
        size_t total, first_round;
        int16_t third_round_entrants;
    } cases[] = {
        {nullptr, 196, 176, 20},
        {top[3], 196, 176, 20},
        {national[5], 193, 172, 21},
    };
    for (const auto &c : cases) {
        record(1301407, c.holders, nullptr);
        auto *cup = make<FRE_CUP>();
        const std::vector<TEAM *> teams = entrants(*cup);
        ASSERT_EQ(teams.size(), c.total);
        for (size_t i = 0; i < c.first_round; ++i) {
            EXPECT_NE(teams[i]->get_division()->get_unique_id(), 16) << i;
            // Holders from a lower division enter later, so they must not appear among the first
            // round clubs as well. In the case without holders this checks that no entry is null.
            EXPECT_NE(teams[i], c.holders) << i;
        }
        for (size_t i = c.first_round; i < c.first_round + 20; ++i)
            EXPECT_EQ(teams[i]->get_division()->get_unique_id(), 16) << i;
        // Holders from a lower division come after the 20 top clubs, at the very end of the list.
        // Holders from the top division are already among those 20 and get no extra place.
        if (c.holders && c.total == 193) {
            EXPECT_EQ(teams.back(), c.holders);
        }
        EXPECT_EQ(std::count(teams.begin(), teams.end(), c.holders), c.holders ? 1 : 0);
        for (TEAM *team : teams)
            EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team);

        int16_t count = -1;
        std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, static_cast<int16_t>(c.total));
        ASSERT_EQ(settings->get_rounds().get_count(), 8);
        EXPECT_EQ(settings->get_round(0)->new_entrants, static_cast<int16_t>(c.first_round));
        EXPECT_EQ(settings->get_round(2)->new_entrants, c.third_round_entrants);
        EXPECT_EQ(settings->get_round(2)->team_count, 64);
        EXPECT_EQ(settings->get_round(7)->venue_code, 2);
        EXPECT_EQ(settings->get_round(7)->loser_prize, 850000);
        EXPECT_EQ(settings->get_round(6)->get_tv_dates().get_count(), 2);
        EXPECT_EQ(settings->get_round(7)->get_tv_dates().get_count(), 1);
    }
}

TEST_F(FranceRules, RoundDateTemplatesFallOnTheSameWeekdaysInTheSeason)
{
    // Adding round dates needs a manager in place, and the competition manager must be set on it
    // first. An optional lets the test destroy both at a chosen moment.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    auto *manager = new COMP_MANAGER;
    groups->set_comp_manager(manager);
    auto *cup = make<FRE_CUP>();
    auto *league_cup = make<FRE_LIGUE_CUP>();
    auto *super_cup = make<FRE_CHARITY_CUP>();
    // The list type is spelled out because the three pointers have different types, from which the
    // compiler could not deduce a common one.
    for (ACTUAL_COMP *comp : std::initializer_list<ACTUAL_COMP *>{cup, league_cup, super_cup})
        comp->add_round_dates();

    const struct
    {
        ACTUAL_COMP *comp;
        int32_t round;
        QV_DATE expected;
        uint8_t venue;
    } cases[] = {
        {cup, 0, at(day(23, 11, 2002), 1500), 1},
        {cup, 2, at(day(4, 1, 2003), 2000), 1},
        {cup, 7, at(day(31, 5, 2003), 2000), 2},
        {league_cup, 0, at(day(11, 10, 2002), 2000), 1},
        {league_cup, 1, at(day(7, 12, 2002), 1500), 1},
        {league_cup, 5, at(day(17, 5, 2003), 1500), 2},
        {super_cup, 0, at(day(27, 7, 2002), 2000), 16},
    };
    // The settings are built after add_round_dates, so the match dates read here come from the
    // templates. Day and kick-off are compared together as one value.
    for (const auto &c : cases) {
        int16_t count = -1;
        std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(c.comp->create_stage_settings(0, count)));
        ASSERT_NE(settings, nullptr);
        const CUP_ROUND *round = settings->get_round(c.round);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->match_date.get_value(), c.expected.get_value()) << c.comp->get_unique_id() << " " << c.round;
        EXPECT_EQ(round->venue_code, c.venue) << c.comp->get_unique_id() << " " << c.round;
    }

    // The super cup's Saturday is kept free of the first division only.
    manager->sort_major_fixture_dates();
    // The dates are sorted first and the calendar is built from them. This has to happen before
    // the league settings below are made, or the leagues would not know about the super cup's day.
    manager->build_major_date_calendar(2002);
    const QV_SHORT_DATE super_cup_day = day(27, 7, 2002);
    // Both leagues still need 38 dates, so the top division must move the round it would have had
    // on that day, not lose it.
    for (const auto &[comp, played] : {std::pair<ACTUAL_COMP *, bool>{make<FRE_FIRST>(), false},
                                      {make<FRE_SECOND>(), true}}) {
        int16_t count = -1;
        auto settings = league_settings(*comp, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->get_match_dates().get_count(), 38) << comp->get_unique_id();
        // Going through QV_SHORT_DATE drops the kick-off, so a match at any time on that day
        // counts.
        bool on_the_day = false;
        for (int32_t i = 0; i < settings->get_match_dates().get_count(); ++i)
            on_the_day |= QV_SHORT_DATE(settings->get_match_dates().get(i)->date).get_value() ==
                          super_cup_day.get_value();
        EXPECT_EQ(on_the_day, played) << comp->get_unique_id();
    }
    // Ends the managers before TearDown deletes the competitions that added dates to them; the
    // manager pointer must not be used after this.
    groups.reset();
}
