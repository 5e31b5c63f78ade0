/*
 * Checks Ireland's rules by running them in a small in-memory world and comparing the settings,
 * dates, entrants and stages that come out with fixed tables. The IrelandRules fixture builds the
 * database, and tests then add clubs, move the current date and make competitions for a season.
 * The season year steers dates and draws, so it is set before settings or stages are asked for,
 * and 2002 is compared with 2003 and later. Tests of entrants and play-offs need the clubs in
 * their divisions before create_first_stages, and a finished table before the stage is reported as
 * finished.
 */
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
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
#include "foundation/folder.h"
#include "foundation/message.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/ire_cups.h"
#include "rules/ire_leagues.h"
#include "rules/ire_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Takes the month as people write it, 1 to 12, and hands it on as 0 to 11: day(9, 6, 2002) is 9
// June and passes month 5. Tables of raw months elsewhere, such as the season windows, are not
// shifted this way.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// The time is written as hours and minutes in one number, so 1930 is half past seven in the
// evening and 0 is midnight. The month goes through unchanged because day() has already made it
// count from 0; subtracting again would move the date back a month.
QV_DATE at(const QV_SHORT_DATE &date, int32_t time)
{
    QV_DATE value;
    value.set_date_and_time(time, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
    return value;
}

// Ireland with its two leagues, the leagues below them, the rounds' stage names and the
// two final grounds.
class IrelandRules : public testing::Test
{
protected:
    // Some tests call this and TearDown by hand to get a new world for each case, so it must not
    // depend on anything left from an earlier call.
    void SetUp() override
    {
        // Emplacing destroys a database that is still there before it builds the new one, which is
        // what lets a test call SetUp again right after the framework has done so.
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        ireland = new NATION;
        ireland->set_unique_id(770);
        ireland->three_letter_code = RAW_STRING("IRL");
        ireland->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(ireland);
        // The table looks its records up in id order.
        for (const int32_t id : {ire_ids::premier_division, ire_ids::first_division, ire_ids::regional_league_a,
                                 ire_ids::regional_league_c, ire_ids::regional_league_b, ire_ids::regional_league_d,
                                 553378, association_recipes::non_league_pool_id}) {
            // These are plain records, enough for clubs to have a division and for lookups by id
            // to succeed. A test that needs a league or cup that can really be played puts it in
            // the record's place with make_listed.
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(ireland);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // All the names share one text, so the tests tell rounds apart by the id of the stage name
        // and not by what it says.
        for (const int32_t id : {6, 7, 17, 18, 20, 21, 28, 73, 76, 77, 78, 79, 80, 81, 82, 83, 112, 115})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // This day lies before the draws and matches of 2002 that the tests expect, the earliest
        // of them on 26 June, so nothing counts as passed unless a test moves the date on.
        set_today(day(9, 6, 2002));
    }

    // The competitions go first, while the records they point to still exist, and the database
    // goes last. Clearing the list and resetting the optional also make a second call harmless,
    // which matters for tests that call this by hand before the framework does.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        made.clear();
        DYNLIB::release_registrations();
        database.reset();
    }

    // Moves the world's clock without running anything: the group's roll happens in process_tick,
    // and the President's Cup compares its day with this date when its settings are made. The date
    // must therefore be set before those calls.
    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // The competition belongs to the fixture and is deleted in TearDown; it is not entered in the
    // competitions table. The nation is not set either, so a test whose cup picks its entrants
    // from Ireland's leagues sets it before creating stages. The season defaults to 2002, the one
    // season that does not follow the calendar year.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    // Owned by the table, in place of the plain record of its id.
    template <class T> T *make_listed(uint16_t season = 2002)
    {
        // The object is not added to made, because the table deletes its own records and a second
        // owner would delete it twice.
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_nation(ireland);
        DATABASE_TABLE *table = database->get_table(table_ids::competitions);
        // The plain record is replaced at its own index, which keeps the table's id order and
        // makes later lookups of that id give the competition that can be played. Pointers to the
        // old record must not be used after this, so the call comes before clubs are put in the
        // division.
        for (int32_t i = 0; i < table->get_count(); ++i)
            if (table->get_record(i)->get_unique_id() == comp->get_unique_id()) {
                table->set_record(comp, i, true);
                return comp;
            }
        table->add_record(comp);
        return comp;
    }

    // A club and its first team in the division, in id order.
    TEAM *add_club(int32_t club_id, COMP *division, int16_t reputation = 100)
    {
        // Club and team get the same id, so a number passed in here can be compared directly with
        // what club_ids_of returns for a stage.
        auto *club = new CLUB;
        club->set_nation(ireland);
        club->set_unique_id(club_id);
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(club_id);
        team->set_division(division);
        team->set_reputation(reputation);
        // Records are appended, so the order of the calls is the order of the table. The Leinster
        // Cup test relies on that order, as its league clubs come out from the last in the team
        // table upwards.
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Looks the record up at every call instead of keeping a pointer, since make_listed may have
    // put another object under the same id in the meantime.
    COMP *record_of(int32_t id) { return find_comp_by_id(id); }

    // An optional, so that the whole world can be destroyed and built again within one test.
    std::optional<DATABASE> database;
    // This and ireland point at records owned by the database. They dangle between TearDown and
    // the next SetUp, which assigns them anew.
    CONTINENT *europe = nullptr;
    NATION *ireland = nullptr;
    // Competitions to delete in TearDown. The binding test also hands over the ones that
    // ire_setup_comps creates.
    std::vector<ACTUAL_COMP *> made;
};

// Ends the table in the order given, the last team top.
int32_t finish(LEAGUE_STAGE *table, const std::vector<TEAM *> &teams)
{
    // Row i gets 2i wins and 6i points, so four teams end on 0, 6, 12 and 18. No two teams are
    // level, which keeps tie rules and tie play-offs out of the result and makes the order given
    // the final order.
    for (int32_t i = 0; i < static_cast<int32_t>(teams.size()); ++i) {
        // The row is used without a check, so each team passed in must already be in this table:
        // its division has to be set before the competition creates its first stages.
        LEAGUE_TEAM *row = table->find_table_row(teams[i]);
        row->overall.played = 40;
        row->overall.results = 40;
        row->overall.won = static_cast<int16_t>(2 * i);
        row->overall.points = static_cast<int16_t>(6 * i);
    }
    // The end of the rounds is reported once before the table counts as done.
    table->get_state(true);
    // The callers compare this with 2, the value they take for a finished table, before they tell
    // the competition that the stage is over.
    return table->get_state(false);
}

// Keeps the stage's own order, which in a cup stage shows who is drawn with whom, and gives an
// empty list for a null stage so that a failed creation shows as a wrong size instead of a crash.
std::vector<TEAM *> teams_of(STAGE *stage)
{
    ARRAY<TEAM *, int16_t> list;
    if (stage)
        stage->get_teams(list);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// Takes ownership of the settings the competition creates. A null result is how the tests
// recognise a stage that does not exist. The count is an output, the number of teams in the stage;
// callers put -1 in it first, so a value that was never written cannot pass for a right one.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Written in the order day, month, day, month: {6, 6, 14, 11} is first day 6 and first month 6,
// last day 14 and last month 11.
struct RESERVE_DATES
{
    int first_day, first_month, last_day, last_month;
};

// Each date of the reserve league is a pair with the day at index 0 and the month at index 1.
RESERVE_DATES dates_of(const RESERVE_LEAGUE_INFO *info)
{
    return {info->first_date[0], info->first_date[1], info->last_date[0], info->last_date[1]};
}

} // namespace

// Walks through the steps in the order the group needs: register the rule table, bind the group to
// it, read the settings, and then create the fixture and discipline rule sets, which are filled by
// calls of their own.
TEST_F(IrelandRules, BindingGivesIrelandsSettingsAndRuleSets)
{
    // The registration must come before bind_entry_points, which looks for the nation's table.
    // TearDown releases it again, so one test's registration does not reach the next.
    DYNLIB::register_table(irl_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, ireland, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "irl");
    EXPECT_NE(group.find_entry_point(rule_entry_points::update_settings), nullptr);
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // The last day of February.
    EXPECT_EQ(settings->season_start_day, day(28, 2, 1999).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0)->get_unique_id(), 129372);
    EXPECT_EQ(settings->get_league_comp(1)->get_unique_id(), 129373);
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 24);
    ASSERT_EQ(reserves.definitions.get_count(), 2);
    // The under-21 league comes first and plays under fixture rule set 2, the one whose limit is
    // checked below; the under-19 league comes second and uses set 0, which has no rules.
    const uint8_t kinds[] = {2, 1};
    const uint8_t sets[] = {2, 0};
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.definitions.get(i);
        EXPECT_EQ(info->kind, 2);
        EXPECT_EQ(info->reserve_kind, kinds[i]) << i;
        EXPECT_EQ(info->fixture_rules_index, sets[i]) << i;
        EXPECT_EQ(info->matches_per_team, 22);
        EXPECT_EQ(info->teams_per_league, 8);
        EXPECT_EQ(info->first_level, 0);
        EXPECT_EQ(info->last_level, 1);
        EXPECT_EQ(info->weekday, 7);
        EXPECT_EQ(info->kick_off, 1200);
        const RESERVE_DATES dates = dates_of(info);
        EXPECT_EQ(dates.first_day, 6);
        EXPECT_EQ(dates.first_month, 6);
        EXPECT_EQ(dates.last_day, 14);
        EXPECT_EQ(dates.last_month, 11);
    }
    EXPECT_NE(dynamic_cast<IRE_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);

    // Set 0 untouched, set 1 the cups' options, set 2 the under-21 league's limit.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    const FIXTURE_RULES *plain = settings->get_fixture_rules(0);
    const FIXTURE_RULES *cups = settings->get_fixture_rules(1);
    const FIXTURE_RULES *under_21 = settings->get_fixture_rules(2);
    ASSERT_TRUE(plain && cups && under_21);
    // A missing rule list and an empty one are different results: set 0 has no list at all, while
    // set 1 has a list that carries an option but holds no rule.
    EXPECT_EQ(plain->get_rule_list(), nullptr);
    ASSERT_NE(cups->get_rule_list(), nullptr);
    EXPECT_EQ(cups->get_rule_list()->get_options(), 1);
    EXPECT_EQ(cups->get_rule_list()->get_count(), 0);
    ASSERT_NE(under_21->get_rule_list(), nullptr);
    EXPECT_EQ(under_21->get_rule_list()->get_options(), 0);
    ASSERT_EQ(under_21->get_rule_list()->get_count(), 1);
    const SQUAD_SELECTION_RULE *rule = under_21->get_rule_list()->get_rule(0);
    EXPECT_EQ(rule->kind, 17);
    EXPECT_EQ(rule->limit, 3);
    EXPECT_EQ(rule->direction, -1);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 7);
    // The lengths are copied into a vector so that number, order and values are checked in one
    // comparison.
    std::vector<int32_t> bans;
    for (int32_t i = 0; i < discipline->get_ban_lengths().get_count(); ++i)
        bans.push_back(discipline->get_ban_lengths().get(i));
    EXPECT_EQ(bans, (std::vector<int32_t>{1, 1, 2, 3}));
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 3);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);

    // All eight competitions, in order, whatever the depth.
    for (const uint8_t depth : {0, 1, 5}) {
        // The setup function is called directly on a group that was never bound, so the list it
        // makes depends on nothing but the depth passed in. The depths 0, 1 and 5 lie below, at
        // and above the default of 1.
        RULE_GROUP other(rule_group_kinds::nation, ireland, europe);
        ire_setup_comps(&other, depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < other.get_comps().get_count(); ++i) {
            ids.push_back(other.get_comps().get(i)->get_unique_id());
            made.push_back(other.get_comps().get(i));
        }
        EXPECT_EQ(ids, (std::vector<int32_t>{129372, 129373, 129375, 129374, 561426, 130905, 558118, 558119}))
            << int(depth);
        // The competitions now belong to made, so the group's list is emptied before the group
        // goes out of scope. Otherwise the same objects would have two owners.
        other.get_comps().clear(false, true);
    }
}

