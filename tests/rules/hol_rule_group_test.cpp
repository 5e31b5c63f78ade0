/*
 * Checks the Dutch rules against a small database that the fixture builds afresh: one continent,
 * one nation, some stage names and bare competition records. A test adds the leagues or cups it
 * needs, fills them with clubs of known reputation and has the first stages created. Instead of
 * playing matches it writes results straight into the table rows, reports the stage finished, then
 * looks at the stages and team lists that follow. Elsewhere settings are created directly and
 * compared with fixed numbers. Clubs must be in their divisions before the first stages are
 * created, since those take their teams from there.
 */
#include "../foundation/byte_stream.h"
#include "calendar_dates.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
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
#include "rules/hol_cups.h"
#include "rules/hol_leagues.h"
#include "rules/hol_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// These two exist in the test database as bare records, enough for the cup test to give a club a
// place in Europe.
constexpr int32_t champions_league = 1301394;
constexpr int32_t uefa_cup = 1301396;

// The database sits in an optional so that a test can throw it away and build another halfway
// through, as the play-off test does for each finishing order.
class NetherlandsRules : public testing::Test
{
protected:
    // Also called by hand after a reset of the database. It replaces europe and netherlands, so
    // pointers taken before a rebuild must not be used after it.
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        netherlands = new NATION;
        netherlands->set_unique_id(hol_ids::nation);
        netherlands->three_letter_code = RAW_STRING("NED");
        netherlands->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(netherlands);
        for (const int32_t id : {6, 7, 8, 17, 18, 20, 21, 73, 137})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // Tests reach these through comp(): two serve as continental cups, the third is the
        // division that holds the non-league clubs.
        for (const int32_t id : {champions_league, uefa_cup, association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // The date lies before the season's first match day checked below, 17 August 2002.
        QV_DATE now;
        now.assign_short_date(day(1, 6, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // The binding test registers its entry points outside the database, so destroying the
        // database alone would leave them in place for the next test.
        DYNLIB::release_registrations();
        database.reset();
    }

    // Creates a competition for the 2002 season and files it in the database. The table is sorted
    // again after each addition, so a test may make its competitions in whatever order it likes.
    template <class T> T *make()
    {
        auto *comp = new T;
        comp->set_season_year_value(2002);
        comp->set_nation(netherlands);
        // Kept in id order, as a loaded world keeps them, for the look-ups by id.
        DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
        comps->add_record(comp);
        comps->sort(DATABASE_RECORD::compare_unique_ids, true);
        return comp;
    }

    COMP *comp(int32_t id) { return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id)); }

    // Links the team from several sides: it knows its division, while the teams table and the
    // club's own list hold it. Club and team draw successive ids from next_id, so the first pair
    // gets 20001 and 20002. A club_id other than -1 fixes the club's id, as for club 992, and then
    // just the team uses the counter.
    TEAM *add_club(COMP *division, int16_t reputation, int32_t club_id = -1)
    {
        auto *club = new CLUB;
        club->set_nation(netherlands);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(club_id == -1 ? ++next_id : club_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(++next_id);
        team->set_division(division);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Reputation rises by one per club, so the last club returned is the strongest: 18 clubs from
    // 300 run from 300 to 317. The cup test relies on this to know who is chosen.
    std::vector<TEAM *> add_clubs(COMP *division, int32_t count, int16_t reputation)
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i)
            teams.push_back(add_club(division, static_cast<int16_t>(reputation + i)));
        return teams;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *netherlands = nullptr;
    // Not set back by SetUp, so clubs made after a rebuild within one test go on from the ids
    // already used.
    int32_t next_id = 20000;
};

// Creates the settings of one stage and hands them to the caller to own. The count goes both ways:
// a test passes -1 and reads back the number of teams, such as 18 for the first division. The
// result is null when the stage uses another type of settings, so callers check it before use.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Goes through the short date so that dates are compared as whole days.
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// Makes a table look played out while keeping its present order. Points fall by three per row:
// with 18 clubs the first gets 54 and the last 3, so no two are level and no tie-break can change
// the places the tests count on.
void finish_table(LEAGUE_STAGE &table)
{
    const int32_t count = table.get_team_count();
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    // Everyone meets everyone twice, so 18 clubs have played 34 matches each, the same as the
    // number of match dates in the league settings.
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// Keeps the order of the stage's own list, which the play-off and super cup tests compare as well
// as the members.
std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Null when the first stage isn't a league table; the tests use it on competitions whose first
// stage is one.
LEAGUE_STAGE *table_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

} // namespace

// The table has to be registered before the group binds, because binding looks its entry points up
// among the registered ones.
TEST_F(NetherlandsRules, BindingGivesTheSettingsWithoutRuleSets)
{
    DYNLIB::register_table(hol_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, netherlands, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 187);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(1), nullptr);
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->sunday_kick_off, -1);
    // Both calls must succeed without adding a rule set, hence the two counts of zero.
    group.create_discipline_rules();
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_discipline_rules_count(), 0);
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);

    // The discipline body exists for all that.
    DISCIPLINE_RULES discipline;
    // Called directly, because the group created no discipline set through which its effect could
    // be seen.
    hol_setup_discipline_rules(0, &discipline);
    EXPECT_EQ(discipline.get_scheme(), 0);
    EXPECT_EQ(discipline.get_first_dismissal_option(), 1);

    // Both sizes must give the same four competitions in the same order.
    for (const uint8_t size : {0, 3}) {
        RULE_GROUP comps(rule_group_kinds::nation, netherlands, europe);
        hol_setup_comps(&comps, size);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < comps.get_comps().get_count(); ++i) {
            ids.push_back(comps.get_comps().get(i)->get_unique_id());
            delete comps.get_comps().get(i);
        }
        // The loop has just deleted the competitions, so the list is emptied before the group goes
        // out of scope with pointers to them.
        comps.get_comps().clear(false, true);
        EXPECT_EQ(ids, (std::vector<int32_t>{29, 30, 1301411, 120861}));
    }
}

