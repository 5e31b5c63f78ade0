/*
 * Checks the Portuguese rule functions and competition classes by building them on a small
 * in-memory database and reading back what they produce. A shared fixture creates one continent,
 * one nation and a record for each competition id the tests look up, then sets the date to 1 June
 * 2002. The tests follow one of two paths: they fetch a stage's settings and compare places, dates
 * and rounds, or they add clubs and past results, create the first stages and compare the team
 * list. The current season year and the registered function tables live outside the fixture, so
 * teardown puts both back.
 */
#include "calendar_dates.h"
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
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/por_cups.h"
#include "rules/por_leagues.h"
#include "rules/por_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Portugal with its leagues, the level below and its pool.
class PortugalRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        // The continent and the nation have to exist before the competitions, because the nation
        // points at the continent and every competition record below points at the nation. These
        // records are handed to the tables and not deleted anywhere in the fixture.
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        portugal = new NATION;
        portugal->set_unique_id(por_ids::nation);
        portugal->three_letter_code = RAW_STRING("POR");
        portugal->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(portugal);
        // In id order, as the table is searched.
        for (const int32_t id : {por_ids::top_division, por_ids::second_division, por_ids::north_division,
                                 por_ids::centre_division, por_ids::south_division, por_ids::fourth_level,
                                 por_ids::third_level, por_ids::cup, association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(portugal);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        set_today(day(1, 6, 2002));
    }

    // The order matters: competitions go first, while the database records they were built from
    // still exist, and the database goes last.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        // The season year is static and outlives the fixture. The registration range test moves it
        // as far as 2011, which would leak into the next test without this line.
        RULE_GROUP::set_current_season_year(2002);
        database.reset();
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // Builds a competition for a season and hands it to the fixture, which deletes it in TearDown,
    // so a test must not delete it itself. It needs a default constructor; the divisions take an
    // id and are built by hand instead.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        keep(comp);
        return comp;
    }

    // A parent's divisions are competitions of their own and go with it here.
    void keep(ACTUAL_COMP *comp)
    {
        // The parent is stored ahead of its children, and the test of the competition order counts
        // on that position. Only one level of children is followed. A competition that is not a
        // parent fails the cast and is stored alone.
        made.push_back(comp);
        if (auto *parent = dynamic_cast<PARENT_COMP *>(comp))
            for (int32_t i = 0; i < parent->get_children().get_count(); ++i)
                made.push_back(parent->get_children().get(i));
    }

    // The cast gives null for a record that is not a COMP. Callers use the result unchecked, so
    // the id has to be one that SetUp added.
    COMP *record(int32_t id) const
    {
        return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // A club and its first team in the league.
    TEAM *add_club(int32_t id, int32_t league_id)
    {
        auto *club = new CLUB;
        club->set_nation(portugal);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        // Team ids are the club id plus 100000, so club 1000 has team 101000. The lists compared
        // in the cup tests hold team ids, not club ids.
        team->set_unique_id(id + 100000);
        team->set_division(record(league_id));
        database->get_table(table_ids::teams)->add_record(team);
        // The team was given its club on construction; this adds the link in the other direction.
        club->get_teams().add(team);
        return team;
    }

    // Adds a result for 2001, the season before the one the fixture's competitions are made for.
    // Either team may be null, which the super cup test uses for a missing winner. The entry is
    // only stored in the table here; the caller still has to attach it to the competition with
    // set_history.
    COMP_HISTORY *history(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *entry = new COMP_HISTORY;
        entry->comp = record(comp_id);
        entry->year = 2001;
        entry->teams[COMP_HISTORY::winner] = winner;
        entry->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(entry);
        return entry;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *portugal = nullptr;
    // Competitions that TearDown deletes. An object on the stack, or one still owned elsewhere,
    // must not be put in, and nothing may be put in twice.
    std::vector<ACTUAL_COMP *> made;
};

// Returns the match days as plain numbers in ascending order, so that front and back are the first
// and last day whatever order the settings hold them in. Duplicates stay, so the size is the
// number of match dates.
std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(QV_SHORT_DATE(settings.get_match_dates().get(i)->date).get_value());
    std::sort(values.begin(), values.end());
    return values;
}

