/*
 * Tests the Welsh rules on a small database built afresh for each test: one continent, one nation
 * and two league records. Some tests bind the rule table or call a single set-up function and read
 * back what it wrote. Others make a league or cup object and compare its stage settings with fixed
 * values, or add clubs with divisions, last positions or grounds and let create_first_stages
 * choose the entrants. Clubs have to be added before create_first_stages, because the entrants are
 * picked from what the database then holds. Competitions made through the fixture are deleted
 * before the database goes.
 */
#include "../foundation/byte_stream.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/wal_cups.h"
#include "rules/wal_leagues.h"
#include "rules/wal_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The month is given as 1 to 12 and reduced by one, because set_date_and_time counts months from
// zero: at(28, 4, 2003, 1430) is 28 April 2003 at 14:30.
QV_DATE at(int32_t day_of_month, int32_t month, uint16_t year, int32_t time)
{
    QV_DATE value;
    value.set_date_and_time(time, day_of_month, month - 1, year, 0);
    return value;
}

// Wales with its league and the league below.
class WalesRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        wales = new NATION;
        wales->set_unique_id(wal_ids::nation);
        wales->three_letter_code = RAW_STRING("WAL");
        wales->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(wales);
        // Both records are created as COMP and filed under the ids the Welsh rules use, so
        // league() can find them again and the rules can resolve the league to relegate to.
        for (const int32_t id : {wal_ids::premier_league, wal_ids::lower_league}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(wales);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // Months count from zero here, so 6 makes this noon on 1 July 2002, in the year that
        // make() uses as its default season.
        QV_DATE now;
        now.set_date_and_time(1200, 1, 6, 2002, 0);
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // The competitions go first, while the teams and records they point to still exist. The
        // registrations are released as well, so a rule table registered by one test does not
        // reach the next.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        database.reset();
    }

    // The fixture owns the new competition: the pointer stays good until TearDown, and a test must
    // not delete it. The season is set before the caller sees the object, because dates in the
    // stage settings are worked out from it.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    // Answers null when the id is missing or its record is no COMP. Callers use the result
    // unchecked, so only the two ids filed in SetUp may be passed.
    COMP *league(int32_t id)
    {
        return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // Club and first team share one id. The team is entered twice, in the teams table and in its
    // club's own list, so that it can be reached from either side. The division set here is what
    // makes it a candidate for the cups.
    TEAM *add_club(int32_t id, COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(wales);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(id);
        team->set_division(division);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *wales = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

// Keeps the order of the stage's own list, which some tests compare place by place. If stage 0 is
// missing or is no cup stage the result is empty, so the caller's size check fails and nothing is
// read through a null pointer.
std::vector<TEAM *> entrants_of(ACTUAL_COMP &comp)
{
    std::vector<TEAM *> teams;
    auto *stage = dynamic_cast<CUP_STAGE *>(comp.get_stage(0));
    if (!stage)
        return teams;
    ARRAY<TEAM *, int16_t> list;
    stage->get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

} // namespace

TEST_F(WalesRules, BindingGivesWalesSettingsAndRuleSets)
{
    // The table has to be registered before the group binds, since binding looks the Welsh entry
    // points up among the registrations.
    DYNLIB::register_table(wal_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, wales, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0)->get_unique_id(), wal_ids::premier_league);
    EXPECT_EQ(settings->default_depth, 0);
    EXPECT_EQ(settings->depth, 0);
    // Kick-offs are written as hours times 100 plus minutes, so 1930 is 19:30. The Sunday value of
    // -1 is not a time of day at all.
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1430);
    EXPECT_EQ(settings->sunday_kick_off, -1);
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 9);
    ASSERT_EQ(reserves.definitions.get_count(), 2);
    EXPECT_EQ(reserves.definitions.get(0)->weekday, 3);
    EXPECT_EQ(reserves.definitions.get(1)->weekday, 7);
    EXPECT_EQ(reserves.definitions.get(1)->kick_off, 1200);
    // The cast proves the concrete class: the Welsh rule object has to be installed, not merely
    // some object of the base type.
    EXPECT_NE(dynamic_cast<WAL_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);
    EXPECT_EQ(settings->get_transfer_rules()->get_work_permit_rule_count(), 0);

    // The fixture rules are made by a separate call after binding, so their count and contents can
    // be checked only from here on.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *rules = settings->get_fixture_rules(0);
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(rules->get_rule_list(), nullptr);
    ASSERT_EQ(rules->get_rule_list()->get_count(), 1);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->kind, squad_rule_kinds::non_eu_in_match_squad);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->limit, 3);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->direction, -1);
    EXPECT_TRUE(rules->uses_squad_numbers());
    EXPECT_NE(rules->get_flags() & FIXTURE_RULES::no_trial_players, 0);
}