// The two leagues feed one play-off stage: two clubs from the first division and six from the
// second make eight, which fill two groups of four. The test checks both ends of that sum and the
// stage that receives them.
TEST_F(NetherlandsRules, LeaguesSendTheirPlacesToThePlayOffGroups)
{
    HOL_PREM *first = make<HOL_PREM>();
    HOL_FIRST *second = make<HOL_FIRST>();
    int16_t count = -1;
    auto table = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(count, 18);
    EXPECT_EQ(table->relegation_places, 1);
    EXPECT_EQ(table->lower_playoff_places, 2);
    LEAGUE_DATE_ARRAY &dates = table->get_match_dates();
    ASSERT_EQ(dates.get_count(), 34);
    // Match dates need not be stored in date order, so they are sorted before the first one is
    // read.
    dates.sort_by_date();
    EXPECT_EQ(day_value(dates.get(0)->date), day(17, 8, 2002).get_value());

    count = -1;
    auto lower = settings_of<LEAGUE_SETTINGS>(*second, 0, count);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->promotion_places, 1);
    EXPECT_EQ(lower->upper_playoff_places, 6);
    EXPECT_EQ(lower->relegation_places, 0);

    count = -1;
    auto periods = settings_of<GROUP_SETTINGS>(*second, 1, count);
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->get_group_settings_count(), 4);
    // The four periods cover the whole season: 8 + 8 + 10 + 8 = 34 matches, as many as 18 clubs
    // play in the main table.
    const uint8_t matches[] = {8, 8, 10, 8};
    for (int32_t g = 0; g < 4; ++g) {
        const LEAGUE_SETTINGS *group = periods->get_group_settings(g);
        EXPECT_EQ(group->matches_per_team, matches[g]) << g;
        // The action at index 1 acts on the second division itself, giving the club fate 2 there.
        // The period-winner test below sets the same fate by hand.
        const auto *mark = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(group->get_fate_actions().get(1));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->target, second);
        EXPECT_EQ(mark->new_fate, 2);
    }

    count = -1;
    auto playoffs = settings_of<GROUP_SETTINGS>(*first, 1, count);
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->draw_kind, draw_kinds::list_order);
    ASSERT_EQ(playoffs->get_group_settings_count(), 2);
    LEAGUE_SETTINGS *group = playoffs->get_group_settings(0);
    EXPECT_EQ(group->team_count, 4);
    EXPECT_EQ(group->get_fate_actions().get_count(), 4);
    LEAGUE_DATE_ARRAY &group_dates = group->get_match_dates();
    // Six dates let four clubs meet twice, three opponents home and away.
    ASSERT_EQ(group_dates.get_count(), 6);
    group_dates.sort_by_date();
    EXPECT_EQ(day_value(group_dates.get(0)->date), day(28, 5, 2003).get_value());
    EXPECT_LE(day_value(group_dates.get(5)->date), day(22, 6, 2003).get_value());
}