// Returns an empty list for a null stage or one that is not a cup stage, since the cast gives null
// in both cases. An empty place in a stage shows up as -1 instead of being dropped, so the
// positions still match.
std::vector<int32_t> ids_of(STAGE *stage)
{
    std::vector<int32_t> ids;
    auto *cup = dynamic_cast<CUP_STAGE *>(stage);
    ARRAY<TEAM *, int16_t> teams;
    if (cup)
        cup->get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        ids.push_back(teams.get(i) ? teams.get(i)->get_unique_id() : -1);
    return ids;
}

} // namespace

TEST_F(PortugalRules, BindingGivesPortugalsSettingsAndRuleSets)
{
    // The table has to be registered before the group binds its entry points. TearDown releases
    // the registration.
    DYNLIB::register_table(por_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, portugal, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    // The third level is the parent competition 126964, not its divisions 62, 63 and 64.
    const int32_t leagues[] = {60, 61, 126964};
    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->weekday_kick_off, 1900);
    EXPECT_EQ(settings->saturday_kick_off, 1600);
    // The two dates sit on either side of the limit: New Year's Day is barred and the day after is
    // open.
    EXPECT_FALSE(settings->is_fixture_date_allowed(day(1, 1, 2003)));
    EXPECT_TRUE(settings->is_fixture_date_allowed(day(2, 1, 2003)));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 8);
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get_count(), 2);
    EXPECT_NE(dynamic_cast<POR_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);

    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 4);
    // Limit on non-EU players in the match squad by rule set: 4 for sets 0 to 2 and 1 for set 3.
    const int32_t non_eu[] = {4, 4, 4, 1};
    for (int32_t set = 0; set < 4; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        ASSERT_NE(rules, nullptr);
        ASSERT_NE(rules->get_rule_list(), nullptr) << set;
        uint8_t position = 0;
        const SQUAD_SELECTION_RULE *rule =
            rules->get_rule_list()->find_rule(squad_rule_kinds::non_eu_in_match_squad, position);
        ASSERT_NE(rule, nullptr) << set;
        EXPECT_EQ(rule->limit, non_eu[set]) << set;
        EXPECT_EQ(rule->direction, SQUAD_SELECTION_RULE::at_most);
        // The expression gives 2 ranges for set 0, 4 for sets 1 and 2, and 3 for set 3.
        EXPECT_EQ(rules->get_registration_range_count(), set == 0 ? 2 : 3 + (set != 3)) << set;
    }
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // Both discipline sets are expected to hold the same values.
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(discipline->get_scheme(), 3);
        ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
        EXPECT_EQ(discipline->get_ban_lengths().get(0), 2);
        EXPECT_EQ(discipline->get_ban_period_kind(), 1);
        EXPECT_EQ(discipline->get_scope_kind(), 4);
        EXPECT_EQ(discipline->get_second_pair_second(), 4);
    }
}

TEST_F(PortugalRules, TheNationalDivisionsRegistrationRangesShrinkWithTheSeason)
{
    // The value falls from 30 to 28 to 26 and then stays there; 2010 shows that it does not keep
    // falling.
    const struct
    {
        uint16_t season;
        uint8_t value;
    } cases[] = {{2002, 30}, {2003, 28}, {2004, 26}, {2010, 26}};
    for (const auto &c : cases)
        for (const uint8_t set : {1, 2}) {
            // The setup function receives only the set number and the rules, so the season has to
            // be in place before the call.
            RULE_GROUP::set_current_season_year(c.season);
            FIXTURE_RULES rules(set);
            por_setup_fixture_rules(set, &rules);
            ASSERT_EQ(rules.get_registration_range_count(), 4);
            EXPECT_EQ(rules.get_registration_range(0).value, 30);
            // The first two ranges keep 30 in every season; only the last two follow the table.
            EXPECT_EQ(rules.get_registration_range(1).value, 30);
            EXPECT_EQ(rules.get_registration_range(2).value, c.value) << c.season;
            EXPECT_EQ(rules.get_registration_range(3).value, c.value) << c.season;
            // Filled again at the next roll, the set takes that season's value.
            rules.clear_for_refill();
            RULE_GROUP::set_current_season_year(static_cast<uint16_t>(c.season + 1));
            por_setup_fixture_rules(set, &rules);
            // Still four ranges after the second filling, so the new ones replace the old ones and
            // are not added behind them.
            ASSERT_EQ(rules.get_registration_range_count(), 4);
            // The season is now one later than the case says: 2002 refills as 2003 and expects 28,
            // while 2003 and 2010 refill as 2004 and 2011 and expect 26.
            EXPECT_EQ(rules.get_registration_range(2).value, c.season + 1 == 2003 ? 28 : 26);
        }
}

