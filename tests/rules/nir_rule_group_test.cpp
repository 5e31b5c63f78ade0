/*
 * Runs the nir rule group against a small in-memory database and checks the settings, stages and
 * team lists it produces. The fixture builds the continent, nation, unplayed division and stage
 * names anew for each test, and tests add competitions and clubs through its helpers. Settings
 * tests ask a competition for one stage's settings by index, without building a stage. Running
 * tests list the divisions in the database, add clubs, create the first stages, fill the table
 * rows by hand and report the stage as finished. That order matters: the stages take their teams
 * from what the database holds at that moment.
 */
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/nir_cups.h"
#include "rules/nir_leagues.h"
#include "rules/nir_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Months are given as 1 to 12 and lowered by one, because set_date counts them from zero: day(1,
// 6, 2002) passes 5 and means 1 June 2002.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// Year, month (1-12), day and weekday (1 Sunday) of a date, for comparing.
struct DAY
{
    int32_t year, month, day, weekday;
    // The weekday takes part in the comparison, so an expected DAY whose weekday does not fit its
    // date fails even when day, month and year agree.
    bool operator==(const DAY &) const = default;
};

DAY day_of(const QV_SHORT_DATE &date)
{
    // Adds back the one that day() takes off the month, so expected values can be written with
    // ordinary month numbers.
    return {date.get_year(), date.get_month() + 1, date.get_day_of_month(), date.get_day_of_week()};
}

// Lets a failed check print a readable date such as 10/8/2002 (7). The test library finds it
// because it lives in the same namespace as DAY.
std::ostream &operator<<(std::ostream &out, const DAY &d)
{
    return out << d.day << "/" << d.month << "/" << d.year << " (" << d.weekday << ")";
}

// Copies the match dates out and orders them, so that front() is the first round and back() the
// last whatever order the settings keep them in.
std::vector<QV_DATE> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<QV_DATE> dates;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        dates.push_back(settings.get_match_dates().get(i)->date);
    // Compares the numeric values of the dates, so earlier dates come first.
    std::sort(dates.begin(), dates.end(),
              [](const QV_DATE &a, const QV_DATE &b) { return a.get_value() < b.get_value(); });
    return dates;
}

// Weekdays count from 1 for Sunday, which makes Saturday 7, the same numbering get_day_of_week
// answers with.
constexpr int32_t saturday = 7;

// Ends a table in list order, the last team first; answers its state.
int8_t finish_in_order(LEAGUE_STAGE *table, const std::vector<TEAM *> &teams)
{
    // Points rise with the place in the list: four teams get 0, 6, 12 and 18, so teams[3] wins the
    // table, teams[2] is runner-up and teams[1] is second-last. The gaps leave no ties to settle.
    for (int32_t i = 0; i < static_cast<int32_t>(teams.size()); ++i) {
        // The row must already exist, so the first stages have to be created, with these teams in
        // the division, before a table is finished this way.
        LEAGUE_TEAM *row = table->find_table_row(teams[i]);
        // Forty matches is more than the 30 and 36 rounds the 2003 leagues are expected to have,
        // and callers then require the answer 2 for a finished table.
        row->overall.played = 40;
        row->overall.results = 40;
        row->overall.won = static_cast<int16_t>(2 * i);
        row->overall.points = static_cast<int16_t>(6 * i);
    }
    // The end of the first rounds is reported once before the table counts as done.
    table->get_state(true);
    // This second call gives the state that counts; the answer of the first one is dropped on
    // purpose.
    return table->get_state(false);
}

// Compares pointers, so it finds the very same TEAM object and not another one with equal values.
bool holds(const std::vector<TEAM *> &teams, const TEAM *team)
{
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// Northern Ireland with its three divisions and the play-off's stage names.
class NorthernIrelandRules : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first, since the records below are added to this database's tables. A new
        // one for each test keeps clubs and competitions from leaking between tests.
        database.emplace();
        // Records added to a table are left to the database; TearDown deletes only what is held in
        // made.
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(nir_ids::nation);
        nation->three_letter_code = RAW_STRING("NIR");
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        // A plain COMP without rules of its own. Tests fetch it by id 130025 and use it as the
        // division of clubs that play in neither of the two leagues.
        for (const int32_t id : {nir_ids::unplayed_division}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(nation);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // The names share one text, so only the id tells rounds apart. The cup tests rely on 18
        // for the semi-finals and 20 for the final.
        for (const int32_t id : {17, 18, 20, 21, 108, 109})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // Puts today before the first league dates expected for 2002, which begin in August. It
        // needs the database, so it cannot move ahead of emplace().
        set_today(day(1, 6, 2002));
    }

    // The order matters: competitions in made point to the nation, which is a database record, so
    // they are deleted while the database still exists. It goes last.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        // Takes back the rule table that some tests register, so the next test starts without it.
        // It also runs after tests that registered nothing.
        DYNLIB::release_registrations();
        database.reset();
    }

    // The database keeps its current date as a QV_DATE, so the short date is converted first.
    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // Kept for the test's end; with the database when the builders must find it.
    template <class T> T *make(uint16_t season = 2002, bool listed = false)
    {
        // The season decides the format: the same class answers with other stages, team counts and
        // rounds for 2002 than for 2003. It is set before the competition is listed or handed to a
        // test.
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_nation(nation);
        // A competition goes to one holder only. Putting a listed one in made as well would have
        // TearDown delete a record the database still refers to.
        if (listed)
            database->get_table(table_ids::competitions)->add_record(comp);
        else
            made.push_back(comp);
        return comp;
    }

    // A club and its first team in the division.
    TEAM *add_club(int32_t club_id, int32_t team_id, COMP *division)
    {
        // Belonging to a division is recorded on the team alone; nothing is added to the division
        // itself. Club and team ids are given separately and must not repeat within a test.
        auto *club = new CLUB;
        club->set_nation(nation);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(club_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(team_id);
        team->set_division(division);
        database->get_table(table_ids::teams)->add_record(team);
        // The team already knows its club from the constructor; this adds the other direction, so
        // the club also lists the team.
        club->get_teams().add(team);
        return team;
    }

    // Optional so that TearDown can choose the moment of its destruction instead of leaving it to
    // the order of the members.
    std::optional<DATABASE> database;
    // Europe and nation point at records in the database and are not deleted here; they must not
    // be used after it is reset.
    CONTINENT *europe = nullptr;
    NATION *nation = nullptr;
    // Owns the competitions that are not listed in the database; TearDown deletes them.
    std::vector<ACTUAL_COMP *> made;
};

} // namespace