// The first season keeps the start at the end of February, and later seasons start on 2 January.
// The year 2010 shows that the change holds for later seasons and is not tied to 2003 alone.
TEST_F(IrelandRules, OnlyTheSecondSeasonOnMovesTheSeasonStartAndTheUnder21Dates)
{
    const struct
    {
        uint16_t year;
        int16_t start_day;
        RESERVE_DATES under_21;
    } cases[] = {
        {2002, day(28, 2, 1999).get_day_of_year(), {6, 6, 14, 11}},
        {2003, day(2, 1, 1999).get_day_of_year(), {1, 2, 2, 7}},
        {2010, day(2, 1, 1999).get_day_of_year(), {1, 2, 2, 7}},
    };
    for (const auto &c : cases) {
        // The update changes the settings in place, so each year starts from new ones. With shared
        // settings the 2010 case could pass on values left by 2003. The caller owns what
        // ire_get_settings returns.
        std::unique_ptr<RULE_GROUP_SETTINGS> settings(ire_get_settings());
        ASSERT_NE(settings, nullptr);
        ire_update_settings(settings.get(), c.year);
        EXPECT_EQ(settings->season_start_day, c.start_day) << c.year;
        const RESERVE_DATES under_21 = dates_of(settings->get_reserve_leagues().definitions.get(0));
        EXPECT_EQ(under_21.first_day, c.under_21.first_day) << c.year;
        EXPECT_EQ(under_21.first_month, c.under_21.first_month) << c.year;
        EXPECT_EQ(under_21.last_day, c.under_21.last_day) << c.year;
        EXPECT_EQ(under_21.last_month, c.under_21.last_month) << c.year;
        // The move changes the under-21 league's first and last dates but must leave its weekday
        // and kick-off as they were.
        EXPECT_EQ(settings->get_reserve_leagues().definitions.get(0)->weekday, 7);
        EXPECT_EQ(settings->get_reserve_leagues().definitions.get(0)->kick_off, 1200);
        // The under-19 league keeps its dates.
        const RESERVE_DATES under_19 = dates_of(settings->get_reserve_leagues().definitions.get(1));
        EXPECT_EQ(under_19.first_day, 6);
        EXPECT_EQ(under_19.last_month, 11);
    }
    // Null settings must be accepted and ignored. There is no value to compare, so the check is
    // that the call returns.
    ire_update_settings(nullptr, 2003);
}

// The top two leagues have a fixed size, with minimum and maximum equal: 10 and 10, 12 and 12. The
// four leagues below have a minimum only, and their maximum stays negative.
TEST_F(IrelandRules, DivisionLimits)
{
    DIVISION_MIN_COUNTS counts;
    // The count has to run first, since it prepares the entries that the limits are then written
    // into.
    counts.count_division_teams(*database);
    ire_get_minimum_division_teams(0, &counts);
    const struct
    {
        int32_t id;
        int16_t minimum;
        bool exact;
    } leagues[] = {{129372, 10, true}, {129373, 12, true}, {129377, 10, false},
                   {129387, 10, false}, {129386, 6, false}, {129388, 10, false}};
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (const auto &league : leagues) {
        // The entries are indexed by the competition's place in its table and not by its id, hence
        // the lookup. It needs a record for each of these ids, which SetUp provides.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(league.id)->get_index());
        EXPECT_EQ(entry.minimum, league.minimum) << league.id;
        if (league.exact)
            EXPECT_EQ(entry.maximum, league.minimum) << league.id;
        else
            EXPECT_LT(entry.maximum, 0) << league.id;
    }
}

namespace {

// A season's span as a month and a year offset for each end, then the two rule set numbers. Months
// count from 0 and offsets from the season year: {6, 0, 1, 1} for season 2002 runs from July 2002
// to February 2003, while {1, 0, 11, 0} for 2003 stays within that year, from February to
// December.
struct WINDOW
{
    int start_month, start_offset, end_month, end_offset;
    int discipline_set, fixture_set;
    bool operator==(const WINDOW &) const = default;
};

// Deriving from the competition gives access to its window fields without changing the class under
// test. The base depends on T, so the members must be named through this-> or the compiler would
// not look for them there.
template <class T> class OPEN_WINDOW : public T
{
public:
    WINDOW get() const
    {
        return {this->window_start_month,        this->window_start_year_offset, this->window_end_month,
                this->window_end_year_offset,    this->get_discipline_rules_index(),
                this->fixture_rules_index};
    }
};

// Each instance has the same plain function type, which lets the table below hold one pointer per
// competition class. The year is set before adjust_season_window because the window is worked out
// from it.
template <class T> WINDOW window_in(uint16_t year)
{
    OPEN_WINDOW<T> comp;
    comp.set_season_year_value(year);
    comp.adjust_season_window();
    return comp.get();
}

} // namespace