TEST_F(PortugalRules, CompetitionsComeInTheirOrderWithTheThreeDivisionsAndTheirRegions)
{
    RULE_GROUP group(rule_group_kinds::nation, portugal, europe);
    por_setup_comps(&group, 4);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ids.push_back(group.get_comps().get(i)->get_unique_id());
        // From here the fixture deletes the competition, and its divisions with it.
        keep(group.get_comps().get(i));
    }
    // Empties the group's list without deleting the competitions, which are still read below
    // through made. If the group kept them, they would have two owners.
    group.get_comps().clear(false, true);
    EXPECT_EQ(ids, (std::vector<int32_t>{60, 61, 126964, 1301421, 115065}));
    // Competitions 60 and 61 take the first two places in made, so the parent is at index 2 and
    // its three divisions follow it.
    auto *parent = dynamic_cast<POR_SECOND_B *>(made[2]);
    // Five competitions from the group and three divisions kept along with their parent.
    ASSERT_EQ(made.size(), 8u);
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->get_children().get_count(), 3);
    const int32_t children[] = {62, 63, 64};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(parent->get_children().get(i), nullptr);
        EXPECT_EQ(parent->get_children().get(i)->get_unique_id(), children[i]);
        EXPECT_EQ(parent->get_children().get(i)->get_parent_comp(), parent);
    }
}

TEST_F(PortugalRules, LeaguesTakeTheirPlacesActionsAndSeason)
{
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t teams;
        uint16_t flags;
        uint8_t up, down;
        size_t actions;
        size_t tv_slots;
    } leagues[] = {
        {make<POR_PRM>(), 18, 1, 0, 3, 1, 3},
        {make<POR_SECOND>(), 18, 19, 3, 3, 2, 1},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        // The -1 is only a marker: the call has to overwrite it with the league's own team count,
        // 18 for both.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, league.teams);
        EXPECT_EQ(settings->flags, league.flags) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        EXPECT_EQ(settings->substitution_rule, 0);
        EXPECT_EQ(static_cast<size_t>(settings->get_fate_actions().get_count()), league.actions) << id;
        EXPECT_EQ(static_cast<size_t>(settings->get_tv_dates().get_count()), league.tv_slots) << id;
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3);
        EXPECT_EQ(settings->get_tie_rules().get(0), tie_rules::head_to_head);
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        // Eighteen clubs meeting twice play 2 x 17 = 34 rounds, one date for each.
        ASSERT_EQ(dates.size(), 34u) << id;
        // From the last Sunday of August to the first of June, none in the winter break
        // and the Saturday of the fixed round in April.
        EXPECT_EQ(dates.front(), day(25, 8, 2002).get_value()) << id;
        EXPECT_EQ(dates.back(), day(1, 6, 2003).get_value()) << id;
        // Both comparisons are strict, so 18 December and 3 January may themselves carry a round;
        // only the days between them are barred.
        for (const uint32_t date : dates)
            EXPECT_FALSE(date > day(18, 12, 2002).get_value() && date < day(3, 1, 2003).get_value()) << id;
        EXPECT_NE(std::find(dates.begin(), dates.end(), day(12, 4, 2003).get_value()), dates.end()) << id;
        count = -1;
        // A league has a single stage, so asking for a second one gives no settings.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league.comp, 1, count), nullptr);
    }
}