TEST_F(WalesRules, DisciplineBansLastLongerOutsideSetZero)
{
    // Set 0 expects 0 in both period fields. Sets 1 and 5 both expect 3, which shows that the
    // longer period does not belong to one index alone. The index is printed through int because a
    // uint8_t would come out as a character.
    for (const auto &[index, period] : {std::pair<uint8_t, uint8_t>{0, 0}, {1, 3}, {5, 3}}) {
        DISCIPLINE_RULES rules;
        wal_setup_discipline_rules(index, &rules);
        EXPECT_EQ(rules.get_booking_kind(), 0);
        EXPECT_EQ(rules.get_scheme(), 16);
        EXPECT_EQ(rules.get_first_dismissal_option(), 1);
        EXPECT_EQ(rules.get_dismissal_option(), 1);
        EXPECT_EQ(rules.get_scope_kind(), period) << int(index);
        EXPECT_EQ(rules.get_second_pair_second(), period) << int(index);
    }
}

TEST_F(WalesRules, TheSameFourCompetitionsAtEveryDepth)
{
    for (const uint8_t depth : {0, 1, 4}) {
        RULE_GROUP group(rule_group_kinds::nation, wales, europe);
        // Runs with three depths and a fresh group each time. The ids are compared as a vector, so
        // their order counts as well as their values.
        wal_setup_comps(&group, depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ids.push_back(group.get_comps().get(i)->get_unique_id());
            made.push_back(group.get_comps().get(i));
        }
        EXPECT_EQ(ids, (std::vector<int32_t>{130672, 130674, 130671, 130675})) << int(depth);
        // Each competition has just been put in made, which deletes it at TearDown. The group's
        // list is emptied before the group leaves scope, so that the pointers keep a single owner.
        group.get_comps().clear(false, true);
    }
}

TEST_F(WalesRules, TheLeagueIsExactlyEighteenAndTheOneBelowAtLeastTen)
{
    DIVISION_MIN_COUNTS counts;
    // The present teams are counted first and the Welsh function then writes its limits into the
    // same object. Entries are looked up by the competition's table index, not by its unique id.
    counts.count_division_teams(*database);
    wal_get_minimum_division_teams(0, &counts);
    const DIVISION_MIN_COUNT &top = counts.by_comp.get(league(wal_ids::premier_league)->get_index());
    EXPECT_EQ(top.minimum, 18);
    EXPECT_EQ(top.maximum, 18);
    const DIVISION_MIN_COUNT &below = counts.by_comp.get(league(wal_ids::lower_league)->get_index());
    EXPECT_EQ(below.minimum, 10);
    // A negative maximum stands for no upper limit: the lower league needs ten teams and may have
    // more, while the league above is held to 18 from both sides.
    EXPECT_LT(below.maximum, 0);
}