// Spot checks against the match dates tested further down: the Munster Cup's 2002 window ends in
// month 0 of the next year and its final is on 15 January 2003; the President's Cup of 2003 has
// the single month 1, and its match is on 16 February. A window that did not cover its
// competition's matches would show a mismatch between the two tables.
TEST_F(IrelandRules, SeasonWindowsTurnToCalendarYearsAfter2002)
{
    const struct
    {
        WINDOW (*window_in)(uint16_t);
        WINDOW first, later;
    } cases[] = {
        {window_in<IRE_PREM>, {6, 0, 1, 1, 0, 0}, {1, 0, 11, 0, 0, 0}},
        {window_in<IRE_FIRST>, {7, 0, 1, 1, 0, 0}, {1, 0, 10, 0, 0, 0}},
        {window_in<IRE_SENIOR_CHAL_CUP>, {5, 0, 10, 0, 0, 1}, {5, 0, 10, 0, 0, 1}},
        {window_in<IRE_LEAGUE_CUP>, {2, 0, 7, 0, 0, 0}, {2, 0, 7, 0, 0, 0}},
        {window_in<IRE_FIRST_CUP>, {6, 0, 8, 0, 0, 1}, {6, 0, 8, 0, 0, 1}},
        {window_in<IRE_PRESIDENT_CUP>, {6, 0, 6, 0, 0, 1}, {1, 0, 1, 0, 0, 1}},
        {window_in<IRE_MUNSTER_CUP>, {7, 0, 0, 1, 0, 1}, {2, 0, 7, 0, 0, 1}},
        {window_in<IRE_LEINSTER_CUP>, {7, 0, 10, 0, 0, 1}, {3, 0, 7, 0, 0, 1}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_TRUE(cases[i].window_in(2002) == cases[i].first) << i;
        EXPECT_TRUE(cases[i].window_in(2003) == cases[i].later) << i;
    }
}

namespace {

// The dates are reduced to plain numbers that grow with time, so after sorting the front and back
// are the first and last match days whatever order the settings list them in. A date listed twice
// stays in twice, so the size is the number of rounds entered.
std::vector<uint32_t> sorted_days(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(QV_SHORT_DATE(settings.get_match_dates().get(i)->date).get_value());
    std::sort(values.begin(), values.end());
    return values;
}

// Turns an action into one number so that a whole list can be compared at once. Promotion and
// relegation give the id of the league they lead to, or 0 when none is set. Qualification gives
// its fate code times 100 plus the stage name: 321 is code 3 leading to stage 21, the play-off.
// Another kind of action, or a null one, gives -1.
int32_t destination_of(const LEAGUE_FATE_ACTION *action)
{
    if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
        return up->destination ? up->destination->get_unique_id() : 0;
    if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
        return down->destination ? down->destination->get_unique_id() : 0;
    if (const auto *next = dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(action))
        return next->fate_code * 100 + next->next_stage.stage_name_id;
    return -1;
}

} // namespace

// The number of rounds follows from teams and meetings, as each of n teams meets n - 1 others: 9
// times 3 is 27 and 9 times 4 is 36 in the Premier Division, 11 times 2 is 22 in the First. A
// change of meetings must therefore come with a matching list of dates.
TEST_F(IrelandRules, LeaguesPlaySummerToWinterIn2002AndCalendarYearsAfter)
{
    const struct
    {
        bool premier;
        uint16_t season;
        int16_t teams;
        uint8_t meetings;
        size_t rounds;
        QV_SHORT_DATE first, last;
    } cases[] = {
        {true, 2002, 10, 3, 27, day(7, 7, 2002), day(26, 1, 2003)},
        {true, 2003, 10, 4, 36, day(2, 3, 2003), day(9, 11, 2003)},
        {false, 2002, 12, 2, 22, day(25, 8, 2002), day(26, 1, 2003)},
        {false, 2003, 12, 2, 22, day(2, 3, 2003), day(9, 11, 2003)},
    };
    for (const auto &c : cases) {
        // Both branches are cast to the common base because the conditional operator needs one
        // type, and the two league classes are unrelated pointers to it.
        ACTUAL_COMP *comp = c.premier ? static_cast<ACTUAL_COMP *>(make<IRE_PREM>(c.season))
                                      : static_cast<ACTUAL_COMP *>(make<IRE_FIRST>(c.season));
        const int32_t id = comp->get_unique_id();
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, c.teams) << id;
        EXPECT_EQ(settings->meetings, c.meetings) << id << " " << c.season;
        const std::vector<uint32_t> days = sorted_days(*settings);
        // Must stop the test on a mismatch, because front and back of an empty list are undefined.
        ASSERT_EQ(days.size(), c.rounds) << id << " " << c.season;
        EXPECT_EQ(days.front(), c.first.get_value()) << id << " " << c.season;
        EXPECT_EQ(days.back(), c.last.get_value()) << id << " " << c.season;
        EXPECT_EQ(settings->fixture_kind, 2);
        EXPECT_EQ(settings->substitution_rule, 1);
        EXPECT_EQ(settings->win_points, 3);
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(settings->get_fate_actions().get(i)));
        std::vector<uint8_t> ties;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            ties.push_back(settings->get_tie_rules().get(i));
        if (c.premier) {
            // The ninth of ten goes into the play-off, stage 21, and the tenth goes down to
            // 129373. The place counts below say the same: one lower play-off place and one
            // relegation place.
            EXPECT_EQ(actions, (std::vector<int32_t>{321, 129373}));
            EXPECT_EQ(ties, (std::vector<uint8_t>{0, 1}));
            EXPECT_EQ(settings->flags, 1);
            EXPECT_EQ(settings->promotion_places, 0);
            EXPECT_EQ(settings->upper_playoff_places, 0);
            EXPECT_EQ(settings->lower_playoff_places, 1);
            EXPECT_EQ(settings->relegation_places, 1);
            EXPECT_EQ(settings->fixed_round_order, 1);
            // Tie play-offs for the title and the last safe place only.
            const PLAYOFF_CONFIG *config = settings->get_playoff_config();
            ASSERT_NE(config, nullptr);
            const std::vector<uint8_t> bytes(config->bytes, config->bytes + PLAYOFF_CONFIG::size);
            EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 1, 2, 255, 255}));
        } else {
            // The champion goes up to 129372 and the next three enter the play-off. With the one
            // club from the Premier Division they make the four teams that the play-off expects.
            EXPECT_EQ(actions, (std::vector<int32_t>{221, 129372}));
            EXPECT_EQ(ties, (std::vector<uint8_t>{0}));
            EXPECT_EQ(settings->flags, 3);
            EXPECT_EQ(settings->promotion_places, 1);
            EXPECT_EQ(settings->upper_playoff_places, 3);
            EXPECT_EQ(settings->lower_playoff_places, 0);
            EXPECT_EQ(settings->relegation_places, 0);
            EXPECT_EQ(settings->fixed_round_order, 0);
            EXPECT_EQ(settings->get_playoff_config(), nullptr);
        }
        // No third stage; the First Division has no second of its own.
        count = -1;
        // Asks for the base settings type, so settings of another kind would be noticed too, and
        // compares whether any exist with whether this is the Premier Division. The play-off
        // belongs to that league alone.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*comp, 1, count) != nullptr, c.premier) << id;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*comp, 2, count), nullptr) << id;
    }
}