TEST_F(PortugalRules, ADivisionRelegatesByItsSizeAndSendsOneClubToThePlayOff)
{
    // The same size means different things by division. Division 62 relegates 4 of 20 and 3 of 19,
    // while 63 relegates 4 of 19 and 3 of 18: one club fewer than the full size costs one
    // relegation place. The other sizes tried, 18 in division 62 and 20 in 63, give neither
    // relegation nor play-off places.
    const struct
    {
        int32_t id;
        int16_t teams;
        uint8_t down, playoff;
    } cases[] = {{62, 20, 4, 1}, {62, 19, 3, 1}, {62, 18, 0, 0}, {63, 19, 4, 1}, {63, 18, 3, 1}, {63, 20, 0, 0},
                 {64, 20, 4, 1}};
    for (const auto &c : cases) {
        auto *division = new POR_SECOND_B_DIVISION(c.id);
        division->set_season_year_value(2002);
        // Built by hand because the constructor takes the id, so it has to be stored here for
        // TearDown to delete it.
        made.push_back(division);
        // Unlike in the other tests, the count goes in with a real value: the relegation places
        // are worked out from the number of teams passed.
        int16_t count = c.teams;
        auto settings = settings_of<LEAGUE_SETTINGS>(*division, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->relegation_places, c.down) << c.id << " " << c.teams;
        EXPECT_EQ(settings->lower_playoff_places, c.playoff) << c.id << " " << c.teams;
        EXPECT_EQ(settings->promotion_places, 1);
        EXPECT_EQ(settings->get_fate_actions().get_count(), 3);
        const auto *qualification =
            dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(2));
        ASSERT_NE(qualification, nullptr);
        EXPECT_EQ(qualification->fate_code, 3);
        EXPECT_EQ(qualification->next_stage.stage_name_id, 21);
    }
    // Without statistics a division reports no change.
    POR_SECOND_B_DIVISION centre(63);
    // This division lives on the stack and stays out of made, whose entries are deleted.
    EXPECT_EQ(centre.get_team_count_change(), 0);
    // The standard size of 19 is the size at which division 63 relegates four in the cases above.
    EXPECT_EQ(centre.get_standard_size(), 19);
}

TEST_F(PortugalRules, TheRelegationPlayOffIsThreeRoundsInMidJuneWithTwoRelegated)
{
    POR_SECOND_B *parent = make<POR_SECOND_B>(2002);
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*parent, 0, count);
    ASSERT_NE(settings, nullptr);
    // One club from each of the three divisions, as each full-size division has one lower play-off
    // place.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(settings->meetings, 1);
    EXPECT_EQ(settings->relegation_places, 2);
    EXPECT_EQ(settings->flags, 8);
    EXPECT_EQ(settings->get_fate_actions().get_count(), 2);
    const std::vector<uint32_t> dates = sorted_dates(*settings);
    // With three clubs one sits out each round, so a single meeting between all of them takes
    // three rounds.
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates.front(), day(8, 6, 2003).get_value());
    EXPECT_EQ(dates.back(), day(15, 6, 2003).get_value());
    count = -1;
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*parent, 1, count), nullptr);
}