TEST_F(WalesRules, TheLeaguePlaysThirtyFourRoundsWithItsFixedDatesAndRelegatesTwo)
{
    WAL_PRM *premier = make<WAL_PRM>();
    // Starts at a value no stage can have, so the later check on 18 shows that the call really
    // filled it in.
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*premier, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 18);
    EXPECT_EQ(settings->meetings, 2);
    EXPECT_EQ(settings->relegation_places, 2);
    EXPECT_EQ(settings->substitution_rule, 2);
    ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
    const auto *down =
        dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(settings->get_fate_actions().get(0));
    ASSERT_NE(down, nullptr);
    ASSERT_NE(down->destination, nullptr);
    EXPECT_EQ(down->destination->get_unique_id(), wal_ids::lower_league);
    std::vector<uint32_t> dates;
    for (int32_t i = 0; i < settings->get_match_dates().get_count(); ++i)
        dates.push_back(settings->get_match_dates().get(i)->date.get_value());
    // Eighteen teams meeting twice need (18 - 1) * 2 = 34 rounds, one date for each.
    ASSERT_EQ(dates.size(), 34u);
    // Looks only for membership: these six dates must be somewhere in the list, at any index. The
    // kick-off is part of the value searched for, so the right day at another hour would not
    // match.
    for (const QV_DATE &fixed : {at(28, 4, 2003, 1430), at(28, 12, 2002, 2000), at(31, 10, 2002, 2000),
                                 at(13, 3, 2003, 2000), at(1, 11, 2002, 2000), at(14, 3, 2003, 2000)})
        EXPECT_NE(std::find(dates.begin(), dates.end(), fixed.get_value()), dates.end()) << fixed.get_value();
    // The league is the competition's only stage, so asking for stage 1 has to give no settings.
    count = -1;
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*premier, 1, count), nullptr);
}

TEST_F(WalesRules, TheCupHasSixRoundsOfFiftySixAndFourNew)
{
    WAL_CUP *cup = make<WAL_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 60);
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    // Fifty-six teams play 28 ties; the 28 winners and 4 new entrants make the 32 of the next
    // round, and from there the field halves down to the final. 56 + 4 is the count of 60 checked
    // above.
    const int16_t teams[] = {56, 32, 16, 8, 4, 2};
    const int16_t new_entrants[] = {56, 4, 0, 0, 0, 0};
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->team_count, teams[r]) << r;
        EXPECT_EQ(round->tie_count, teams[r] / 2) << r;
        EXPECT_EQ(round->new_entrants, new_entrants[r]) << r;
        EXPECT_EQ(round->first_match_rules, 3);
        EXPECT_EQ(round->substitution_rule, 2);
        // Round 5 is the final and alone has venue code 2; the rounds before it have 1.
        EXPECT_EQ(round->venue_code, r == 5 ? 2 : 1) << r;
        // Each draw comes before its round.
        EXPECT_LT(round->draw_date.get_value(), round->match_date.get_value()) << r;
    }
    // The semi-finals' losers carry the code the cup remembers them by.
    EXPECT_EQ(settings->get_round(4)->get_place_codes(1).current, 2);
}

TEST_F(WalesRules, LastSeasonsSemiFinalLosersEnterOnceAtTheEndAndAreThenForgotten)
{
    // There are 18 + 50 = 68 clubs for 60 places, so the cup has to choose: all 18 league clubs
    // are expected in, which leaves 42 places for the league below.
    std::vector<TEAM *> league_clubs;
    for (int32_t i = 0; i < 18; ++i)
        league_clubs.push_back(add_club(1000 + i, league(wal_ids::premier_league)));
    for (int32_t i = 0; i < 50; ++i)
        add_club(2000 + i, league(wal_ids::lower_league));

    // Saved and loaded with the cup: two league clubs, one of them twice.
    WAL_CUP *saved = make<WAL_CUP>();
    BYTE_STREAM stream;
    {
        // Through the file form, as a saved game brings them back.
        BYTE_STREAM list;
        // The layout that load_extra reads is a short count followed by that many team references.
        // The stream is then wound back, because writing leaves its position at the end.
        ASSERT_TRUE(list.write_short(3));
        for (TEAM *team : {league_clubs[3], league_clubs[7], league_clubs[3]})
            ASSERT_TRUE(DATABASE::write_team_reference(team, list, 0, false));
        list.seek(0);
        ASSERT_TRUE(saved->load_extra(list));
    }
    // The repeated club survives both loading and saving, so the list still holds three.
    // Duplicates are dropped only when the entrants are chosen.
    ASSERT_EQ(saved->get_semi_final_losers().get_count(), 3);
    ASSERT_TRUE(saved->save_extra(stream));
    stream.seek(0);
    WAL_CUP *cup = make<WAL_CUP>(2003);
    ASSERT_TRUE(cup->load_extra(stream));
    ASSERT_EQ(cup->get_semi_final_losers().get_count(), 3);

    cup->create_first_stages(true);
    const std::vector<TEAM *> entrants = entrants_of(*cup);
    ASSERT_EQ(entrants.size(), 60u);
    // Distinct, with the two losers last.
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 60u);
    // The two clubs stand in the order they first had in the list, 3 before 7, and take the last
    // two of the 60 places. Both are league clubs too, so they must be missing from their usual
    // places further up.
    EXPECT_EQ(entrants[58], league_clubs[3]);
    EXPECT_EQ(entrants[59], league_clubs[7]);
    for (TEAM *club : league_clubs)
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), club), 1);
    // Using the list also empties it; otherwise the same clubs would be carried into another
    // season.
    EXPECT_EQ(cup->get_semi_final_losers().get_count(), 0);

    // The season after, nobody is carried over.
    WAL_CUP *next = make<WAL_CUP>(2004);
    next->create_first_stages(true);
    const std::vector<TEAM *> later = entrants_of(*next);
    ASSERT_EQ(later.size(), 60u);
    EXPECT_EQ(std::set<TEAM *>(later.begin(), later.end()).size(), 60u);
}