// The days hang together. The semi-final is drawn at noon on the league's last day and played
// three days later; its second leg follows after four days, 29 January to 2 February 2003, at
// 15:00. The final is drawn at 20:00 that same evening, once the second leg is over, and played a
// week later on 9 February. The 2003 season repeats the pattern from 9 November.
TEST_F(IrelandRules, ThePlayOffSendsTheLosersOfEitherTieDown)
{
    const struct
    {
        uint16_t season;
        QV_DATE semi_draw, semi, final_draw, final;
    } cases[] = {
        {2002, at(day(26, 1, 2003), 1200), at(day(29, 1, 2003), 1930), at(day(2, 2, 2003), 2000),
         at(day(9, 2, 2003), 1500)},
        {2003, at(day(9, 11, 2003), 1200), at(day(12, 11, 2003), 1930), at(day(16, 11, 2003), 2000),
         at(day(23, 11, 2003), 1500)},
    };
    for (const auto &c : cases) {
        IRE_PREM *premier = make<IRE_PREM>(c.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*premier, 1, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 4);
        ASSERT_NE(settings->get_stage_name(), nullptr);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), 21);
        ASSERT_EQ(settings->get_rounds().get_count(), 2);
        const CUP_ROUND *semi = settings->get_round(0);
        const CUP_ROUND *final = settings->get_round(1);
        EXPECT_EQ(semi->draw_date.get_value(), c.semi_draw.get_value()) << c.season;
        EXPECT_EQ(semi->match_date.get_value(), c.semi.get_value()) << c.season;
        EXPECT_EQ(final->draw_date.get_value(), c.final_draw.get_value()) << c.season;
        EXPECT_EQ(final->match_date.get_value(), c.final.get_value()) << c.season;
        EXPECT_EQ(semi->legs, 2);
        EXPECT_EQ(semi->days_between_legs, 4);
        EXPECT_EQ(semi->second_leg_kick_off, 1500);
        // The same rule code 3 sits on the second leg here and on the first match in the final,
        // which has only one: in both rounds it belongs to the match that settles the tie.
        EXPECT_EQ(semi->second_match_rules, 3);
        EXPECT_EQ(semi->draw_flags, 4);
        EXPECT_EQ(semi->fixture_kind, 4);
        EXPECT_EQ(semi->venue_code, 1);
        EXPECT_EQ(final->legs, 1);
        EXPECT_EQ(final->first_match_rules, 3);
        // Code 16 is the one that the venue test passes to choose_venue; the semi-final has
        // another code.
        EXPECT_EQ(final->venue_code, 16);
        EXPECT_EQ(semi->get_place_codes(1).current, 8);
        EXPECT_EQ(final->get_place_codes(1).current, 8);
        EXPECT_EQ(settings->get_fate_overrides().get_count(), 4);

        std::vector<std::vector<int32_t>> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i) {
            const auto *action =
                dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(settings->get_fate_actions().get(i));
            ASSERT_NE(action, nullptr);
            ASSERT_NE(action->target, nullptr);
            // One row reads round, side, league, new fate. {0, 1, 129372, 4} and {1, 1, 129372, 4}
            // give the Premier Division's club fate 4 when it loses the semi-final or the final,
            // and {1, 0, 129373, 1} gives a First Division club that wins the final fate 1. The
            // order of the rows is compared as well.
            actions.push_back({action->round, action->side, action->target->get_unique_id(), action->new_fate});
        }
        // The Premier Division's club that loses its semi-final goes down too.
        const std::vector<std::vector<int32_t>> expected = {
            {0, 0, 129372, 6}, {1, 0, 129372, 6}, {1, 1, 129372, 4}, {0, 1, 129372, 4},
            {0, 1, 129373, 6}, {1, 0, 129373, 1}, {1, 1, 129373, 6}};
        EXPECT_EQ(actions, expected) << c.season;
    }
}

// choose_venue answers true and fills in the fixture when the competition has a special ground for
// this venue code and the ground's record exists. Otherwise it answers false and leaves the
// fixture's venue alone.
TEST_F(IrelandRules, FinalsAreAtTheirOwnGroundsOnlyWhenTheWorldHasThem)
{
    IRE_PREM *premier = make<IRE_PREM>();
    IRE_SENIOR_CHAL_CUP *senior = make<IRE_SENIOR_CHAL_CUP>();
    IRE_PRESIDENT_CUP *president = make<IRE_PRESIDENT_CUP>();
    IRE_MUNSTER_CUP *munster = make<IRE_MUNSTER_CUP>();
    IRE_LEINSTER_CUP *leinster = make<IRE_LEINSTER_CUP>();
    FIXTURE fixture;
    uint8_t code = 16;
    // No stadium exists yet, so even the competitions with a ground of their own must refuse, and
    // the fixture must still have no venue afterwards.
    EXPECT_FALSE(premier->choose_venue(&fixture, code));
    EXPECT_FALSE(munster->choose_venue(&fixture, code));
    EXPECT_EQ(fixture.venue, nullptr);
    // In id order.
    auto *munster_ground = new STADIUM;
    munster_ground->set_unique_id(ire_ids::munster_ground);
    database->get_table(table_ids::stadiums)->add_record(munster_ground);
    auto *national = new STADIUM;
    national->set_unique_id(ire_ids::national_ground);
    database->get_table(table_ids::stadiums)->add_record(national);
    for (ACTUAL_COMP *comp : {static_cast<ACTUAL_COMP *>(premier), static_cast<ACTUAL_COMP *>(senior),
                              static_cast<ACTUAL_COMP *>(president)}) {
        // A new fixture for each competition, so that a venue set by the one before cannot make
        // the check pass.
        FIXTURE final;
        EXPECT_TRUE(comp->choose_venue(&final, code)) << comp->get_unique_id();
        EXPECT_EQ(final.venue, national);
    }
    EXPECT_TRUE(munster->choose_venue(&fixture, code));
    EXPECT_EQ(fixture.venue, munster_ground);
    FIXTURE other;
    // Both grounds exist now and the code is the same, yet the Leinster Cup still refuses: its
    // final is not tied to either ground.
    EXPECT_FALSE(leinster->choose_venue(&other, code));
}

TEST_F(IrelandRules, TransferWindowsOf2002AndOfTheCalendarSeasons)
{
    // Template dates: weekday (0 none), day, month 0-11, year.
    struct TEMPLATE
    {
        int32_t weekday, day, month;
        uint16_t year;
    };
    // The years 2000 and 2001 in these dates only place them relative to each other. In the 2003
    // row the second window opens on 11 November of the first year and ends on 30 June of the
    // next, so it runs across the turn of the year.
    const struct
    {
        uint16_t year;
        TEMPLATE close_from, close_to, open_from, open_to;
    } cases[] = {
        {2002, {1, 20, 1, 2001}, {7, 8, 6, 2000}, {0, 10, 1, 2000}, {0, 31, 9, 2000}},
        {2003, {1, 11, 1, 2001}, {7, 3, 2, 2001}, {0, 11, 10, 2000}, {0, 30, 5, 2001}},
    };
    for (const auto &c : cases) {
        IRE_TRANSFER_RULES rules;
        rules.setup_for_year(c.year);
        // The expected dates go through the rules' own conversion, after setup_for_year, so both
        // sides of the comparison are day numbers on the same scale.
        auto day_of = [&rules](const TEMPLATE &t) { return rules.date_to_day(t.weekday, t.day, t.month, t.year); };
        ASSERT_EQ(rules.get_window_count(), 2) << c.year;
        const TRANSFER_WINDOW *close = rules.get_window(0);
        const TRANSFER_WINDOW *open = rules.get_window(1);
        EXPECT_EQ(close->window_kind, 5);
        EXPECT_EQ(open->window_kind, 1);
        EXPECT_EQ(open->first_level, 255);
        EXPECT_EQ(open->last_level, 255);
        EXPECT_EQ(close->start_day, day_of(c.close_from)) << c.year;
        EXPECT_EQ(close->end_day, day_of(c.close_to)) << c.year;
        EXPECT_EQ(open->start_day, day_of(c.open_from)) << c.year;
        EXPECT_EQ(open->end_day, day_of(c.open_to)) << c.year;
        EXPECT_EQ(rules.get_work_permit_rule_count(), 4);
        EXPECT_EQ(rules.get_loan_rule_count(), 1);
    }
    // The two seasons' windows differ.
    IRE_TRANSFER_RULES first, later;
    // Since the checks above use the conversion of the object under test, a conversion that gave
    // one number for everything would pass them. Comparing the start days of two seasons rules
    // that out.
    first.setup_for_year(2002);
    later.setup_for_year(2003);
    EXPECT_NE(first.get_window(0)->start_day, later.get_window(0)->start_day);
    EXPECT_NE(first.get_window(1)->start_day, later.get_window(1)->start_day);
}

// Two clubs from each group, one club outside both and a null team are asked for their group. The
// answer 255 means no fixed group, and a null team must give it too.
TEST_F(IrelandRules, TheFirstDivisionCupsFixedGroupsAndItsSavedDrawMethod)
{
    IRE_FIRST_CUP *cup = make<IRE_FIRST_CUP>();
    const struct
    {
        int32_t club_id;
        uint8_t group;
    } cases[] = {{587, 1}, {560759, 1}, {592, 0}, {1300918, 0}, {588, 255}};
    for (const auto &c : cases) {
        // Club and team live on the stack and are in no table, so the group can only come from the
        // club's id.
        CLUB club;
        club.set_unique_id(c.club_id);
        TEAM team(TEAM_BASE::first_team, &club, 1);
        EXPECT_EQ(cup->get_draw_section(&team), c.group) << c.club_id;
    }
    EXPECT_EQ(cup->get_draw_section(nullptr), 255);

    // These are the two methods the cup can choose for its draw: 9 with the fixed groups and 7
    // when a club outside them takes part. Both must survive saving and loading.
    for (const uint8_t method : {7, 9}) {
        cup->draw_method = method;
        MESSAGE stream(0);
        ASSERT_TRUE(cup->save_extra(stream));
        IRE_FIRST_CUP *loaded = make<IRE_FIRST_CUP>();
        // Cleared before loading, so that the value checked afterwards can only have come from the
        // stream.
        loaded->draw_method = 0;
        // Saving left the position at the end of what was written; without going back to the start
        // there would be nothing to load.
        stream.seek(0);
        ASSERT_TRUE(loaded->load_extra(stream));
        EXPECT_EQ(loaded->draw_method, method);
        // Nothing left to read: a short file fails.
        EXPECT_FALSE(loaded->load_extra(stream));
    }
}