TEST_F(PortugalRules, TheCupListsTheLowerClubsByLeagueRankingThenTheSecondAndTopDivisions)
{
    // The levels decide the order of the lower clubs, weakest first: pool 5, fourth level 10,
    // centre 20, north 30. The centre comes before the north although its id is higher, so the
    // order cannot come from the ids. Division 64 gets a level but no clubs and adds nothing to
    // the list.
    record(62)->set_reputation_level(30);
    record(63)->set_reputation_level(20);
    record(64)->set_reputation_level(25);
    record(65)->set_reputation_level(10);
    record(association_recipes::non_league_pool_id)->set_reputation_level(5);
    std::vector<int32_t> north, centre, fourth, pool, second, top;
    for (int32_t i = 0; i < 3; ++i) {
        north.push_back(add_club(1000 + i, 62)->get_unique_id());
        centre.push_back(add_club(2000 + i, 63)->get_unique_id());
        fourth.push_back(add_club(3000 + i, 65)->get_unique_id());
    }
    // More clubs than the cup needs. The three lower leagues supply 9 of the 197 lower places, so
    // 188 come from the pool and 12 are left out.
    for (int32_t i = 0; i < 200; ++i)
        pool.push_back(add_club(4000 + i, association_recipes::non_league_pool_id)->get_unique_id());
    for (int32_t i = 0; i < 18; ++i) {
        second.push_back(add_club(5000 + i, 61)->get_unique_id());
        top.push_back(add_club(6000 + i, 60)->get_unique_id());
    }
    POR_CUP *cup = make<POR_CUP>();
    cup->create_first_stages(true);
    const std::vector<int32_t> ids = ids_of(cup->get_stage(0));
    // 197 lower clubs, 18 from the second division and 18 from the top one. The loops below index
    // up to 232, so the test has to stop here if the list is shorter.
    ASSERT_EQ(ids.size(), 233u);
    // Tests membership of a group only, so the order of clubs within one league is left open.
    auto in = [](const std::vector<int32_t> &group, int32_t id) {
        return std::find(group.begin(), group.end(), id) != group.end();
    };
    // 188 from the pool make up the 197, then the fourth level, the centre and the north.
    for (size_t i = 0; i < 188; ++i)
        EXPECT_TRUE(in(pool, ids[i])) << i;
    for (size_t i = 188; i < 191; ++i)
        EXPECT_TRUE(in(fourth, ids[i])) << i;
    for (size_t i = 191; i < 194; ++i)
        EXPECT_TRUE(in(centre, ids[i])) << i;
    for (size_t i = 194; i < 197; ++i)
        EXPECT_TRUE(in(north, ids[i])) << i;
    for (size_t i = 197; i < 215; ++i)
        EXPECT_TRUE(in(second, ids[i])) << i;
    for (size_t i = 215; i < 233; ++i)
        EXPECT_TRUE(in(top, ids[i])) << i;
}

TEST_F(PortugalRules, TheCupsRoundsLetTheLevelsInTurnAndPlayTheFinalAtTheNationalGround)
{
    POR_CUP *cup = make<POR_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 233);
    // The first two rounds take in 138 + 59 = 197 clubs, the number of lower clubs in the cup's
    // list. The two groups of 18 that follow match the sizes of the second and top divisions.
    const struct
    {
        int16_t teams, ties, entrants;
    } rounds[] = {{138, 69, 138}, {128, 64, 59}, {82, 41, 18}, {59, 29, 18}, {30, 15, 0},
                  {15, 7, 0},     {8, 4, 0},     {4, 2, 0},    {2, 1, 0}};
    ASSERT_EQ(settings->get_rounds().get_count(), 9);
    int32_t entrants = 0;
    for (int32_t i = 0; i < 9; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->team_count, rounds[i].teams) << i;
        EXPECT_EQ(round->tie_count, rounds[i].ties) << i;
        EXPECT_EQ(round->new_entrants, rounds[i].entrants) << i;
        EXPECT_EQ(round->first_match_rules, 3);
        EXPECT_EQ(round->substitution_rule, 0);
        // Only the last round, index 8, has its own venue code; the others share one.
        EXPECT_EQ(round->venue_code, i == 8 ? 2 : 1) << i;
        entrants += round->new_entrants;
        // A round after an odd one counts its winners and the club left without a tie.
        if (i > 0) {
            // For example, round 4 follows 59 teams in 29 ties: 29 winners, no entrants and one
            // club without a tie make 30.
            EXPECT_EQ(rounds[i].teams, rounds[i - 1].ties + rounds[i].entrants + rounds[i - 1].teams % 2) << i;
        }
    }
    // The entrants of all rounds add up to the team count of the stage, so no club is left out or
    // let in twice.
    EXPECT_EQ(entrants, 233);
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(6)->draw_date).get_day_of_week(), 4);
}