// The groups need the final order of both divisions, so neither league may build them while the
// other is still playing. Both finishing orders are tried, each in a fresh world.
TEST_F(NetherlandsRules, PlayOffGroupsWaitForBothTablesWhicheverEndsLast)
{
    for (const bool first_ends_first : {true, false}) {
        // The test framework calls SetUp once per test, so the second pass has to rebuild the
        // world itself.
        database.reset();
        SetUp();
        HOL_PREM *first = make<HOL_PREM>();
        HOL_FIRST *second = make<HOL_FIRST>();
        add_clubs(first, 18, 300);
        add_clubs(second, 18, 100);
        first->create_first_stages(true);
        second->create_first_stages(true);
        // The two leagues are different classes, so one side is cast to their common base to give
        // the conditional expression a single type.
        finish_table(*table_of(first_ends_first ? static_cast<ACTUAL_COMP &>(*first) : *second));
        // Both leagues are told that their stage has finished although one table is still
        // unplayed. The first division must hold back and keep its single stage.
        first->on_stage_finished(first->get_stage(0));
        second->on_stage_finished(second->get_stage(0));
        EXPECT_EQ(first->get_stage_list_count(), 1) << first_ends_first;
        finish_table(*table_of(first_ends_first ? static_cast<ACTUAL_COMP &>(*second) : *first));
        // Just the league that ended last is told this time. Whichever it is, the groups are added
        // to the first division.
        if (first_ends_first)
            second->on_stage_finished(second->get_stage(0));
        else
            first->on_stage_finished(first->get_stage(0));
        ASSERT_EQ(first->get_stage_list_count(), 2) << first_ends_first;
        const std::vector<TEAM *> teams = teams_of(*first->get_stage(1));
        ASSERT_EQ(teams.size(), 8u);
        // Six of the second division, then the first division's sixteenth and seventeenth.
        EXPECT_EQ(teams[6], table_of(*first)->get_row(15)->team);
        EXPECT_EQ(teams[7], table_of(*first)->get_row(16)->team);
        EXPECT_EQ(second->get_stage_list_count(), 3);
        // Building again must change nothing: the stage count stays at two, so a repeated call
        // can't add a second set of groups.
        first->build_playoff_groups();
        EXPECT_EQ(first->get_stage_list_count(), 2);
    }

    // The second division not played: its best club goes up, six join the groups.
    database.reset();
    SetUp();
    HOL_PREM *first = make<HOL_PREM>();
    HOL_FIRST *second = make<HOL_FIRST>();
    // With no stages created for the second division there is no table to wait for, so the first
    // division's finish alone must build the groups. The one club going up is found in the extra
    // team list, apart from the eight.
    second->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(first, 18, 300);
    add_clubs(second, 18, 100);
    first->create_first_stages(true);
    finish_table(*table_of(*first));
    first->on_stage_finished(first->get_stage(0));
    ASSERT_EQ(first->get_stage_list_count(), 2);
    EXPECT_EQ(teams_of(*first->get_stage(1)).size(), 8u);
    EXPECT_EQ(first->get_extra_team_list().get_count(), 1);
}

// Two period winners placed thirteenth and fifteenth join the table's six: the lowest
// placed of those six who won no period make room, so that the first division's two
// still play for their places.
TEST_F(NetherlandsRules, PeriodWinnersBelowTheTablesSixLeaveTheFirstDivisionsTwoTheirPlaces)
{
    HOL_PREM *first = make<HOL_PREM>();
    HOL_FIRST *second = make<HOL_FIRST>();
    add_clubs(first, 18, 300);
    add_clubs(second, 18, 100);
    first->create_first_stages(true);
    second->create_first_stages(true);
    finish_table(*table_of(*first));
    finish_table(*table_of(*second));
    LEAGUE_STAGE *table = table_of(*second);
    ARRAY<TEAM *, int16_t> marked;
    // Before any period is won, the table alone supplies its six, from second to seventh place.
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(hol_ids::playoff_groups), marked, 255);
    ASSERT_EQ(marked.get_count(), 6);
    auto *periods = dynamic_cast<GROUP_STAGE *>(second->get_stage(1));
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->get_group_count(), 4);
    // Periods won by the fourth, the thirteenth, the fifteenth and the champion; each
    // winner is marked for the play-offs in the main table, as the period's fate action does.
    const int32_t winners[] = {3, 12, 14, 0};
    for (int32_t g = 0; g < 4; ++g) {
        TEAM *winner = table->get_row(winners[g])->team;
        LEAGUE_TEAM *row = periods->get_group(g)->find_table_row(winner);
        ASSERT_NE(row, nullptr) << g;
        row->fate = 2;
        // The champion is left unmarked in the main table, where it already holds the one
        // promotion place.
        if (winners[g] != 0)
            second->set_team_fate(winner, 0, 0, 2);
    }
    marked.clear(false, false);
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(hol_ids::playoff_groups), marked, 255);
    // Six from the table plus the thirteenth and fifteenth. The fourth was among the six already
    // and isn't counted twice.
    ASSERT_EQ(marked.get_count(), 8);
    first->on_stage_finished(first->get_stage(0));
    second->on_stage_finished(second->get_stage(0));
    ASSERT_EQ(first->get_stage_list_count(), 2);
    const std::vector<TEAM *> teams = teams_of(*first->get_stage(1));
    ASSERT_EQ(teams.size(), 8u);
    std::vector<TEAM *> expected;
    // The table's six are rows 1 to 6. Rows 12 and 14 come in as period winners, row 3 stays as
    // one too, and rows 5 and 6, the lowest without a period, drop out. That leaves six again, in
    // table order, ahead of the first division's two.
    for (const int32_t place : {1, 2, 3, 4, 12, 14})
        expected.push_back(table->get_row(place)->team);
    expected.push_back(table_of(*first)->get_row(15)->team);
    expected.push_back(table_of(*first)->get_row(16)->team);
    EXPECT_EQ(teams, expected);
}