// One group is taken through four days in order, each starting from the state the last one left.
// On 28 February 2003 a single tick must both advance the year and move the start day to 2
// January. From then on 2 January is the day that counts, and 28 February 2004 must change
// nothing.
TEST_F(IrelandRules, TheRollThatMovesTheSeasonStartStillAdvancesTheYear)
{
    DYNLIB::register_table(irl_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, ireland, europe);
    ASSERT_TRUE(group.bind_entry_points());
    // Only an active group rolls, so without this the ticks below would leave the year at 2002.
    group.set_active(true);
    group.set_season_year(2002);
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);

    const struct
    {
        QV_SHORT_DATE today;
        uint16_t year;
        int16_t start_day;
        uint16_t windows_of;
    } days[] = {
        // The last day of February 2003 rolls into the first calendar season.
        {day(27, 2, 2003), 2002, day(28, 2, 1999).get_day_of_year(), 2002},
        {day(28, 2, 2003), 2003, day(2, 1, 1999).get_day_of_year(), 2003},
        {day(2, 1, 2004), 2004, day(2, 1, 1999).get_day_of_year(), 2004},
        {day(28, 2, 2004), 2004, day(2, 1, 1999).get_day_of_year(), 2004},
    };
    // The 2002 windows come from the bind.
    settings->get_transfer_rules()->setup_for_year(2002);
    for (const auto &d : days) {
        set_today(d.today);
        group.process_tick();
        EXPECT_EQ(group.get_season_year(), d.year) << d.today.get_day_of_year();
        EXPECT_EQ(settings->season_start_day, d.start_day) << d.today.get_day_of_year();
        const TRANSFER_RULES *rules = settings->get_transfer_rules();
        ASSERT_EQ(rules->get_window_count(), 2);
        // New rules set up directly for the expected year serve as the measure, so the test shows
        // that the roll also renewed the transfer windows and not just the year and start day.
        IRE_TRANSFER_RULES expected;
        expected.setup_for_year(d.windows_of);
        EXPECT_EQ(rules->get_window(0)->start_day, expected.get_window(0)->start_day) << d.today.get_day_of_year();
        EXPECT_EQ(rules->get_window(1)->start_day, expected.get_window(1)->start_day) << d.today.get_day_of_year();
    }
}

// The saved group never rolls here, so its own start day is still the one from the bind. A start
// on 2 January after loading must have been worked out again from the season year, the first
// season and the pending flag. A pending roll has not taken effect yet: 2003 with the flag keeps
// the old start, while 2005 with it already had the 2003 change.
TEST_F(IrelandRules, ALoadedGroupGetsBackTheSeasonStartItsLastRollMoved)
{
    DYNLIB::register_table(irl_rule_table);
    // The group has no competitions, so nothing is written into the folder.
    const FOLDER folder;
    const struct
    {
        uint16_t season_year;
        uint8_t roll_pending;
        int16_t start_day;
    } cases[] = {
        // Never rolled: the first season's start.
        {2002, 0, day(28, 2, 1999).get_day_of_year()},
        // The year moved on at the start day but the roll still waits for the leagues.
        {2003, 1, day(28, 2, 1999).get_day_of_year()},
        {2003, 0, day(2, 1, 1999).get_day_of_year()},
        {2005, 1, day(2, 1, 1999).get_day_of_year()},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(rule_group_kinds::nation, ireland, europe);
        ASSERT_TRUE(group.bind_entry_points());
        group.set_season_year(c.season_year);
        group.get_settings()->first_season_year = 2002;
        group.get_settings()->roll_pending = c.roll_pending;
        MESSAGE stream(0);
        ASSERT_TRUE(group.save(stream, folder));

        // A second group with settings of its own from a new bind, so nothing carries over from
        // the saved one except through the stream.
        RULE_GROUP loaded(rule_group_kinds::nation, ireland, europe);
        ASSERT_TRUE(loaded.bind_entry_points());
        // The game's own group is active before its record is read; only an active group
        // rolls, so only its settings come back rolled.
        loaded.set_active(true);
        stream.seek(0);
        ASSERT_TRUE(loaded.load(stream, folder, 4));
        EXPECT_EQ(loaded.get_settings()->season_start_day, c.start_day) << c.season_year;
    }
}

// Each league reports its finished table through on_stage_finished, and the play-off needs clubs
// from both. The first report must build nothing and the second must build it, whichever league
// that is. The play-off then counts as the second stage of both leagues.
TEST_F(IrelandRules, ThePlayOffIsBuiltOnceByTheLeagueThatFinishesLast)
{
    // Either league may finish first; the other's notice builds the play-off.
    for (const bool premier_last : {false, true}) {
        // Each pass needs leagues without any stages, so it builds its own world.
        SetUp();
        // Both leagues must stand in the competitions table, since each has to find the other to
        // see whether its table is finished.
        IRE_PREM *premier = make_listed<IRE_PREM>();
        IRE_FIRST *first = make_listed<IRE_FIRST>();
        std::vector<TEAM *> top;
        std::vector<TEAM *> lower;
        for (int32_t i = 0; i < 4; ++i)
            top.push_back(add_club(3000 + i, premier));
        for (int32_t i = 0; i < 5; ++i)
            lower.push_back(add_club(4000 + i, first));
        // The clubs had to be added first: the table gets its rows from the teams in the division
        // at this moment.
        premier->create_first_stages(true);
        first->create_first_stages(true);
        auto *top_table = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
        auto *lower_table = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0));
        ASSERT_TRUE(top_table && lower_table);

        ACTUAL_COMP *early = premier_last ? static_cast<ACTUAL_COMP *>(first) : premier;
        ACTUAL_COMP *late = premier_last ? static_cast<ACTUAL_COMP *>(premier) : first;
        ASSERT_EQ(finish(dynamic_cast<LEAGUE_STAGE *>(early->get_stage(0)), early == premier ? top : lower), 2);
        // Called by hand, because no calendar runs in this world to notice that the table is done.
        early->on_stage_finished(early->get_stage(0));
        // Half of the entrants' order is still unknown at this point, so the Premier Division must
        // have its league stage and nothing else.
        EXPECT_EQ(premier->get_stage_list_count(), 1) << premier_last;
        ASSERT_EQ(finish(dynamic_cast<LEAGUE_STAGE *>(late->get_stage(0)), late == premier ? top : lower), 2);
        late->on_stage_finished(late->get_stage(0));

        ASSERT_EQ(premier->get_stage_list_count(), 2) << premier_last;
        EXPECT_EQ(first->get_stage_list_count(), 2) << premier_last;
        // The First Division's second, third and fourth, then the Premier Division's
        // second-last: drawn second v third and fourth v the Premier Division's club.
        const std::vector<TEAM *> expected = {lower[3], lower[2], lower[1], top[1]};
        EXPECT_EQ(teams_of(premier->get_stage(1)), expected) << premier_last;
        EXPECT_NE(dynamic_cast<CUP_STAGE *>(premier->get_stage(1)), nullptr);

        // A second notice from either builds nothing more.
        premier->on_stage_finished(top_table);
        first->on_stage_finished(lower_table);
        // Calling the builder directly must be as harmless as a repeated notice; a second play-off
        // would send clubs up and down twice.
        premier->build_playoff();
        EXPECT_EQ(premier->get_stage_list_count(), 2);
        EXPECT_EQ(first->get_stage_list_count(), 2);
        TearDown();
    }
    // The last pass took the world down, so a new one is built for the framework's own TearDown to
    // remove.
    SetUp();
}