TEST_F(NorthernIrelandRules, BindingGivesTheSettingsWithoutRuleSetsAndBarsSundays)
{
    // Registering the table must precede bind_entry_points, which looks for the rules among the
    // registered tables. TearDown releases it again.
    DYNLIB::register_table(nir_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    ASSERT_TRUE(group.bind_entry_points());
    // The fixture gives the nation the code "NIR"; the group's own code is expected in lower case.
    EXPECT_STREQ(group.get_code().get_text(), "nir");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    EXPECT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    // Kick-offs are clock times written as hours and minutes in one number, so 1930 is half past
    // seven in the evening. The -1 for Sunday goes with the Sunday bar checked below.
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);
    // No rule sets come through the group, although the setup functions for them do fill a rule
    // object when called directly, as the next test shows.
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    EXPECT_EQ(settings->get_discipline_rules_count(), 0);
    // Every Sunday of a season, and no Saturday, is barred.
    for (int32_t offset = 0; offset < 14; ++offset) {
        // 3 August 2002 is a Saturday, so fourteen days cover each weekday twice. Offsets 1 and 8,
        // 4 and 11 August, are the Sundays that must be refused.
        const QV_SHORT_DATE date = day(3, 8, 2002).add_days(static_cast<int16_t>(offset));
        EXPECT_EQ(settings->is_fixture_date_allowed(date), date.get_day_of_week() != 1) << offset;
    }
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 33);
    ASSERT_EQ(reserves.definitions.get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.definitions.get(i);
        // The definitions come in a fixed order with kinds 1 and 2. The match counts fit a double
        // round: 20 teams give 2 x 19 = 38 and 12 teams give 2 x 11 = 22.
        EXPECT_EQ(info->kind, i + 1);
        EXPECT_EQ(info->weekday, saturday);
        EXPECT_EQ(info->kick_off, 1200);
        EXPECT_EQ(info->matches_per_team, i == 0 ? 38 : 22);
        EXPECT_EQ(info->teams_per_league, i == 0 ? 20 : 12);
    }
    // The cast tests the concrete class, so a general set of transfer rules in its place would
    // fail here.
    EXPECT_NE(dynamic_cast<NIR_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);
    EXPECT_EQ(settings->get_transfer_rules()->get_work_permit_rule_count(), 4);
}

TEST_F(NorthernIrelandRules, RuleSetsAskedForDirectlyTakeTheirValues)
{
    // The two objects are filled from different set numbers, and only set 0 carries option 1.
    // Comparing both shows that the number passed in makes the difference.
    FIXTURE_RULES zero(0);
    FIXTURE_RULES other(1);
    nir_setup_fixture_rules(0, &zero);
    nir_setup_fixture_rules(1, &other);
    ASSERT_NE(zero.get_rule_list(), nullptr);
    ASSERT_NE(other.get_rule_list(), nullptr);
    EXPECT_EQ(zero.get_rule_list()->get_options(), 1);
    EXPECT_EQ(other.get_rule_list()->get_options(), 0);
    // Nothing is checked afterwards: the call passes simply by returning when it is given no rule
    // object.
    nir_setup_fixture_rules(0, nullptr);

    DISCIPLINE_RULES discipline;
    // Works on a bare object, without a bound group or a registered table.
    nir_setup_discipline_rules(5, &discipline);
    EXPECT_EQ(discipline.get_scheme(), 9);
    EXPECT_EQ(discipline.get_second_pair_first(), 4);
    EXPECT_EQ(discipline.get_second_pair_second(), 3);
    EXPECT_EQ(discipline.get_scope_kind(), 3);
    EXPECT_EQ(discipline.get_first_dismissal_option(), 1);
}

TEST_F(NorthernIrelandRules, SixCompetitionsAtAnyDepth)
{
    // The order is part of the check, as whole vectors are compared. 130025, the unplayed
    // division, is absent: the group does not build it, which is why the fixture adds it.
    const std::vector<int32_t> expected = {130023, 130024, 130026, 130027, 414225, 130028};
    for (const uint8_t depth : {0, 1, 5}) {
        RULE_GROUP group(rule_group_kinds::nation, nation, europe);
        nir_setup_comps(&group, depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *comp = group.get_comps().get(i);
            ids.push_back(comp->get_unique_id());
            // From here TearDown deletes the competition, whatever the outcome of the check below.
            made.push_back(comp);
        }
        // The depth is widened to int because a uint8_t would be printed as a character.
        EXPECT_EQ(ids, expected) << int(depth);
        // The competitions now belong to made, so the group's list is emptied before the group
        // goes out of scope at the end of the round.
        group.get_comps().clear(false, true);
    }
}