// Seven first division clubs are held back from the groups, so the two divisions can supply at
// most 11 + 18 = 29 of the 79 clubs drawn. The pool of 60 has to provide the other 50 or more.
TEST_F(NetherlandsRules, CupDrawsSeventyNineWithSevenLateEntrants)
{
    HOL_PREM *first = make<HOL_PREM>();
    HOL_FIRST *second = make<HOL_FIRST>();
    std::vector<TEAM *> top = add_clubs(first, 18, 300);
    add_clubs(second, 17, 100);
    // Club 992 plays in the second division and comes with it; 1046 is missing.
    TEAM *listed = add_club(second, 50, 992);
    std::vector<TEAM *> pool = add_clubs(comp(association_recipes::non_league_pool_id), 60, 10);
    // Eight clubs in Europe: the weakest of them goes back to the groups.
    for (int32_t i = 0; i < 8; ++i)
        top[static_cast<size_t>(i)]->set_continental_cup(comp(i < 4 ? champions_league : uefa_cup));

    HOL_CUP *cup = make<HOL_CUP>();
    cup->create_first_stages(true);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    std::vector<TEAM *> drawn = teams_of(*groups);
    ASSERT_EQ(drawn.size(), 79u);
    // Sorting a copy brings equal pointers together, so a club drawn twice would show up as two
    // equal neighbours.
    std::vector<TEAM *> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), listed), 1);
    // Of the eight European clubs top[0] has the lowest reputation, 300, so it's the one drawn
    // into the groups.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), top[0]), 1);
    std::vector<TEAM *> late;
    for (int32_t i = 0; i < cup->get_late_entrants().get_count(); ++i)
        late.push_back(cup->get_late_entrants().get(i));
    // The strongest comes first, from reputation 307 down to 301.
    EXPECT_EQ(late, (std::vector<TEAM *>{top[7], top[6], top[5], top[4], top[3], top[2], top[1]}));

    // Fewer than seven in Europe: the best of the others make up the number.
    ARRAY<TEAM *, int16_t> candidates;
    for (TEAM *team : {pool[0], top[17], pool[1], top[16], top[15], top[14], top[13], top[12], top[11]})
        candidates.add(team);
    top[11]->set_continental_cup(nullptr);
    // A new choice replaces the earlier seven and takes the chosen clubs out of the candidates:
    // nine go in, seven are picked and the two pool clubs, weakest by far, remain.
    cup->choose_late_entrants(candidates);
    ASSERT_EQ(cup->get_late_entrants().get_count(), 7);
    EXPECT_EQ(candidates.get_count(), 2);
    for (int32_t i = 0; i < candidates.get_count(); ++i)
        EXPECT_TRUE(candidates.get(i) == pool[0] || candidates.get(i) == pool[1]) << i;

    int16_t count = -1;
    auto group_settings = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(count, 79);
    // 79 clubs make 19 groups of four and a last one of three.
    ASSERT_EQ(group_settings->get_group_settings_count(), 20);
    EXPECT_EQ(group_settings->get_group_settings(18)->team_count, 4);
    EXPECT_EQ(group_settings->get_group_settings(19)->team_count, 3);
    EXPECT_EQ(group_settings->get_group_settings(19)->promotion_places, 1);
    count = -1;
    auto knock_out = settings_of<CUP_SETTINGS>(*cup, 1, count);
    ASSERT_NE(knock_out, nullptr);
    EXPECT_EQ(count, 46);
    // Forty clubs start, 20 and then 10 are left, and six more join in the third round to make 16.
    // From there 8, 4 and 2 complete the six rounds; 40 + 6 gives the count of 46.
    ASSERT_EQ(knock_out->get_rounds().get_count(), 6);
    EXPECT_EQ(knock_out->get_round(0)->new_entrants, 40);
    EXPECT_EQ(knock_out->get_round(2)->new_entrants, 6);
    EXPECT_EQ(knock_out->get_round(5)->venue_code, 2);
    EXPECT_EQ(QV_SHORT_DATE(knock_out->get_round(0)->draw_date).get_value(), day(5, 11, 2002).get_value());

    STAGE_POSITION_DESCRIPTION place;
    ASSERT_TRUE(cup->get_position_description(7, &place, nullptr));
    EXPECT_EQ(place.count, 40);
    EXPECT_EQ(place.id, 73);
    EXPECT_EQ(place.code, 9);
    // Row 7 is the last one described; asking for the next must return false.
    EXPECT_FALSE(cup->get_position_description(8, &place, nullptr));
}