// The First Division is a plain record here, with clubs but no table to read an order from. The
// play-off must then choose its clubs from the division itself and need not wait for a second
// league to finish.
TEST_F(IrelandRules, WithoutAFirstDivisionItsStrongestClubGoesUpAndThreePlay)
{
    IRE_PREM *premier = make_listed<IRE_PREM>();
    std::vector<TEAM *> top;
    for (int32_t i = 0; i < 4; ++i)
        top.push_back(add_club(3000 + i, premier));
    // The division's clubs are not played; the strongest is the last.
    std::vector<TEAM *> lower;
    // The reputations are 100, 200, 300 and 400, all different, so the order of strength is clear.
    for (int32_t i = 0; i < 4; ++i)
        lower.push_back(add_club(4000 + i, record_of(ire_ids::first_division), static_cast<int16_t>(100 + 100 * i)));
    premier->create_first_stages(true);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
    ASSERT_NE(table, nullptr);
    // Not finished: nothing.
    premier->build_playoff();
    EXPECT_EQ(premier->get_stage_list_count(), 1);

    ASSERT_EQ(finish(table, top), 2);
    premier->on_stage_finished(table);
    ASSERT_EQ(premier->get_stage_list_count(), 2);
    const std::vector<TEAM *> drawn = teams_of(premier->get_stage(1));
    ASSERT_EQ(drawn.size(), 4u);
    // In this case the Premier Division's club stands first in the stage. When both leagues are
    // played it comes last, after the three from the First Division.
    EXPECT_EQ(drawn[0], top[1]);
    // Four different clubs of the division: one goes straight up, three play.
    ARRAY<TEAM *, int16_t> &up = premier->get_extra_team_list();
    ASSERT_EQ(up.get_count(), 1);
    std::vector<TEAM *> chosen(drawn.begin() + 1, drawn.end());
    chosen.push_back(up.get(0));
    // Sorted by address, which has no meaning of its own but lets the two lists be compared as
    // sets. It shows that no club was used twice or left out.
    std::sort(chosen.begin(), chosen.end());
    std::vector<TEAM *> all = lower;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(chosen, all);
    premier->on_stage_finished(table);
    EXPECT_EQ(premier->get_stage_list_count(), 2);
}

namespace {

// A missing team or a team without a club becomes -1 and keeps its place, so positions and sizes
// stay right and the gap shows in a failed comparison.
std::vector<int32_t> club_ids_of(STAGE *stage)
{
    std::vector<int32_t> ids;
    for (TEAM *team : teams_of(stage))
        ids.push_back(team && team->get_club() ? team->get_club()->get_unique_id() : -1);
    return ids;
}

// Works on a copy, so the caller's list keeps its order. It is used where a draw may mix the clubs
// and only the set of them is fixed.
std::vector<int32_t> sorted(std::vector<int32_t> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Equal values stand next to each other after sorting, so looking at neighbours is enough. Two
// missing clubs, both -1, would also count as a repeat.
bool distinct(std::vector<int32_t> values)
{
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// The numbers of a round must add up: its teams are the winners of the round before plus the new
// entrants, and its ties are half its teams. In the Senior Cup 10 winners and 22 newcomers make 32
// teams and 16 ties.
struct ROUND_SHAPE
{
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
    bool operator==(const ROUND_SHAPE &) const = default;
};

// Lets the test framework print a readable row when two lists of rounds differ.
std::ostream &operator<<(std::ostream &out, const ROUND_SHAPE &r)
{
    return out << "{" << r.stage_name << ", " << r.teams << ", " << r.ties << ", " << r.new_entrants << "}";
}

std::vector<ROUND_SHAPE> shapes_of(const CUP_SETTINGS &settings)
{
    std::vector<ROUND_SHAPE> shapes;
    for (int32_t i = 0; i < settings.get_rounds().get_count(); ++i) {
        const CUP_ROUND *round = settings.get_round(i);
        // A round without a stage name gets -1, which matches no expected row and so fails the
        // comparison without following a null pointer.
        shapes.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants});
    }
    return shapes;
}

} // namespace

// Twenty clubs from below the leagues play the first round, and the 22 league clubs join in the
// second, which makes 42 in all. The entrants' list must keep that order, because the first round
// takes the front of it.
TEST_F(IrelandRules, TheSeniorCupTakesTwentyFromBelowThenBothLeagues)
{
    IRE_SENIOR_CHAL_CUP *cup = make<IRE_SENIOR_CHAL_CUP>();
    cup->set_nation(ireland);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 1, count), nullptr);
    const std::vector<ROUND_SHAPE> expected = {{28, 20, 10, 20}, {6, 32, 16, 22}, {7, 16, 8, 0},
                                               {17, 8, 4, 0},    {18, 4, 2, 0},   {20, 2, 1, 0}};
    EXPECT_EQ(shapes_of(*settings), expected);
    const CUP_ROUND *first = settings->get_round(0);
    EXPECT_EQ(first->draw_date.get_value(), at(day(26, 6, 2002), 1200).get_value());
    EXPECT_EQ(first->match_date.get_value(), at(day(7, 7, 2002), 1500).get_value());
    EXPECT_EQ(first->replays, 1);
    EXPECT_EQ(first->second_match_rules, 15);
    EXPECT_EQ(first->days_between_legs, 7);
    EXPECT_EQ(first->fixture_kind, 3);
    const CUP_ROUND *semi = settings->get_round(4);
    EXPECT_EQ(semi->fixture_kind, 5);
    EXPECT_EQ(semi->get_tv_dates().get_count(), 1);
    const CUP_ROUND *final = settings->get_round(5);
    EXPECT_EQ(final->match_date.get_value(), at(day(27, 10, 2002), 1500).get_value());
    EXPECT_EQ(final->venue_code, 16);
    EXPECT_EQ(final->fixture_kind, 5);
    // Each draw after the first is at noon the day after the previous round.
    const CUP_ROUND *quarter = settings->get_round(3);
    // The quarter-final's date is stripped of its time and moved on by a day, then given noon.
    // Expecting a date derived from the settings keeps the check to the rule and not to one fixed
    // day.
    const QV_SHORT_DATE after_quarter =
        QV_SHORT_DATE(quarter->match_date.get_day_of_year(), quarter->match_date.get_year()).add_days(1);
    EXPECT_EQ(semi->draw_date.get_value(), at(after_quarter, 1200).get_value());

    // The lowest league is short: the best of the pool make up its places before the
    // leagues' clubs join.
    const struct
    {
        int32_t league, clubs;
    } below[] = {{ire_ids::regional_league_a, 5}, {ire_ids::regional_league_b, 5}, {ire_ids::regional_league_c, 5},
                 {ire_ids::regional_league_d, 3}, {association_recipes::non_league_pool_id, 4}};
    int32_t id = 1000;
    std::vector<int32_t> expected_lower;
    for (const auto &b : below)
        for (int32_t i = 0; i < b.clubs; ++i, ++id) {
            add_club(id, record_of(b.league), static_cast<int16_t>(500 - i));
            // The four leagues give 5 + 5 + 5 + 3 = 18 clubs, so two places of the twenty are
            // open. Reputation falls from 500 within each league, which makes the pool's first
            // two, 1018 and 1019, its best.
            if (b.league != association_recipes::non_league_pool_id || i < 2)
                expected_lower.push_back(id);
        }
    std::vector<int32_t> league_ids;
    for (int32_t i = 0; i < 22; ++i, ++id) {
        league_ids.push_back(id);
        add_club(id, record_of(i < 12 ? ire_ids::first_division : ire_ids::premier_division));
    }
    // Earlier steps may have left reports behind; after this the count below belongs to this one
    // draw.
    clear_captured_reports();
    cup->create_first_stages(true);
    const std::vector<int32_t> entrants = club_ids_of(cup->get_stage(0));
    ASSERT_EQ(entrants.size(), 42u);
    // The first twenty and the last 22 are compared separately, so a league club in the first
    // round would fail even if the whole set of clubs were right.
    EXPECT_EQ(sorted(std::vector<int32_t>(entrants.begin(), entrants.begin() + 20)), expected_lower);
    EXPECT_EQ(sorted(std::vector<int32_t>(entrants.begin() + 20, entrants.end())), league_ids);
    EXPECT_EQ(count_captured_reports("only 18 entrants found."), 1);
}