TEST_F(NorthernIrelandRules, LeagueStagesByFormatTheirCountsRoundsAndDates)
{
    // The group's settings bar Sundays.
    DYNLIB::register_table(nir_rule_table);
    // Declared before the cases because each competition is given its address and asks it which
    // dates are allowed.
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    ASSERT_TRUE(group.bind_entry_points());
    const struct
    {
        const char *name;
        ACTUAL_COMP *comp;
        // Index of the stage asked for. In 2002 the premier division has its table at 0 and the
        // two sixes at 1 and 2.
        int8_t stage;
        int16_t teams;
        // Number of match dates, which follows from teams and meetings. Twelve teams meeting three
        // times give 3 x 11 = 33, a six playing once gives 5, sixteen teams twice give 2 x 15 =
        // 30, and eight and ten teams four times give 28 and 36.
        int32_t rounds;
        uint8_t promotion_places;
        // The first date must match exactly, weekday included, while the last is an upper limit
        // that the final round may fall short of.
        DAY first, last;
    } cases[] = {
        // The full table of 2002 ends before the sixes begin.
        {"premier 2002", make<NIR_PREM>(2002), 0, 12, 33, 0, {2002, 8, 10, saturday}, {2003, 3, 29, saturday}},
        {"top six", make<NIR_PREM>(2002), 1, 6, 5, 0, {2003, 4, 5, saturday}, {2003, 5, 3, saturday}},
        {"bottom six", make<NIR_PREM>(2002), 2, 6, 5, 0, {2003, 4, 5, saturday}, {2003, 5, 3, saturday}},
        {"premier 2003", make<NIR_PREM>(2003), 0, 16, 30, 0, {2003, 8, 23, saturday}, {2004, 5, 1, saturday}},
        {"first 2002", make<NIR_FIRST>(2002), 0, 8, 28, 4, {2002, 9, 28, saturday}, {2003, 4, 19, saturday}},
        {"first 2003", make<NIR_FIRST>(2003), 0, 10, 36, 1, {2003, 8, 9, saturday}, {2004, 4, 28, 4}},
    };
    for (const auto &c : cases) {
        // Comes before the settings are asked for, since the dates are laid out under the group's
        // Sunday bar.
        c.comp->set_rule_group(&group);
        // A count of -1 asks for the format's own number of teams, which comes back in the same
        // variable. It must be reset before each request, because other values are taken as given.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.comp, c.stage, count);
        ASSERT_NE(settings, nullptr) << c.name;
        EXPECT_EQ(count, c.teams) << c.name;
        EXPECT_EQ(settings->team_count, c.teams) << c.name;
        EXPECT_EQ(settings->promotion_places, c.promotion_places) << c.name;
        EXPECT_EQ(settings->substitution_rule, 2) << c.name;
        const std::vector<QV_DATE> dates = sorted_dates(*settings);
        ASSERT_EQ(static_cast<int32_t>(dates.size()), c.rounds) << c.name;
        EXPECT_EQ(day_of(dates.front()), c.first) << c.name;
        // The last round falls no later than the season's last.
        const DAY last = day_of(dates.back());
        // Packs a date into one number that sorts by time: 29 March 2003 becomes 20030329. The
        // weekday of the limit plays no part here.
        EXPECT_LE(last.year * 10000 + last.month * 100 + last.day, c.last.year * 10000 + c.last.month * 100 + c.last.day)
            << c.name << " " << last;
        for (const QV_DATE &date : dates)
            EXPECT_NE(date.get_day_of_week(), 1) << c.name << " " << day_of(date);

        // The count given is kept.
        count = 14;
        // Fourteen differs from the own count of each format above (12, 6, 16, 8 and 10), so
        // getting it back proves the given value was kept and not replaced.
        settings = settings_of<LEAGUE_SETTINGS>(*c.comp, c.stage, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 14) << c.name;
        EXPECT_EQ(settings->team_count, 14) << c.name;
    }
}

TEST_F(NorthernIrelandRules, The2002TableCountsTheSixesAndOnlyTheFullSeasonHasThem)
{
    NIR_PREM *first_format = make<NIR_PREM>(2002);
    // The variable is overwritten by each request, hence the reset to -1 before the next one
    // throughout these tests.
    int16_t count = -1;
    auto full = settings_of<LEAGUE_SETTINGS>(*first_format, 0, count);
    ASSERT_NE(full, nullptr);
    // Three meetings of twelve teams make 33 matches, yet matches_per_team is 38: the five matches
    // of the later six are counted in.
    EXPECT_EQ(full->meetings, 3);
    EXPECT_EQ(full->matches_per_team, 38);
    EXPECT_EQ(full->lower_playoff_places, 1);
    EXPECT_EQ(full->relegation_places, 0);
    EXPECT_EQ(full->first_phase, 1);
    ASSERT_EQ(full->get_fate_actions().get_count(), 4);
    count = -1;
    auto top = settings_of<LEAGUE_SETTINGS>(*first_format, 1, count);
    ASSERT_NE(top, nullptr);
    // The six is tied to stage 0, the full table it grew out of.
    EXPECT_EQ(top->linked_stage_mode, 1);
    EXPECT_EQ(top->linked_stage_index, 0);
    count = -1;
    // Null settings mean there is no such stage: in 2002 the table, the two sixes and the play-off
    // take up 0 to 3.
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*first_format, 4, count), nullptr);

    NIR_PREM *later = make<NIR_PREM>(2003);
    // No league settings but at 0: the play-off, numbered by its place, follows at 1.
    for (const int8_t stage : {2, 4}) {
        count = -1;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*later, stage, count), nullptr) << int(stage);
    }
    // Index 1 is where the 2003 play-off stands; index 3, its place in the 2002 format, still
    // answers with cup settings.
    for (const int8_t stage : {1, 3}) {
        count = -1;
        EXPECT_NE(settings_of<CUP_SETTINGS>(*later, stage, count), nullptr) << int(stage);
    }
    count = -1;
    // In the first division the play-off belongs to the 2003 format only: stage 1 has no settings
    // in 2002 and cup settings a year later.
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*make<NIR_FIRST>(2002), 1, count), nullptr);
    count = -1;
    EXPECT_NE(settings_of<CUP_SETTINGS>(*make<NIR_FIRST>(2003), 1, count), nullptr);
    // Making a competition and asking for its settings builds nothing; stages appear once
    // create_first_stages runs.
    EXPECT_EQ(make<NIR_FIRST>(2002)->get_stage_list_count(), 0);
}