TEST_F(WalesRules, ALossesListThatCannotBeReadFailsKeepingWhatWasRead)
{
    TEAM *club = add_club(1000, league(wal_ids::premier_league));
    const struct
    {
        const char *name;
        std::vector<uint8_t> bytes;
        bool ok;
        int32_t kept;
    } cases[] = {
        {"no count", {}, false, 0},
        {"half a count", {1}, false, 0},
        {"empty", {0, 0}, true, 0},
        {"count beyond the references", {0, 2}, false, 1},
    };
    for (const auto &c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        // A case that should keep a club also gets one real reference after its count bytes. With
        // {0, 2} the count promises more than that one, so reading fails at the second reference
        // while the first stays in the list.
        if (c.kept) {
            BYTE_STREAM one;
            ASSERT_TRUE(DATABASE::write_team_reference(club, one, 0, false));
            bytes.insert(bytes.end(), one.bytes.begin(), one.bytes.end());
        }
        BYTE_STREAM stream(1, bytes);
        WAL_CUP *cup = make<WAL_CUP>();
        EXPECT_EQ(cup->load_extra(stream), c.ok) << c.name;
        EXPECT_EQ(cup->get_semi_final_losers().get_count(), c.kept) << c.name;
    }
}

TEST_F(WalesRules, TheLeagueCupPutsEasternGroundsFirstAndLastSeasonsTopNineBehind)
{
    // Club i's ground lies at i; the clubs 0 to 3 have no place last season, 4 to 12
    // finished first to ninth, 13 to 16 tenth and below; club 17 has no ground.
    std::vector<TEAM *> clubs;
    for (int32_t i = 0; i < 18; ++i) {
        TEAM *team = add_club(1000 + i, league(wal_ids::premier_league));
        if (i < 17) {
            auto *city = new CITY;
            city->set_unique_id(300 + i);
            city->location_x = static_cast<float>(i);
            database->get_table(table_ids::cities)->add_record(city);
            auto *ground = new STADIUM;
            ground->set_unique_id(400 + i);
            ground->set_city(city);
            database->get_table(table_ids::stadiums)->add_record(ground);
            team->set_stadium(ground);
        }
        // Clubs 4 to 16 get position i - 3: club 4 was first, club 12 ninth and club 16
        // thirteenth. Zero stands for no position last season, given to clubs 0 to 3 and 17.
        team->set_last_position(static_cast<uint8_t>(i < 4 ? 0 : i < 17 ? i - 3 : 0));
        clubs.push_back(team);
    }
    WAL_LEAGUE_CUP *cup = make<WAL_LEAGUE_CUP>();
    cup->create_first_stages(true);
    const std::vector<TEAM *> entrants = entrants_of(*cup);
    // The nine clubs outside last season's top nine come first, from the largest x to the
    // smallest, with club 17 behind them because it has no ground. The top nine follow, again from
    // the largest x, 12, to the smallest, 4.
    const std::vector<int32_t> expected = {16, 15, 14, 13, 3, 2, 1, 0, 17, 12, 11, 10, 9, 8, 7, 6, 5, 4};
    ASSERT_EQ(entrants.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(entrants[i], clubs[expected[i]]) << i;

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 18);
    // Four clubs play the preliminary round; its two winners and 14 new entrants make 16, which
    // takes four more rounds: 16, 8, 4 and 2 teams.
    ASSERT_EQ(settings->get_rounds().get_count(), 5);
    const CUP_ROUND *preliminary = settings->get_round(0);
    EXPECT_EQ(preliminary->new_entrants, 4);
    EXPECT_EQ(preliminary->legs, 2);
    EXPECT_EQ(preliminary->second_match_rules, 15);
    // Drawn on the Thursday before the first leg.
    EXPECT_EQ(preliminary->draw_date.get_value(), at(8, 8, 2002, 2000).get_value());
    // Only the day is compared: both dates are cut to a QV_SHORT_DATE, which is why the expected
    // one can be built with time 0.
    EXPECT_EQ(QV_SHORT_DATE(preliminary->match_date).get_value(),
              QV_SHORT_DATE(at(13, 8, 2002, 0)).get_value());
    EXPECT_EQ(settings->get_round(1)->new_entrants, 14);
    const CUP_ROUND *final = settings->get_round(4);
    EXPECT_EQ(final->legs, 1);
    EXPECT_EQ(final->first_match_rules, 3);
    EXPECT_EQ(final->venue_code, 2);
    EXPECT_EQ(QV_SHORT_DATE(final->match_date).get_value(), QV_SHORT_DATE(at(26, 1, 2003, 0)).get_value());
}