TEST_F(NetherlandsRules, LateEntrantsSurviveTheCompetitionFileAndABrokenOneFailsTheRead)
{
    HOL_PREM *first = make<HOL_PREM>();
    std::vector<TEAM *> top = add_clubs(first, 18, 300);
    HOL_CUP *cup = make<HOL_CUP>();
    ARRAY<TEAM *, int16_t> candidates;
    for (TEAM *team : top)
        candidates.add(team);
    // None of these clubs has a continental cup, so the seven are chosen by reputation alone.
    cup->choose_late_entrants(candidates);
    BYTE_STREAM out;
    ASSERT_TRUE(cup->save_extra(out));

    HOL_CUP read;
    // The stream has one position for writing and reading, so it's set back to the start before
    // loading.
    out.position = 0;
    ASSERT_TRUE(read.load_extra(out));
    ASSERT_EQ(read.get_late_entrants().get_count(), 7);
    // The pointers are compared: loading must find the same team records in the database, in the
    // same order.
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(read.get_late_entrants().get(i), cup->get_late_entrants().get(i)) << i;

    // Cut short inside the list, or with a negative count: the read fails and keeps
    // nothing of the old list.
    BYTE_STREAM cut(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.end() - 2));
    // The target still holds the seven clubs loaded above, so a failed read also has to clear
    // them.
    EXPECT_FALSE(read.load_extra(cut));
    BYTE_STREAM negative;
    negative.write_short(-1);
    negative.position = 0;
    EXPECT_FALSE(read.load_extra(negative));
    EXPECT_EQ(read.get_late_entrants().get_count(), 0);
}

// The cup holder is listed first and the champion second. If one club won both, the league's
// runner-up takes the holder's place. Without a recorded holder the match isn't held.
TEST_F(NetherlandsRules, SuperCupPlaysTheHolderAndTheChampion)
{
    HOL_PREM *first = make<HOL_PREM>();
    HOL_CUP *cup_comp = make<HOL_CUP>();
    std::vector<TEAM *> top = add_clubs(first, 3, 300);
    const struct
    {
        TEAM *champion, *runner_up, *holder;
        std::vector<TEAM *> expected;
    } cases[] = {
        {top[0], top[1], top[2], {top[2], top[0]}},
        {top[0], top[1], top[0], {top[1], top[0]}},
        {top[0], top[1], nullptr, {}},
    };
    for (const auto &entry : cases) {
        for (COMP *holder_of : {static_cast<COMP *>(first), static_cast<COMP *>(cup_comp)}) {
            // Each case gives both competitions a new history. The league's carries champion and
            // runner-up, the cup's just its winner, since a beaten cup finalist plays no part in
            // the choice.
            auto *history = new COMP_HISTORY;
            history->comp = holder_of;
            history->teams[COMP_HISTORY::winner] = holder_of == first ? entry.champion : entry.holder;
            history->teams[COMP_HISTORY::runner_up] = holder_of == first ? entry.runner_up : nullptr;
            database->get_table(table_ids::competition_histories)->add_record(history);
            holder_of->set_history(history);
        }
        HOL_SUPER_CUP super;
        super.set_season_year_value(2002);
        super.create_first_stages(true);
        if (entry.expected.empty()) {
            EXPECT_EQ(super.get_stage_list_count(), 0);
            // A super cup that can't be held must still count as complete, although it has no
            // stage to finish.
            EXPECT_EQ(super.is_complete_flag(), 1);
            continue;
        }
        ASSERT_EQ(super.get_stage_list_count(), 1);
        EXPECT_EQ(teams_of(*super.get_stage(0)), entry.expected);
    }
    // Counted over the three cases together: just the one without a holder may report.
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
}