TEST_F(NorthernIrelandRules, ThePlayOffIsDrawnOnTuesdayAndPlayedOverTwoLegs)
{
    for (ACTUAL_COMP *comp : std::initializer_list<ACTUAL_COMP *>{make<NIR_PREM>(2002), make<NIR_FIRST>(2003)}) {
        // The play-off comes after the table and both sixes in the 2002 premier division, so it
        // has index 3. In the first division of 2003 it follows the table directly, at 1.
        const int8_t stage = comp->get_unique_id() == nir_ids::premier_division ? 3 : 1;
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*comp, stage, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(settings->get_rounds().get_count(), 1);
        const CUP_ROUND *round = settings->get_rounds().get(0);
        // A season carries the year it starts in, and the play-off is held the next spring: season
        // 2002 plays in 2003.
        const uint16_t year = comp->get_season_year() + 1;
        // The draw is the Tuesday four days before the first leg: 29 April and 3 May 2003, or 27
        // April and 1 May 2004. The extra parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        EXPECT_EQ(day_of(round->draw_date), (DAY{year, 4, year == 2003 ? 29 : 27, 3}));
        EXPECT_EQ(day_of(round->match_date), (DAY{year, 5, year == 2003 ? 3 : 1, saturday}));
        EXPECT_EQ(round->legs, 2);
        // With the first leg on Saturday 3 May 2003, four days later puts the second on Wednesday
        // 7 May.
        EXPECT_EQ(round->days_between_legs, 4);
        EXPECT_EQ(round->second_leg_kick_off, 2000);
        EXPECT_EQ(round->second_match_rules, 7);
        // Both clubs enter in the one round there is, which agrees with the count of 2 above.
        EXPECT_EQ(round->new_entrants, 2);
        EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
        // The other league's club is coded 1 when it wins, 2 when it loses.
        const auto &sides = settings->get_fate_overrides();
        ASSERT_EQ(sides.get_count(), 2);
        for (int32_t side = 0; side < 2; ++side) {
            const CUP_FATE_OVERRIDE *codes = sides.get(side);
            EXPECT_EQ(codes->round_index, 0);
            EXPECT_EQ(codes->side, side);
            // All three codes of a side are equal: 1 for side 0 and 2 for side 1.
            EXPECT_EQ(codes->current, side + 1);
            EXPECT_EQ(codes->worst, side + 1);
            EXPECT_EQ(codes->best, side + 1);
        }
    }
}

TEST_F(NorthernIrelandRules, TheSixListedClubsComeFirstAndNothingElseMoves)
{
    // find_by_id answers with a general record, so it is cast to the type add_club needs.
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    // The ids are those of the clubs, not the teams: the teams get 500 to 505, so a match on team
    // ids would find nothing.
    const int32_t listed[] = {130159, 130171, 130173, 130174, 130175, 130176};
    std::vector<TEAM *> all_listed;
    for (int32_t i = 0; i < 6; ++i)
        all_listed.push_back(add_club(listed[i], 500 + i, pool));
    std::vector<TEAM *> others;
    for (int32_t i = 0; i < 10; ++i)
        others.push_back(add_club(2000 + i, 600 + i, pool));
    NIR_FIRST *first = make<NIR_FIRST>(2002);
    // Copies the list into the array type that check_team_list rearranges in place, then copies
    // the result back. The input stays as it was and can be compared with the outcome.
    auto run = [first](const std::vector<TEAM *> &list) {
        ARRAY<TEAM *, int16_t> teams;
        for (TEAM *team : list)
            teams.add(team);
        first->check_team_list(teams);
        std::vector<TEAM *> out;
        for (int32_t i = 0; i < teams.get_count(); ++i)
            out.push_back(teams.get(i));
        return out;
    };

    // Already first: unchanged.
    std::vector<TEAM *> in_place = all_listed;
    // Six listed clubs followed by four others make ten, the size of list used in the next case
    // too.
    in_place.insert(in_place.end(), others.begin(), others.begin() + 4);
    EXPECT_EQ(run(in_place), in_place);

    // Two of them at places 1 and 9 (counted from 1): places 2 and 9 exchange.
    std::vector<TEAM *> two = {all_listed[0], others[0], others[1], others[2], others[3],
                               others[4], others[5], others[6], all_listed[1], others[7]};
    std::vector<TEAM *> expected = two;
    // Index 0 is already right, so the listed club at index 8 takes index 1 and the club it
    // displaces goes to index 8. Nobody else moves, unlike an insertion, which would shift
    // everyone between.
    std::swap(expected[1], expected[8]);
    EXPECT_EQ(run(two), expected);

    // All six spread out come to the front, the others keeping their order behind.
    std::vector<TEAM *> spread = {others[0], all_listed[0], others[1], others[2], all_listed[1], others[3],
                                  all_listed[2], others[4], all_listed[3], all_listed[4], others[5], all_listed[5]};
    const std::vector<TEAM *> moved = run(spread);
    // Looks at the first six places alone and accepts the listed clubs there in whatever order.
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_NE(std::find(all_listed.begin(), all_listed.end(), moved[i]), all_listed.end()) << i;
}

TEST_F(NorthernIrelandRules, TeamCountsGrowOnlyAtTheEndOf2002)
{
    // These changes lead to the 2003 sizes. The premier division goes from 12 to 12 + 4 = 16. The
    // first loses its four promoted clubs and gains six: 8 - 4 + 6 = 10.
    EXPECT_EQ(make<NIR_PREM>(2002)->get_team_count_change(), 4);
    EXPECT_EQ(make<NIR_FIRST>(2002)->get_team_count_change(), 6);
    EXPECT_EQ(make<NIR_PREM>(2003)->get_team_count_change(), 0);
    EXPECT_EQ(make<NIR_FIRST>(2003)->get_team_count_change(), 0);
}