TEST_F(WalesRules, ThePremierCupGroupsTakeSecondToEighthAndFillFromTheLeagueBelow)
{
    std::vector<TEAM *> clubs;
    // Club i finished in place i + 1, so clubs[0] is the champion and clubs[1] to clubs[7] are
    // second to eighth.
    for (int32_t i = 0; i < 10; ++i) {
        TEAM *team = add_club(1000 + i, league(wal_ids::premier_league));
        team->set_last_division(league(wal_ids::premier_league));
        team->set_last_position(static_cast<uint8_t>(i + 1));
        clubs.push_back(team);
    }
    std::vector<TEAM *> below;
    for (int32_t i = 0; i < 5; ++i)
        below.push_back(add_club(2000 + i, league(wal_ids::lower_league)));
    WAL_PRM_CUP *cup = make<WAL_PRM_CUP>();
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    ARRAY<TEAM *, int16_t> list;
    cup->get_stage(0)->get_teams(list);
    std::vector<TEAM *> entrants;
    for (int32_t i = 0; i < list.get_count(); ++i)
        entrants.push_back(list.get(i));
    ASSERT_EQ(entrants.size(), 8u);
    // Without a running Welsh Cup its winner is simply left out; the champion waits for
    // the knock-out.
    EXPECT_EQ(std::count(entrants.begin(), entrants.end(), clubs[0]), 0);
    for (int32_t i = 1; i < 8; ++i)
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), clubs[i]), 1) << i;
    // Second to eighth gives seven clubs for eight places, so exactly one has to come from the
    // league below. Which of the five it is stays open.
    EXPECT_EQ(
        std::count_if(entrants.begin(), entrants.end(),
                      [&](TEAM *team) { return std::find(below.begin(), below.end(), team) != below.end(); }),
        1);

    int16_t count = -1;
    auto groups = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->group_count, 2);
    EXPECT_EQ(groups->naming_kind, 1);
    EXPECT_EQ(groups->draw_kind, 10);
    ASSERT_EQ(groups->get_group_settings_count(), 2);
    for (int32_t g = 0; g < 2; ++g) {
        const LEAGUE_SETTINGS *group = groups->get_group_settings(g);
        ASSERT_NE(group, nullptr);
        // Four teams meeting twice need 3 * 2 = 6 dates. Two go through from each group, so the
        // groups supply four of the eight in the knock-out.
        EXPECT_EQ(group->team_count, 4);
        EXPECT_EQ(group->promotion_places, 2);
        EXPECT_EQ(group->get_match_dates().get_count(), 6);
    }
    count = -1;
    auto knock_out = settings_of<CUP_SETTINGS>(*cup, 1, count);
    ASSERT_NE(knock_out, nullptr);
    EXPECT_EQ(count, 8);
    ASSERT_EQ(knock_out->get_rounds().get_count(), 3);
    EXPECT_EQ(knock_out->get_round(0)->new_entrants, 8);
    EXPECT_EQ(knock_out->get_round(0)->draw_flags, 68);
    EXPECT_EQ(knock_out->get_round(2)->venue_code, 2);
    count = -1;
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 2, count), nullptr);
}