// In 2002 the cup is not played, and creating its first stages must leave it with none. For 2003
// the 21 clubs named in its list, four from the regional leagues and one from the pool fill its 26
// places.
TEST_F(IrelandRules, TheLeagueCupFillsItsGroupsInListOrderFromTheSecondSeason)
{
    IRE_LEAGUE_CUP *unplayed = make<IRE_LEAGUE_CUP>(2002);
    unplayed->create_first_stages(true);
    EXPECT_EQ(unplayed->get_stage_count(), 0);
    EXPECT_EQ(unplayed->get_stage_list_count(), 0);

    IRE_LEAGUE_CUP *cup = make<IRE_LEAGUE_CUP>(2003);
    cup->set_nation(ireland);
    // Every named club but 595; 596 plays in the league a place is taken from, beside 700.
    const std::vector<int32_t> named = {587, 588, 589, 590, 591, 592, 593, 596, 597, 598, 599, 114809, 120533,
                                        129380, 559492, 560759, 1300916, 1300918, 1300920, 1300922, 5100326};
    // The ids rise from first to last, which gives the teams table its id order as the clubs are
    // added.
    for (const int32_t id : {587, 588, 589, 590, 591, 592, 593, 596, 597, 598, 599, 700, 701, 702, 703, 800,
                             801, 114809, 120533, 129380, 559492, 560759, 1300916, 1300918, 1300920, 1300922,
                             5100326}) {
        int32_t league = ire_ids::premier_division;
        if (id == 596 || id == 700)
            league = ire_ids::regional_league_a;
        else if (id == 701)
            league = ire_ids::regional_league_b;
        else if (id == 702)
            league = ire_ids::regional_league_c;
        else if (id == 703)
            league = ire_ids::regional_league_d;
        else if (id >= 800 && id < 900)
            league = association_recipes::non_league_pool_id;
        // 800 gets 900 and is clearly the best of the pool, ahead of 801, so it must take the
        // missing club's place. 596 is weaker than 700 in their shared league and is already in by
        // name, which leaves 700 for the place that goes to the league.
        add_club(id, record_of(league), static_cast<int16_t>(id == 800 ? 900 : (id == 596 ? 50 : 100)));
    }
    clear_captured_reports();
    cup->create_first_stages(true);
    EXPECT_EQ(cup->get_stage_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    const std::vector<int32_t> entrants = club_ids_of(groups);
    ASSERT_EQ(entrants.size(), 26u);
    EXPECT_TRUE(distinct(entrants));
    // Both ends are included, which is why 1 is added to the last index. The result is sorted, as
    // the draw may mix the clubs inside a range.
    auto range = [&entrants](int32_t first, int32_t last) {
        return sorted(std::vector<int32_t>(entrants.begin() + first, entrants.begin() + last + 1));
    };
    // The missing club's place goes to the best of the pool; the league's place to its
    // club not yet listed. Each range is mixed only within itself.
    EXPECT_EQ(range(0, 5), sorted({596, 800, 1300916, 1300922, 1300920, 700}));
    EXPECT_EQ(range(6, 11), sorted({559492, 592, 588, 560759, 599, 597}));
    EXPECT_EQ(range(12, 17), sorted({114809, 5100326, 587, 129380, 593, 702}));
    // These eight are compared unsorted, unlike the ranges before them: this part of the list must
    // stay in its own order.
    EXPECT_EQ(std::vector<int32_t>(entrants.begin() + 18, entrants.end()),
              (std::vector<int32_t>{589, 120533, 590, 703, 1300918, 598, 591, 701}));
    // The count in the report is taken before the pool is used: 21 named clubs and 4 from the
    // regional leagues are 25, and 800 makes the 26th.
    EXPECT_EQ(count_captured_reports("only 25 entrants found."), 1);

    int16_t count = -1;
    auto group_settings = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(count, 26);
    EXPECT_EQ(group_settings->group_count, 8);
    EXPECT_EQ(group_settings->draw_kind, 0);
    ASSERT_NE(group_settings->get_stage_name(), nullptr);
    EXPECT_EQ(group_settings->get_stage_name()->get_unique_id(), 73);
    for (int32_t group = 0; group < 8; ++group) {
        const LEAGUE_SETTINGS *league = group_settings->get_group_settings(group);
        ASSERT_NE(league, nullptr);
        // Six groups of 3 and two of 4 hold 18 + 8 = 26 clubs, the full number of entrants. One
        // place in each group leads on, so the eight winners fill the knock-out stage exactly.
        EXPECT_EQ(league->team_count, group < 6 ? 3 : 4) << group;
        EXPECT_EQ(league->meetings, 1);
        EXPECT_EQ(league->promotion_places, 1);
    }
    count = -1;
    auto knock_out = settings_of<CUP_SETTINGS>(*cup, 1, count);
    ASSERT_NE(knock_out, nullptr);
    EXPECT_EQ(count, 8);
    const std::vector<ROUND_SHAPE> expected = {{17, 8, 4, 8}, {18, 4, 2, 0}, {20, 2, 1, 0}};
    EXPECT_EQ(shapes_of(*knock_out), expected);
    const CUP_ROUND *final = knock_out->get_round(2);
    EXPECT_EQ(final->legs, 2);
    // This is the first leg; with seven days between legs the second falls on 13 August 2003.
    EXPECT_EQ(final->match_date.get_value(), at(day(6, 8, 2003), 1930).get_value());
    EXPECT_EQ(final->days_between_legs, 7);
    EXPECT_EQ(knock_out->get_round(0)->match_date.get_value(), at(day(28, 5, 2003), 1930).get_value());
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 2, count), nullptr);

    STAGE_POSITION_DESCRIPTION place;
    int16_t places = 0;
    // Positions count from 0, so 6 is the last of seven that have a description, and 7 must be
    // refused.
    EXPECT_TRUE(cup->get_position_description(6, &place, &places));
    EXPECT_EQ(places, 7);
    EXPECT_EQ(place.count, 2);
    EXPECT_EQ(place.id, 73);
    EXPECT_FALSE(cup->get_position_description(7, &place, &places));
}

// This cup is the reverse of the League Cup: it is played in 2002 and has no stages from 2003. The
// draw uses the fixed groups while the twelve known clubs make up the division, and switches to
// the other method as soon as one of them is replaced.
TEST_F(IrelandRules, TheFirstDivisionCupIsDrawnInFixedGroupsUntilANewcomerComes)
{
    IRE_FIRST_CUP *later = make<IRE_FIRST_CUP>(2003);
    later->create_first_stages(true);
    EXPECT_EQ(later->get_stage_count(), 0);
    EXPECT_EQ(later->get_stage_list_count(), 0);

    const std::vector<int32_t> twelve = {587, 589, 592, 593, 595, 598, 114809, 120533, 129380, 559492, 560759, 1300918};
    const struct
    {
        bool newcomer;
        uint8_t method;
    } cases[] = {{false, 9}, {true, 7}};
    for (const auto &c : cases) {
        SetUp();
        std::vector<int32_t> clubs = twelve;
        // Swaps 1300918, a club with a fixed group, for one that has none. The number of clubs
        // stays at twelve, so only the newcomer can cause the change of method.
        if (c.newcomer)
            clubs.back() = 1300999;
        std::sort(clubs.begin(), clubs.end());
        for (const int32_t id : clubs)
            add_club(id, record_of(ire_ids::first_division));
        IRE_FIRST_CUP *cup = make<IRE_FIRST_CUP>(2002);
        cup->create_first_stages(true);
        // The method is chosen while the stages are created and kept in the cup. The group
        // settings asked for below must carry the same value, so the order of the calls matters.
        EXPECT_EQ(cup->draw_method, c.method);
        ASSERT_NE(dynamic_cast<GROUP_STAGE *>(cup->get_stage(0)), nullptr);
        EXPECT_EQ(sorted(club_ids_of(cup->get_stage(0))), clubs);
        int16_t count = -1;
        auto groups = settings_of<GROUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(count, 12);
        EXPECT_EQ(groups->draw_kind, c.method);
        EXPECT_EQ(groups->group_count, 2);
        EXPECT_EQ(groups->naming_kind, 4);
        count = -1;
        auto final = settings_of<CUP_SETTINGS>(*cup, 1, count);
        ASSERT_NE(final, nullptr);
        // The two group winners meet in a single round of two legs, which is the whole second
        // stage.
        EXPECT_EQ(count, 2);
        ASSERT_EQ(final->get_rounds().get_count(), 1);
        EXPECT_EQ(final->get_round(0)->legs, 2);
        EXPECT_EQ(final->get_round(0)->match_date.get_value(), at(day(28, 8, 2002), 1930).get_value());
        TearDown();
    }
    SetUp();
}