TEST_F(NorthernIrelandRules, ThePlayOffWaitsForBothTablesAndIsBuiltOnce)
{
    // Both divisions are listed in the database, because each has to find the other's table when
    // its own ends.
    NIR_PREM *premier = make<NIR_PREM>(2003, true);
    NIR_FIRST *first = make<NIR_FIRST>(2003, true);
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    for (int32_t i = 0; i < 4; ++i) {
        top.push_back(add_club(3000 + i, 3100 + i, premier));
        lower.push_back(add_club(4000 + i, 4100 + i, first));
    }
    // The clubs are in place by now; the tables get their rows from the teams whose division this
    // is.
    premier->create_first_stages(true);
    first->create_first_stages(true);
    auto *top_table = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
    auto *lower_table = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0));
    ASSERT_TRUE(top_table && lower_table);
    // Each table ends in id order, the highest first.
    auto finish = [](LEAGUE_STAGE *table, const std::vector<TEAM *> &teams) {
        for (int32_t i = 0; i < static_cast<int32_t>(teams.size()); ++i) {
            LEAGUE_TEAM *row = table->find_table_row(teams[i]);
            // Same filling as in finish_in_order: 0, 6, 12 and 18 points in list order, so the
            // last club of each list is champion.
            row->overall.played = 40;
            row->overall.results = 40;
            row->overall.won = static_cast<int16_t>(2 * i);
            row->overall.points = static_cast<int16_t>(6 * i);
        }
        // The end of the first rounds is reported once before the table counts as done.
        table->get_state(true);
        return table->get_state(false);
    };

    // The premier division ends first: nothing yet.
    ASSERT_EQ(finish(top_table, top), 2);
    premier->on_stage_finished(top_table);
    // Just the league table itself; the play-off needs a club from the other division, whose table
    // is still open.
    EXPECT_EQ(premier->get_stage_list_count(), 1);

    // The first division's end builds it: its play-off club drawn against the premier
    // division's second-last.
    ASSERT_EQ(finish(lower_table, lower), 2);
    first->on_stage_finished(lower_table);
    ASSERT_EQ(premier->get_stage_list_count(), 2);
    STAGE *playoff = premier->get_stage(1);
    ASSERT_NE(dynamic_cast<CUP_STAGE *>(playoff), nullptr);
    // The index is the stage's place in the list, not the 3 it has in the 2002 format.
    EXPECT_EQ(playoff->get_index(), 1);
    ARRAY<TEAM *, int16_t> drawn;
    playoff->get_teams(drawn);
    ASSERT_EQ(drawn.get_count(), 2);
    // The first division's runner-up, drawn first, and the second-last of four.
    EXPECT_EQ(drawn.get(0), lower[2]);
    EXPECT_EQ(drawn.get(1), top[1]);
    const int32_t premier_stages = premier->get_stage_list_count();
    const int32_t first_stages = first->get_stage_list_count();
    // The first division has a second stage as well, although the play-off was looked up in the
    // premier division: one event adds an entry to both lists.
    EXPECT_EQ(first_stages, 2);

    // Reports both finished tables again. Neither list may grow, so the builder has to notice that
    // the play-off is already there.
    premier->on_stage_finished(top_table);
    first->on_stage_finished(lower_table);
    EXPECT_EQ(premier->get_stage_list_count(), premier_stages);
    EXPECT_EQ(first->get_stage_list_count(), first_stages);
}

TEST_F(NorthernIrelandRules, TiePlayOffsSettleTheTitleAndWhereAskedTheLastSafePlace)
{
    const struct
    {
        const char *name;
        ACTUAL_COMP *comp;
        int8_t stage;
        // The first flag tells whether a tie configuration exists at all, the second whether it
        // also covers the last safe place.
        bool any, last_safe;
    } cases[] = {
        {"premier 2003", make<NIR_PREM>(2003), 0, true, true},
        {"top six", make<NIR_PREM>(2002), 1, true, false},
        {"bottom six", make<NIR_PREM>(2002), 2, true, true},
        {"Ulster Cup 2002", make<NIR_ULSTER_CUP>(2002), 0, true, false},
        {"premier 2002", make<NIR_PREM>(2002), 0, false, false},
        {"first 2003", make<NIR_FIRST>(2003), 0, false, false},
    };
    for (const auto &c : cases) {
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.comp, c.stage, count);
        ASSERT_NE(settings, nullptr) << c.name;
        const PLAYOFF_CONFIG *ties = settings->get_playoff_config();
        // Compares presence with the expectation, so a configuration that turns up where none
        // belongs fails as well. Cases without one stop at the continue below.
        ASSERT_EQ(ties != nullptr, c.any) << c.name;
        if (!ties)
            continue;
        // Title; never the last promotion or a continental place; level on points and
        // the first tie rule.
        const uint8_t expected[PLAYOFF_CONFIG::size] = {1, 0, 0, 0, c.last_safe ? uint8_t(1) : uint8_t(0),
                                                        0, 1, 1, 255, 255};
        // Goes byte by byte and names the position in the message. Byte 4 is the one that differs
        // between the cases, set for the 2003 premier division and the bottom six.
        for (int32_t i = 0; i < PLAYOFF_CONFIG::size; ++i)
            EXPECT_EQ(ties->bytes[i], expected[i]) << c.name << " byte " << i;
    }
}

TEST_F(NorthernIrelandRules, TheFirstDivisionPlaysOffWithTheUnplayedDivisionAndItsBestComesUp)
{
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    // No premier division is listed in this test, so the first division's end must not depend on
    // finding one.
    NIR_FIRST *first = make<NIR_FIRST>(2003, true);
    std::vector<TEAM *> lower;
    std::vector<TEAM *> unplayed;
    for (int32_t i = 0; i < 4; ++i)
        lower.push_back(add_club(4000 + i, 4100 + i, first));
    for (int32_t i = 0; i < 12; ++i) {
        unplayed.push_back(add_club(5000 + i, 5100 + i, pool));
        // Reputation rises by 100 per club from 0 to 1100, which makes the end of the list the
        // strongest.
        unplayed.back()->set_reputation(static_cast<int16_t>(100 * i));
    }
    first->create_first_stages(true);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(finish_in_order(table, lower), 2);

    // Built without waiting for the premier division, which is not there.
    first->on_stage_finished(table);
    ASSERT_EQ(first->get_stage_list_count(), 2);
    auto *playoff = dynamic_cast<CUP_STAGE *>(first->get_stage(1));
    ASSERT_NE(playoff, nullptr);
    ARRAY<TEAM *, int16_t> drawn;
    playoff->get_teams(drawn);
    ASSERT_EQ(drawn.get_count(), 2);
    // A strong club from below, drawn first, and the second-last of four.
    const std::vector<TEAM *> strongest(unplayed.end() - 5, unplayed.end());
    EXPECT_TRUE(holds(strongest, drawn.get(0)));
    // Second-last with 6 points, above lower[0] with none.
    EXPECT_EQ(drawn.get(1), lower[1]);
    // Another of them comes straight up.
    ARRAY<TEAM *, int16_t> &up = first->get_extra_team_list();
    ASSERT_EQ(up.get_count(), 1);
    EXPECT_TRUE(holds(strongest, up.get(0)));
    // The club that goes straight up must not also be the one in the play-off, or one club would
    // fill two places.
    EXPECT_NE(up.get(0), drawn.get(0));

    // A second report must add neither another play-off nor another promoted club.
    first->on_stage_finished(table);
    EXPECT_EQ(first->get_stage_list_count(), 2);
    EXPECT_EQ(up.get_count(), 1);
}