TEST_F(PortugalRules, TheCupsRoundsTakeTheirSingleMatchTemplateDates)
{
    // Held in an optional so that the test can destroy the manager at a chosen point, before
    // TearDown resets the database.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    POR_CUP *cup = make<POR_CUP>();
    // The dates are added to the cup before its settings are fetched, as the settings read below
    // are expected to carry them.
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 9);
    const struct
    {
        int32_t round;
        // The member hides the day function only inside the struct; the initialisers after it
        // still call the function.
        QV_SHORT_DATE day;
        int16_t kick_off;
        uint8_t venue;
    } cases[] = {{0, day(7, 9, 2002), 1600, 1}, {2, day(31, 10, 2002), 1900, 1}, {8, day(15, 6, 2003), 1600, 2}};
    // Every round is drawn on a day before its match: the calendar puts a fixture drawn on
    // its own day back to the next, for the final the season's first day in some years.
    for (int32_t r = 0; r < 9; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_LT(QV_SHORT_DATE(round->draw_date).get_value(), QV_SHORT_DATE(round->match_date).get_value())
            << r;
    }
    for (const auto &c : cases) {
        const CUP_ROUND *round = settings->get_round(c.round);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), c.day.get_value()) << c.round;
        // The match date carries a slot besides the day, and the kick-off time is looked up from
        // that slot. Comparing the day alone would miss a wrong time.
        EXPECT_EQ(get_slot_kick_off(round->match_date.get_slot()), c.kick_off) << c.round;
        EXPECT_EQ(round->venue_code, c.venue) << c.round;
    }
    // The settings are released before the manager, and both while the database still exists. The
    // cup itself stays in made until TearDown.
    settings.reset();
    groups.reset();
}

TEST_F(PortugalRules, TheSuperCupPairsTheCupWinnerAndTheChampionOrTheCupsRunnerUp)
{
    TEAM *champion = add_club(1, 60);
    TEAM *cup_winner = add_club(2, 60);
    TEAM *runner_up = add_club(3, 61);
    // With different clubs the cup winner is listed first and the champion second. When the
    // champion also won the cup, the cup's runner-up takes the first place. Without a cup winner
    // the list is empty, even though a runner-up is known.
    const struct
    {
        TEAM *cup_winner, *runner_up, *champion;
        std::vector<int32_t> ids;
    } cases[] = {
        {cup_winner, runner_up, champion, {cup_winner->get_unique_id(), champion->get_unique_id()}},
        {champion, runner_up, champion, {runner_up->get_unique_id(), champion->get_unique_id()}},
        {nullptr, runner_up, champion, {}},
    };
    for (const auto &c : cases) {
        // Both histories have to be attached before the stages are created, since the clubs are
        // drawn from them. Each case attaches new entries in place of the previous ones.
        record(por_ids::cup)->set_history(history(por_ids::cup, c.cup_winner, c.runner_up));
        record(por_ids::top_division)->set_history(history(por_ids::top_division, c.champion, nullptr));
        POR_SUPER_CUP *super_cup = make<POR_SUPER_CUP>();
        // Drops reports from earlier cases, so that the check below sees only what this super cup
        // reports.
        clear_captured_reports();
        super_cup->create_first_stages(true);
        EXPECT_EQ(ids_of(super_cup->get_stage(0)), c.ids);
        // Short of two clubs it warns and is not played.
        EXPECT_EQ(get_captured_reports().empty(), !c.ids.empty());
        EXPECT_EQ(super_cup->get_stage(0) == nullptr, c.ids.empty());
    }
    // The settings do not depend on the clubs found, so a new super cup is read without creating
    // its stages.
    POR_SUPER_CUP *super_cup = make<POR_SUPER_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*super_cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    EXPECT_EQ(settings->get_round(0)->venue_code, 3);
    // One week before the leagues' first round on 25 August 2002.
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->match_date).get_value(), day(18, 8, 2002).get_value());
}