// The two cups fill their places in opposite order. Leinster takes its league clubs first and
// completes sixteen from the regional league; Munster takes sixteen from its regional league
// first, then its league club, and then the pool.
TEST_F(IrelandRules, TheRegionalCupsTakeTheirLeagueClubsAndFillToTheirSize)
{
    // 588 and 599 of the Leinster clubs play in the leagues, 596 below them; 590 of
    // Munster's in the First Division. Twenty clubs in each regional league.
    add_club(588, record_of(ire_ids::premier_division));
    add_club(590, record_of(ire_ids::first_division));
    add_club(596, record_of(ire_ids::regional_league_a));
    add_club(599, record_of(ire_ids::first_division));
    for (int32_t i = 0; i < 20; ++i) {
        add_club(2000 + i, record_of(ire_ids::regional_league_a), static_cast<int16_t>(400 - i));
        add_club(3000 + i, record_of(ire_ids::regional_league_d), static_cast<int16_t>(400 - i));
    }
    // The reputations run from 60 down to 57, so 9003 is the weakest and must be the one left out.
    for (int32_t i = 0; i < 4; ++i)
        add_club(9000 + i, record_of(association_recipes::non_league_pool_id), static_cast<int16_t>(60 - i));
    clear_captured_reports();

    IRE_LEINSTER_CUP *leinster = make<IRE_LEINSTER_CUP>();
    leinster->set_nation(ireland);
    leinster->create_first_stages(true);
    std::vector<int32_t> entrants = club_ids_of(leinster->get_stage(0));
    ASSERT_EQ(entrants.size(), 16u);
    // The league clubs from the last in the team table up, then the league below.
    EXPECT_EQ(entrants[0], 599);
    EXPECT_EQ(entrants[1], 588);
    EXPECT_TRUE(distinct(entrants));

    IRE_MUNSTER_CUP *munster = make<IRE_MUNSTER_CUP>();
    munster->set_nation(ireland);
    munster->create_first_stages(true);
    entrants = club_ids_of(munster->get_stage(0));
    // Sixteen of its league, then its one league club and three of the pool.
    ASSERT_EQ(entrants.size(), 20u);
    // Clubs 3000 to 3019 are the ones from regional league D, and dividing by 1000 tells them from
    // all others here. Which sixteen of them come in, and in what order, is left open.
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(entrants[i] / 1000, 3) << i;
    EXPECT_EQ(entrants[16], 590);
    EXPECT_EQ(sorted(std::vector<int32_t>(entrants.begin() + 17, entrants.end())),
              (std::vector<int32_t>{9000, 9001, 9002}));
    // Sixteen regional clubs and 590 make 17 of the 20 places, and the pool supplies three.
    // Leinster filled its sixteen without the pool and so adds no such report.
    EXPECT_EQ(count_captured_reports("only 17 entrants found."), 1);

    // In the Munster Cup sixteen clubs play down to four, and four more join in the third round: 4
    // + 4 = 8 teams and 4 ties. That is why 590 and the three from the pool must stand last in its
    // entrants. The rounds are the same in both seasons; only the dates move.
    const struct
    {
        uint16_t season;
        ACTUAL_COMP *cup;
        int16_t teams;
        std::vector<ROUND_SHAPE> rounds;
        QV_DATE first_match, final_match;
        uint8_t final_venue;
    } cases[] = {
        {2002, leinster, 16, {{6, 16, 8, 16}, {17, 8, 4, 0}, {18, 4, 2, 0}, {20, 2, 1, 0}},
         at(day(7, 8, 2002), 1930), at(day(13, 11, 2002), 1930), 1},
        {2003, leinster, 16, {{6, 16, 8, 16}, {17, 8, 4, 0}, {18, 4, 2, 0}, {20, 2, 1, 0}},
         at(day(23, 4, 2003), 1930), at(day(23, 7, 2003), 1930), 1},
        {2002, munster, 20, {{6, 16, 8, 16}, {7, 8, 4, 0}, {17, 8, 4, 4}, {18, 4, 2, 0}, {20, 2, 1, 0}},
         at(day(7, 8, 2002), 1930), at(day(15, 1, 2003), 1930), 16},
        {2003, munster, 20, {{6, 16, 8, 16}, {7, 8, 4, 0}, {17, 8, 4, 4}, {18, 4, 2, 0}, {20, 2, 1, 0}},
         at(day(19, 3, 2003), 1930), at(day(23, 7, 2003), 1930), 16},
    };
    for (const auto &c : cases) {
        // The same two cup objects serve both seasons, since settings are created anew at each
        // call from the season year set here.
        c.cup->set_season_year_value(c.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*c.cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, c.teams);
        EXPECT_EQ(shapes_of(*settings), c.rounds) << c.season;
        // Taken as the last round because the cups differ in length, four rounds in Leinster and
        // five in Munster.
        const CUP_ROUND *final = settings->get_round(settings->get_rounds().get_count() - 1);
        EXPECT_EQ(settings->get_round(0)->match_date.get_value(), c.first_match.get_value()) << c.season;
        EXPECT_EQ(final->match_date.get_value(), c.final_match.get_value()) << c.season;
        EXPECT_EQ(final->venue_code, c.final_venue);
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*c.cup, 1, count), nullptr);
    }
}

// The candidates come from last season's results, held in the teams' last division and last
// position, and from the Senior Cup's history. Their current divisions alone would not qualify
// them.
TEST_F(IrelandRules, ThePresidentsCupTakesTheFirstTwoQualifiersAndMovesAPassedDay)
{
    // The Senior Cup has to be in the table, as the President's Cup finds its holder through it.
    IRE_SENIOR_CHAL_CUP *senior = make_listed<IRE_SENIOR_CHAL_CUP>();
    COMP_HISTORY history;
    // The history is a local object that the cup only points to. It must be taken away again
    // before the test ends, because the cup lives in the table until TearDown.
    senior->set_history(&history);
    // The premier division's last table: 3001 first, then 588, then 3002; 596 is the
    // First Division's champion; 4001 plays in the league that qualifies.
    TEAM *outsider = add_club(588, record_of(ire_ids::premier_division));
    TEAM *named = add_club(596, record_of(ire_ids::first_division));
    TEAM *unnamed = add_club(3001, record_of(ire_ids::premier_division));
    TEAM *third = add_club(3002, record_of(ire_ids::premier_division));
    TEAM *regional = add_club(4001, record_of(ire_ids::regional_league_a));
    for (TEAM *team : {outsider, unnamed, third})
        team->set_last_division(record_of(ire_ids::premier_division));
    named->set_last_division(record_of(ire_ids::first_division));
    unnamed->set_last_position(1);
    outsider->set_last_position(2);
    third->set_last_position(3);
    named->set_last_position(1);

    // Without a holder that qualifies, the pair is 588 and 596, in that order. A holder that
    // qualifies moves to the front: 4001 pushes 596 out, and 596 itself simply changes places with
    // 588. 3001 gets in neither as first in the table nor as holder.
    const struct
    {
        TEAM *holder;
        std::vector<int32_t> clubs;
    } cases[] = {
        // The holder counts when it qualifies like any other candidate.
        {regional, {4001, 588}},
        {unnamed, {588, 596}},
        {nullptr, {588, 596}},
        {named, {596, 588}},
    };
    for (const auto &c : cases) {
        history.teams[COMP_HISTORY::winner] = c.holder;
        IRE_PRESIDENT_CUP *cup = make<IRE_PRESIDENT_CUP>(2003);
        cup->set_nation(ireland);
        // Before the cup's day in February, so the entrants are tested without the move to a later
        // date.
        set_today(day(1, 1, 2003));
        cup->create_first_stages(true);
        EXPECT_EQ(club_ids_of(cup->get_stage(0)), c.clubs);
    }
    senior->set_history(nullptr);

    // One qualifier: not played this season.
    outsider->set_last_division(nullptr);
    history.teams[COMP_HISTORY::winner] = nullptr;
    IRE_PRESIDENT_CUP *short_cup = make<IRE_PRESIDENT_CUP>(2003);
    short_cup->set_nation(ireland);
    clear_captured_reports();
    short_cup->create_first_stages(true);
    EXPECT_EQ(short_cup->get_stage_list_count(), 0);
    EXPECT_EQ(short_cup->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);

    // Its day in 2003 has passed when the season starts on the last day of February: a
    // week on, to the Sunday, drawn at once.
    const struct
    {
        uint16_t season;
        QV_SHORT_DATE today;
        QV_DATE draw, match;
    } dates[] = {
        {2002, day(9, 6, 2002), at(day(26, 6, 2002), 1200), at(day(7, 7, 2002), 1500)},
        {2003, day(1, 1, 2003), at(day(1, 1, 2003), 1200), at(day(16, 2, 2003), 1500)},
        {2003, day(28, 2, 2003), at(day(28, 2, 2003), 0), at(day(9, 3, 2003), 1500)},
        {2003, day(16, 2, 2003), at(day(1, 1, 2003), 1200), at(day(16, 2, 2003), 1500)},
    };
    for (const auto &d : dates) {
        // Must come before the settings are created, because that is when the cup compares its
        // match day with the current date.
        set_today(d.today);
        IRE_PRESIDENT_CUP *cup = make<IRE_PRESIDENT_CUP>(d.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(settings->get_rounds().get_count(), 1);
        const CUP_ROUND *round = settings->get_round(0);
        EXPECT_EQ(round->draw_date.get_value(), d.draw.get_value()) << d.today.get_day_of_year();
        EXPECT_EQ(round->match_date.get_value(), d.match.get_value()) << d.today.get_day_of_year();
        EXPECT_EQ(round->venue_code, 16);
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 1, count), nullptr);
    }
}