TEST_F(NorthernIrelandRules, WithoutAFirstDivisionSeasonItsBestGoesUpAndTheNextPlaysOff)
{
    NIR_PREM *premier = make<NIR_PREM>(2003, true);
    NIR_FIRST *first = make<NIR_FIRST>(2003, true);
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    for (int32_t i = 0; i < 4; ++i)
        top.push_back(add_club(3000 + i, 3100 + i, premier));
    for (int32_t i = 0; i < 10; ++i) {
        lower.push_back(add_club(4000 + i, 4100 + i, first));
        // Reputations run from 0 to 900, so the five strongest used below have 500 to 900.
        lower.back()->set_reputation(static_cast<int16_t>(100 * i));
    }
    // Marks the first division as not running. Its stages are not created either, so it has no
    // table and its clubs can be ranked by reputation alone.
    first->set_start_day(ACTUAL_COMP::switched_off);
    premier->create_first_stages(true);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(finish_in_order(table, top), 2);

    // A single report is enough here: there is no other table to wait for, unlike when both
    // divisions run.
    premier->on_stage_finished(table);
    ASSERT_EQ(premier->get_stage_list_count(), 2);
    ARRAY<TEAM *, int16_t> drawn;
    premier->get_stage(1)->get_teams(drawn);
    ASSERT_EQ(drawn.get_count(), 2);
    const std::vector<TEAM *> strongest(lower.end() - 5, lower.end());
    // The club from the lower division is drawn first and the premier division's second-last club
    // follows, the same order as when both tables are played.
    EXPECT_TRUE(holds(strongest, drawn.get(0)));
    EXPECT_EQ(drawn.get(1), top[1]);
    ARRAY<TEAM *, int16_t> &up = premier->get_extra_team_list();
    ASSERT_EQ(up.get_count(), 1);
    EXPECT_TRUE(holds(strongest, up.get(0)));
    EXPECT_NE(up.get(0), drawn.get(0));
    // No proxy in a league that does not run.
    EXPECT_EQ(first->get_stage_list_count(), 0);
}

TEST_F(NorthernIrelandRules, TheNationalCupAdmitsItsNewClubsRoundByRoundInEachFormat)
{
    const struct
    {
        uint16_t season;
        int16_t teams;
        // Clubs joining in each round. They add up to the field, and winners plus newcomers must
        // halve down to one. In 2002, 16 clubs become 8 and then 4; 20 join and 24 become 12; 20
        // more make 32, which five rounds reduce to a winner. In 2003, four rounds take 32 to 2,
        // 10 join for 12, the 6 winners meet 26 more, and again 32 remain.
        std::vector<int16_t> new_entrants;
    } cases[] = {{2002, 56, {16, 0, 20, 20, 0, 0, 0, 0}}, {2003, 68, {32, 0, 0, 0, 10, 26, 0, 0, 0, 0}}};
    for (const auto &c : cases) {
        NIR_CUP *cup = make<NIR_CUP>(c.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, c.teams);
        std::vector<int16_t> entrants;
        for (int32_t i = 0; i < settings->get_rounds().get_count(); ++i) {
            const CUP_ROUND *round = settings->get_rounds().get(i);
            entrants.push_back(round->new_entrants);
            // A round without a name counts as -1 and so falls among the ordinary rounds, with
            // venue code 1.
            const int32_t name = round->stage_name ? round->stage_name->get_unique_id() : -1;
            // The semi-finals and the final at the national ground.
            EXPECT_EQ(round->venue_code, name == 18 || name == 20 ? 16 : 1) << c.season << " " << i;
            // The final alone has the other first-match rules; the semi-finals share its venue
            // code but not these.
            EXPECT_EQ(round->first_match_rules, name == 20 ? 1 : 0) << c.season << " " << i;
            EXPECT_EQ(round->replays, 1);
        }
        EXPECT_EQ(entrants, c.new_entrants) << c.season;
        count = -1;
        // The cup is a single stage, so nothing follows index 0.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 1, count), nullptr);
    }
}