TEST_F(WalesRules, OnlyTheSemiFinalsLosersAreRememberedWhenTheyGoOut)
{
    TEAM *semi = add_club(1000, league(wal_ids::premier_league));
    TEAM *quarter = add_club(1001, league(wal_ids::premier_league));
    TEAM *unlisted = add_club(1002, league(wal_ids::premier_league));
    WAL_CUP *cup = make<WAL_CUP>();
    // Only two of the three teams are entered, so the third has no statistics in the cup when it
    // is reported out.
    ARRAY<TEAM *, int16_t> entered;
    entered.add(semi);
    entered.add(quarter);
    cup->setup_team_stats(&entered, -1, 0, 0);
    COMP_STATS *stats = cup->get_comp_stats_for(semi);
    ASSERT_NE(stats, nullptr);
    // Position 2 is the code the Welsh Cup gives the losers of its semi-finals; 3 is any other
    // code. The positions are set by hand so that no match needs playing.
    stats->get_team_stats(semi, false)->positions[position_kinds::current] = 2;
    stats->get_team_stats(quarter, false)->positions[position_kinds::current] = 3;

    for (TEAM *team : {semi, quarter, unlisted})
        cup->on_team_out(team);
    ASSERT_EQ(cup->get_semi_final_losers().get_count(), 1);
    EXPECT_EQ(cup->get_semi_final_losers().get(0), semi);
}

TEST_F(WalesRules, ThePremierCupKnockOutSkipsInvitedPlacesNamingNoClubAndIsAddedOnce)
{
    for (int32_t i = 0; i < 10; ++i) {
        TEAM *team = add_club(1000 + i, league(wal_ids::premier_league));
        team->set_last_division(league(wal_ids::premier_league));
        team->set_last_position(static_cast<uint8_t>(i + 1));
    }
    std::vector<TEAM *> below;
    for (int32_t i = 0; i < 10; ++i)
        below.push_back(add_club(2000 + i, league(wal_ids::lower_league)));
    // Place 625 holds a national side, 724 nothing, 741 a club's first team.
    DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    // The knock-out reads its invited clubs from fixed indices of the teams table, so the records
    // are put at exact places with set_record instead of being added at the end.
    ASSERT_TRUE(teams->set_record(nullptr, 741, true));
    auto *national = new TEAM(TEAM_BASE::first_team, wales, 1);
    national->set_national(true);
    national->set_unique_id(5000);
    ASSERT_TRUE(teams->set_record(national, 625, true));
    auto *club = new CLUB;
    club->set_nation(wales);
    club->set_unique_id(6000);
    database->get_table(table_ids::clubs)->add_record(club);
    // This team gets no division, so it cannot enter as a league club: finding it in the knock-out
    // shows that it came from its place in the table.
    auto *invited = new TEAM(TEAM_BASE::first_team, club, 1);
    invited->set_unique_id(6000);
    club->get_teams().add(invited);
    ASSERT_TRUE(teams->set_record(invited, 741, true));

    WAL_PRM_CUP *cup = make<WAL_PRM_CUP>();
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    // The group stage is reported finished without a match being played; the report alone makes
    // the cup build the knock-out.
    cup->on_stage_finished(cup->get_stage(0));
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    ARRAY<TEAM *, int16_t> list;
    cup->get_stage(1)->get_teams(list);
    std::vector<TEAM *> knock_out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        knock_out.push_back(list.get(i));
    // The places that name no club must not leave gaps: the field is still eight different teams.
    ASSERT_EQ(knock_out.size(), 8u);
    EXPECT_EQ(std::set<TEAM *>(knock_out.begin(), knock_out.end()).size(), 8u);
    EXPECT_EQ(std::count(knock_out.begin(), knock_out.end(), invited), 1);
    EXPECT_EQ(std::count(knock_out.begin(), knock_out.end(), national), 0);

    // A second report, once the knock-out exists, adds nothing.
    cup->on_stage_finished(cup->get_stage(0));
    EXPECT_EQ(cup->get_stage_list_count(), 2);
}