TEST_F(NorthernIrelandRules, NationalCupEntrantsAreDistinctAndNumberTheFormatsField)
{
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    NIR_PREM *premier = make<NIR_PREM>(2003, true);
    NIR_FIRST *first = make<NIR_FIRST>(2003, true);
    // With the two leagues this makes 44 + 16 + 10 = 70 clubs, more than either field of 56 or 68,
    // so the cup has to choose and leave some out.
    for (int32_t i = 0; i < 44; ++i)
        add_club(5000 + i, 5100 + i, pool);
    // The 2003 leagues; in 2002 four of the premier and two of the first division's clubs
    // are still to come up.
    for (int32_t i = 0; i < 16; ++i)
        add_club(6000 + i, 6100 + i, premier);
    for (int32_t i = 0; i < 10; ++i)
        add_club(7000 + i, 7100 + i, first);
    const struct
    {
        uint16_t season;
        int16_t teams;
    } cases[] = {{2002, 56}, {2003, 68}};
    for (const auto &c : cases) {
        // The cup is not listed, while the divisions and clubs stay the same for both seasons; the
        // format alone changes the field.
        NIR_CUP *cup = make<NIR_CUP>(c.season);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        ARRAY<TEAM *, int16_t> teams;
        cup->get_stage(0)->get_teams(teams);
        std::vector<TEAM *> listed;
        for (int32_t i = 0; i < teams.get_count(); ++i)
            listed.push_back(teams.get(i));
        // Sorting brings repeated pointers together, and std::unique then returns the end of the
        // list exactly when there was no repeat.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(std::unique(listed.begin(), listed.end()), listed.end()) << c.season;
        EXPECT_EQ(teams.get_count(), c.teams) << c.season;
        // Placed by division: the premier division 1, the first 2, the clubs from below 3
        // in 2002 and 4 later.
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        std::map<int32_t, int32_t> by_level;
        for (int32_t i = 0; i < stage->get_entry_count(); ++i) {
            const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
            // The level expected is worked out from the club's division, not from the order of
            // entry.
            const int32_t division = entry->team->get_division()->get_unique_id();
            const int32_t level = division == nir_ids::premier_division ? 1
                                  : division == nir_ids::first_division ? 2
                                                                        : (c.season == 2002 ? 3 : 4);
            EXPECT_EQ(entry->level, level) << c.season << " " << i;
            ++by_level[entry->level];
        }
        // The loop above would pass even if a division had sent no club; this requires at least
        // one from each. A level that did not occur counts as zero in the map.
        for (const int32_t level : {1, 2, c.season == 2002 ? 3 : 4})
            EXPECT_GT(by_level[level], 0) << c.season << " " << level;
    }
}

TEST_F(NorthernIrelandRules, SemiFinalsMeetAtTheNationalGroundButForThreePairs)
{
    // The ground has to be in the stadium table under its id, because the cup is not handed the
    // object itself.
    auto *ground = new STADIUM;
    ground->set_unique_id(nir_ids::national_ground);
    database->get_table(table_ids::stadiums)->add_record(ground);
    STAGE_NAME *semi = dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(18));
    STAGE_NAME *final_name = dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(20));
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    // The clubs are told apart by id: 1284 against 1282 is a pair that does not go to the national
    // ground, 1284 against 1277 is not.
    TEAM *a = add_club(1284, 1, pool);
    TEAM *b = add_club(1277, 2, pool);
    TEAM *c = add_club(1282, 3, pool);
    NIR_CUP *cup = make<NIR_CUP>(2003);
    const struct
    {
        const char *name;
        STAGE_NAME *round;
        TEAM *home, *away;
        // Each pair is tried both ways round, so the answer may not depend on who is at home. The
        // final uses the pair that is an exception in the semi-final, showing that exceptions end
        // with that round.
        bool at_ground;
    } cases[] = {{"named pair", semi, a, b, true},
                 {"named pair reversed", semi, b, a, true},
                 {"home pair", semi, a, c, false},
                 {"home pair reversed", semi, c, a, false},
                 {"final", final_name, a, c, true}};
    for (const auto &k : cases) {
        FIXTURE fixture;
        fixture.second_stage_name = k.round;
        fixture.home_team = k.home;
        fixture.away_team = k.away;
        // Starts at the code the semi-final and final rounds carry. It is passed by reference: it
        // stays 16 when the ground is chosen and becomes 1 when it is not.
        uint8_t venue = 16;
        EXPECT_EQ(cup->choose_venue(&fixture, venue), k.at_ground) << k.name;
        // The answer, the fixture's venue and the code have to agree, so all three are checked for
        // each pair.
        EXPECT_EQ(fixture.venue == ground, k.at_ground) << k.name;
        EXPECT_EQ(venue, k.at_ground ? 16 : 1) << k.name;
    }
}

TEST_F(NorthernIrelandRules, TheAntrimShieldKeepsItsSixteenListedClubs)
{
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    NIR_PREM *premier = make<NIR_PREM>(2002, true);
    // Kept in ascending order, because the ids found are sorted before the two lists are compared.
    const int32_t listed[] = {1272, 1273, 1274, 1275, 1276, 1277, 1279, 1280,
                              1282, 1283, 1284, 130160, 130175, 130177, 414178, 414181};
    // Half of the listed clubs are in the premier division and half below it, so neither division
    // by itself could supply the field.
    for (int32_t i = 0; i < 16; ++i)
        add_club(listed[i], 8000 + i, i < 8 ? static_cast<COMP *>(premier) : pool);
    // Twenty unlisted clubs, four of them in the premier division, which must stay out even though
    // they are available.
    for (int32_t i = 0; i < 20; ++i)
        add_club(9000 + i, 9100 + i, i < 4 ? static_cast<COMP *>(premier) : pool);
    NIR_ANTRIM_SHIELD *shield = make<NIR_ANTRIM_SHIELD>(2002);
    shield->create_first_stages(true);
    ASSERT_EQ(shield->get_stage_list_count(), 1);
    ARRAY<TEAM *, int16_t> teams;
    shield->get_stage(0)->get_teams(teams);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        ids.push_back(teams.get(i)->get_club()->get_unique_id());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, std::vector<int32_t>(std::begin(listed), std::end(listed)));
}

TEST_F(NorthernIrelandRules, TheLeagueCupDrawsListedClubsIntoTheirGroups)
{
    NIR_LEAGUE_CUP *cup = make<NIR_LEAGUE_CUP>(2002);
    const struct
    {
        int32_t club;
        // Section a club is drawn into. Clubs 1274 and 99 stand for those without a fixed one and
        // get 0.
        uint8_t group;
    } cases[] = {{1272, 3}, {1284, 3}, {1273, 2}, {1283, 2}, {1281, 1}, {116331, 1}, {130032, 1}, {1274, 0}, {99, 0}};
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    // Team ids must not repeat: 20000 plus the last four digits of the club id gives 21272 for
    // 1272, 26331 for 116331 and 20099 for 99.
    for (const auto &c : cases)
        EXPECT_EQ(cup->get_draw_section(add_club(c.club, 20000 + c.club % 10000, pool)), c.group) << c.club;
    STAGE_POSITION_DESCRIPTION place;
    int16_t places = 0;
    // Fills the description and the number of places together. With five places counted from zero,
    // 4 is the last valid one, and 5 must be refused.
    ASSERT_TRUE(cup->get_position_description(4, &place, &places));
    EXPECT_EQ(places, 5);
    EXPECT_EQ(place.count, 12);
    EXPECT_EQ(place.id, 73);
    EXPECT_EQ(place.code, 9);
    EXPECT_FALSE(cup->get_position_description(5, &place, &places));
}

TEST_F(NorthernIrelandRules, TheLeagueAndUlsterCupsTakeTheirDivisionsInEachFormat)
{
    COMP *pool = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(130025));
    NIR_PREM *premier = make<NIR_PREM>(2002, true);
    NIR_FIRST *first = make<NIR_FIRST>(2002, true);
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    for (int32_t i = 0; i < 12; ++i)
        top.push_back(add_club(3000 + i, 3100 + i, premier));
    for (int32_t i = 0; i < 8; ++i)
        lower.push_back(add_club(4000 + i, 4100 + i, first));
    // Spare clubs for the 2003 Ulster Cup, which needs 20 - 8 = 12 more than the first division
    // has.
    for (int32_t i = 0; i < 20; ++i)
        add_club(5000 + i, 5100 + i, pool);
    enum KIND { league, groups, cup };
    const struct
    {
        const char *name;
        ACTUAL_COMP *comp;
        KIND kind;
        // What remains after the two division counts comes from the unplayed division: 20 - 0 - 8
        // = 12 in the last case, none in the others.
        int32_t teams, from_premier, from_first;
    } cases[] = {
        // Both leagues in groups, then the premier division alone in a knock-out.
        {"League Cup 2002", make<NIR_LEAGUE_CUP>(2002), groups, 20, 12, 8},
        {"League Cup 2003", make<NIR_LEAGUE_CUP>(2003), cup, 12, 12, 0},
        // The first division in a league, then in groups made up to 20 from below.
        {"Ulster Cup 2002", make<NIR_ULSTER_CUP>(2002), league, 8, 0, 8},
        {"Ulster Cup 2003", make<NIR_ULSTER_CUP>(2003), groups, 20, 0, 8},
    };
    for (const auto &c : cases) {
        c.comp->create_first_stages(true);
        ASSERT_EQ(c.comp->get_stage_list_count(), 1) << c.name;
        STAGE *stage = c.comp->get_stage(0);
        // The three casts are compared with one kind, so the stage has to be of the expected type
        // and of neither of the others.
        EXPECT_EQ(dynamic_cast<LEAGUE_STAGE *>(stage) != nullptr, c.kind == league) << c.name;
        EXPECT_EQ(dynamic_cast<GROUP_STAGE *>(stage) != nullptr, c.kind == groups) << c.name;
        EXPECT_EQ(dynamic_cast<CUP_STAGE *>(stage) != nullptr, c.kind == cup) << c.name;
        ARRAY<TEAM *, int16_t> teams;
        stage->get_teams(teams);
        int32_t from_premier = 0;
        int32_t from_first = 0;
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            // holds answers true or false, which adds one or nothing to the count.
            from_premier += holds(top, teams.get(i));
            from_first += holds(lower, teams.get(i));
        }
        EXPECT_EQ(teams.get_count(), c.teams) << c.name;
        EXPECT_EQ(from_premier, c.from_premier) << c.name;
        EXPECT_EQ(from_first, c.from_first) << c.name;
    }
}

TEST_F(NorthernIrelandRules, The2002TableSplitsIntoSixesBeforeItsPlayOff)
{
    NIR_PREM *premier = make<NIR_PREM>(2002, true);
    NIR_FIRST *first = make<NIR_FIRST>(2002, true);
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    for (int32_t i = 0; i < 12; ++i)
        top.push_back(add_club(3000 + i, 3100 + i, premier));
    for (int32_t i = 0; i < 8; ++i)
        lower.push_back(add_club(4000 + i, 4100 + i, first));
    premier->create_first_stages(true);
    first->create_first_stages(true);
    // Counts the stages the format provides, the table, two sixes and a play-off, whereas
    // get_stage_list_count counts those built so far.
    EXPECT_EQ(premier->get_stage_count(), 4);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
    ASSERT_NE(table, nullptr);
    for (int32_t i = 0; i < 12; ++i) {
        LEAGUE_TEAM *row = table->find_table_row(top[i]);
        // Exactly the first phase of 33 rounds is played, unlike the 40 matches used elsewhere, so
        // the table is at the split and not at its end.
        row->overall.played = 33;
        row->overall.results = 33;
        // Gives 0 to 33 points in list order: top[6] to top[11] form the upper half and top[0] to
        // top[5] the lower.
        row->overall.points = static_cast<int16_t>(3 * i);
    }
    // The first 33 rounds are done: the sixes come, ordered by the table.
    ASSERT_EQ(table->get_state(false), 1);
    premier->on_stage_finished(table);
    ASSERT_EQ(premier->get_stage_list_count(), 3);
    auto *upper_six = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(1));
    auto *lower_six = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(2));
    ASSERT_TRUE(upper_six && lower_six);
    EXPECT_EQ(upper_six->get_team_count(), 6);
    EXPECT_EQ(lower_six->get_team_count(), 6);
    // The leader must be in the upper six and the bottom club in the lower, which shows that the
    // order of the table and not that of entry decides the halves.
    EXPECT_NE(upper_six->find_table_row(top[11]), nullptr);
    EXPECT_NE(lower_six->find_table_row(top[0]), nullptr);
    EXPECT_EQ(table->get_league_settings()->split_position, 6);
    // Falls from 4 to 1 after the split while three stages are in the list, so this number cannot
    // stand in for the number of built stages.
    EXPECT_EQ(premier->get_stage_count(), 1);
    // The table is not finished yet: no play-off, and no second split.
    premier->on_stage_finished(table);
    EXPECT_EQ(premier->get_stage_list_count(), 3);
}
