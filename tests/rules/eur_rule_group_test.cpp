/*
 * Checks Europe's rule group with GoogleTest: the settings it binds, the four cups it creates, who
 * enters them, how their rounds are shaped and where winners and losers go next. The fixtures
 * build on one another: the first makes a database with a continent, a nation and a league, the
 * second adds cup records and stage names, and the third adds the managers that hold round dates.
 * Tests give teams a cup and an entry stage, have the cup create its first stages, then call its
 * hooks for settings, entrants and finished stages. Month numbers count from 0, so 8 is September.
 * Cups kept in the fixture's list are deleted at teardown before the database goes.
 */
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/eur_comps.h"
#include "rules/eur_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Europe with one nation and its league.
class EuropeanGroup : public testing::Test
{
protected:
    // The order follows the links: the continent exists before the nation that points to it, and
    // the nation before its league. The records are handed to the database's tables, and the raw
    // pointers kept here serve only as shortcuts to them.
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(EUR_SEEDING::europe);
        europe->three_letter = RAW_STRING("EUR");
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(765);
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        league = new COMP;
        league->set_unique_id(11);
        league->set_nation(nation);
        database->get_table(table_ids::competitions)->add_record(league);
    }

    // The cups go while the database they refer to still stands. The two static calls clear
    // registrations that belong to no fixture object and would otherwise carry over into the next
    // test in the same process.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        FIXTURE_RULES::clear_registry();
        database.reset();
    }

    // Makes a club and its first team under one id, in the fixture's nation and league, and links
    // them both ways. The stage is the point at which the team enters the cup. A null cup makes a
    // team with no European place, which is how holders and domestic clubs are added.
    TEAM *add_team(int32_t id, COMP *cup, uint8_t stage)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(id);
        team->set_division(league);
        team->set_continental_cup(cup);
        team->set_continental_cup_stage(stage);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *nation = nullptr;
    COMP *league = nullptr;
    // TearDown deletes what is listed here. A competition that a test puts in the competitions
    // table is left out of this list, so that it has a single owner.
    std::vector<ACTUAL_COMP *> made;
};

} // namespace

// Binds the group once and then reads what each of its entry points supplied. The season start is
// a day of the year counted from 0 in a common year: 151 days to the end of May and 6 more give
// 157 for 7 June.
TEST_F(EuropeanGroup, BindingGivesTheGroupsSettingsRuleSetsAndSeeding)
{
    // The rule table has to be registered before bind_entry_points is called, because the group
    // takes its entry points and its code from it. The nation argument below is null since this
    // group belongs to a continent.
    DYNLIB::register_table(eur_c_rule_table);
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "eur_c");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 7 June, 13 days before England's 20 June.
    EXPECT_EQ(settings->season_start_day, 157);
    EXPECT_EQ(settings->get_league_level_count(), 0);
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_NE(dynamic_cast<EUR_SEEDING *>(group.get_continental_seeding()), nullptr);

    // The close season alone, from Sunday 10 June to Friday 31 August, however often it
    // is set up.
    TRANSFER_RULES *transfers = settings->get_transfer_rules();
    ASSERT_NE(dynamic_cast<EUR_TRANSFER_RULES *>(transfers), nullptr);
    // Setting up a year has to leave a single window. If it appended to the windows already there,
    // the count below would grow with each call.
    transfers->setup_for_year(2003);
    ASSERT_EQ(transfers->get_window_count(), 1);
    const TRANSFER_WINDOW *close = transfers->get_window(0);
    EXPECT_EQ(close->window_kind, window_kinds::close_season);
    // From 10 June there are 20 days to the end of June, then 31 for July and 31 for August, which
    // makes 82.
    EXPECT_EQ(close->end_day - close->start_day, 82);
    EXPECT_EQ(transfers->get_work_permit_rule_count(), 0);

    // Creates both rule sets. Set 0 exists but stays empty, with no rule list and no deadlines,
    // while set 1 carries the squad registration rules, so a competition picks between them by its
    // index.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    const FIXTURE_RULES *plain = settings->get_fixture_rules(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_rule_list(), nullptr);
    EXPECT_EQ(plain->get_deadline_date_count(), 0);
    const FIXTURE_RULES *registration = settings->get_fixture_rules(1);
    ASSERT_NE(registration, nullptr);
    ASSERT_NE(registration->get_rule_list(), nullptr);
    EXPECT_EQ(registration->get_flags(), FIXTURE_RULES::no_trial_players);
    ASSERT_EQ(registration->get_deadline_date_count(), 3);
    // Set alone, the dates count from the calendar of 2000: Friday 4 August 2000, Friday
    // 1 September 2000 and Wednesday 7 February 2001, each already on its weekday.
    FIXTURE_RULES::set_registration_reference_year(1990);
    // Calling the setup function on a rule set of its own shows its work apart from the group's,
    // whose set 1 was already filled above.
    FIXTURE_RULES direct(1);
    eur_setup_fixture_rules(1, &direct);
    // The year 1990 was planted just before the call, so 2000 can only have been written by the
    // call itself and is not a value left from the group's own setup.
    EXPECT_EQ(FIXTURE_RULES::get_registration_reference_year(), 2000);
    // A reference rule set whose one deadline is 4 August 2000 exactly. The offsets are compared
    // with this one, so the test needs no knowledge of the day they are counted from.
    FIXTURE_RULES exact(9);
    exact.add_deadline_date(0, 0, 0, 4, 7, 2000, 0, nullptr);
    // Days are counted from the first deadline: 4 August to 1 September is 28, and to 7 February
    // it is 27 + 30 + 31 + 30 + 31 + 31 + 7 = 187. Only the first date carries the flag that
    // clears the list, and only the last allows changes, three of them.
    const struct
    {
        int16_t days_after_first;
        uint8_t places;
        int8_t changes;
        uint8_t flags;
    } dates[] = {{0, 25, 0, SQUAD_SELECTION_DEADLINE_DATE::clear_first}, {28, 25, 0, 0}, {187, 25, 3, 0}};
    ASSERT_EQ(direct.get_deadline_date_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = direct.get_deadline_date(i);
        EXPECT_EQ(date->day_offset, exact.get_deadline_date(0)->day_offset + dates[i].days_after_first) << i;
        EXPECT_EQ(date->places, dates[i].places) << i;
        EXPECT_EQ(date->changes, dates[i].changes) << i;
        EXPECT_EQ(date->flags, dates[i].flags) << i;
        // For the group's own set just the places are compared. Its day offsets are left out, as
        // the exact dates are pinned on the set filled directly.
        EXPECT_EQ(registration->get_deadline_date(i)->places, dates[i].places) << i;
    }
    // Set 0 is never touched.
    FIXTURE_RULES untouched(0);
    eur_setup_fixture_rules(0, &untouched);
    EXPECT_EQ(untouched.get_rule_list(), nullptr);
    EXPECT_EQ(untouched.get_deadline_date_count(), 0);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 6);
    ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);
}

// A competition of the group as its constructor leaves it.
template <class T> struct CONSTRUCTED : T
{
    // Being derived from the competition, this struct can read its protected members. The this->
    // is required: the base depends on the template parameter, so the compiler would not look in
    // it for a bare name.
    int8_t rules() const { return this->fixture_rules_index; }
    uint8_t flags() const { return this->option_flags; }
    std::vector<int32_t> window() const
    {
        return {this->window_start_month, this->window_start_year_offset, this->window_end_month,
                this->window_end_year_offset};
    }
};

// The values a constructor should leave, listed in the order the fields are declared, since the
// tests fill this struct by position. The window is start month, start year offset, end month, end
// year offset: {6, 0, 4, 1} runs from July to May of the next year.
struct CONSTRUCTION
{
    int32_t id;
    uint8_t type, flags;
    int8_t rules;
    std::vector<int32_t> window;
    int16_t start_day;
    int8_t stages;
};

// Builds the competition on the stack and reads it straight away, so the values are the
// constructor's alone. Some change later: the Champions League starts with 4 stages and has 3 once
// its first stages are created for 2003.
template <class T> void expect_constructed(const CONSTRUCTION &e)
{
    CONSTRUCTED<T> comp;
    EXPECT_EQ(comp.get_unique_id(), e.id);
    EXPECT_EQ(comp.get_type_code(), e.type) << e.id;
    EXPECT_EQ(comp.flags(), e.flags) << e.id;
    EXPECT_EQ(comp.rules(), e.rules) << e.id;
    EXPECT_EQ(comp.window(), e.window) << e.id;
    EXPECT_EQ(comp.get_start_day(), e.start_day) << e.id;
    EXPECT_EQ(comp.get_stage_count(), e.stages) << e.id;
}

// Checks the order of the list as well as its content, because other tests pick the cups out of
// the group by index.
TEST_F(EuropeanGroup, TheFourCompetitionsComeInOrderWithTheirSeasons)
{
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    eur_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 4);
    for (int32_t i = 0; i < 4; ++i)
        made.push_back(group.get_comps().get(i));
    // The list has to let go of the cups without destroying them: they are still used below, and
    // TearDown deletes them through made.
    group.get_comps().clear(false, true);
    EXPECT_NE(dynamic_cast<EUR_CHAMPIONS_LEAGUE *>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_UEFA_CUP *>(made[1]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_INTERTOTO_CUP *>(made[2]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_SUPER_CUP *>(made[3]), nullptr);

    // July to May of the next year, June to August of the next, September alone.
    expect_constructed<EUR_CHAMPIONS_LEAGUE>({1301394, 4, 2, 0, {6, 0, 4, 1}, -2, 4});
    expect_constructed<EUR_UEFA_CUP>({1301396, 4, 2, 1, {6, 0, 4, 1}, -2, 1});
    expect_constructed<EUR_INTERTOTO_CUP>({1301398, 4, 0, 0, {5, 0, 7, 1}, -2, 1});
    expect_constructed<EUR_SUPER_CUP>({1301397, 5, 0, 0, {8, 0, 8, 0}, -1, 1});
}

// The function is given no teams, only a set, a position and a list to fill, so it has to find the
// teams in the database through their continental cup. Six of the eight teams added here should be
// named.
TEST_F(EuropeanGroup, SquadSelectionNamesTheEuropeanTeamsWithTheirCodes)
{
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    eur_setup_comps(&group, 0);
    ACTUAL_COMP *comps[4];
    for (int32_t i = 0; i < 4; ++i) {
        comps[i] = group.get_comps().get(i);
        comps[i]->set_rule_group(&group);
        made.push_back(comps[i]);
    }
    group.get_comps().clear(false, true);
    ACTUAL_COMP *champions = comps[0];
    ACTUAL_COMP *uefa = comps[1];
    ACTUAL_COMP *intertoto = comps[2];
    add_team(1, champions, 0);
    add_team(2, champions, 1);
    add_team(3, champions, 3);
    add_team(4, uefa, 0);
    add_team(5, uefa, 1);
    add_team(6, intertoto, 2);
    // Neither a team without a European cup nor one in a cup of no continent.
    add_team(7, nullptr, 0);
    add_team(8, league, 1);

    // Codes stand in the order the teams were added. In set 1 at position 0 the stage 0 teams of
    // the Champions League and the UEFA Cup get 0 and the other four get 1. At position 1 the cup
    // decides, 2 for the Champions League and 4 for the other two. Set 0 names nobody.
    const struct
    {
        uint8_t set, position;
        std::vector<int32_t> codes;
    } cases[] = {
        {1, 0, {0, 1, 1, 0, 1, 1}},
        {1, 1, {2, 2, 2, 4, 4, 4}},
        {1, 2, {3, 3, 3, 3, 3, 3}},
        {1, 3, {0, 0, 0, 0, 0, 0}},
        {0, 0, {}},
    };
    for (const auto &c : cases) {
        ARRAY<SQUAD_SELECTION_TEAM, int16_t> list;
        eur_get_squad_selection_teams(c.set, c.position, &list);
        std::vector<int32_t> codes;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            codes.push_back(list.get(i).selection_code);
            // The ids were given as 1 to 6 in order of adding, so this checks the order of the
            // list and also that teams 7 and 8 have not slipped in.
            EXPECT_EQ(list.get(i).team->get_unique_id(), i + 1);
            EXPECT_EQ(list.get(i).comp, static_cast<TEAM *>(list.get(i).team)->get_continental_cup());
        }
        EXPECT_EQ(codes, c.codes) << int(c.set) << "/" << int(c.position);
    }
}

namespace {

// The holders of the UEFA Cup and the Champions League as their histories name them.
class EuropeanHolders : public EuropeanGroup
{
protected:
    // The base fixture comes first, because add_comp_record needs the continent and the open
    // database.
    void SetUp() override
    {
        EuropeanGroup::SetUp();
        uefa_record = add_comp_record(1301396);
        champions_record = add_comp_record(1301394);
        // These are the ids of the stage names that the expected rounds and group stages in the
        // tests below refer to. A round whose name is not found in this table shows up as -1 in
        // its shape, so a new round needs its id added here.
        for (const int32_t id : {6, 7, 8, 9, 17, 18, 20, 27, 30, 31, 32, 73, 106, 107})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
    }

    // Adds a plain record under a cup's id. It is a different object from the cup that make
    // builds, which shares the id but stays out of the competitions table, so pointer comparisons
    // must say which of the two they mean.
    COMP *add_comp_record(int32_t id)
    {
        auto *record = new COMP;
        record->set_unique_id(id);
        record->set_continent(europe);
        database->get_table(table_ids::competitions)->add_record(record);
        return record;
    }

    // Makes a team the holder by hanging a history on the cup's record. The year is 2001 whether
    // the tested season is 2000 or 2002, so the link from the record is what counts. Setting
    // another history, or null, on the record replaces or withdraws the holder.
    void name_winner(COMP *record, TEAM *winner)
    {
        auto *history = new COMP_HISTORY;
        history->comp = record;
        history->year = 2001;
        history->teams[COMP_HISTORY::winner] = winner;
        database->get_table(table_ids::competition_histories)->add_record(history);
        record->set_history(history);
    }

    // Builds a cup for a season and leaves its deletion to TearDown. The season is set before the
    // cup is used since the stages and dates depend on it. Every type gets the same long name
    // here, so a test that matches a report by name sets its own.
    template <class T> T *make(uint16_t season)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_long_name(RAW_STRING("European Super Cup"));
        made.push_back(comp);
        return comp;
    }

    COMP *uefa_record = nullptr;
    COMP *champions_record = nullptr;
};

// Copies the stage's teams into a vector, which can be compared and printed. A null stage gives an
// empty vector, so the comparison fails with a message where a direct call would crash.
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

} // namespace

// The order of the pair matters: the UEFA Cup holder is the first team and the champions the
// second, although the champions were added to the database first.
TEST_F(EuropeanHolders, TheSuperCupPairsTheUefaCupHolderWithTheChampions)
{
    TEAM *champions = add_team(1, nullptr, 0);
    TEAM *uefa_holder = add_team(2, nullptr, 0);
    name_winner(champions_record, champions);
    name_winner(uefa_record, uefa_holder);
    auto *cup = make<EUR_SUPER_CUP>(2000);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    EXPECT_EQ(teams_of(cup->get_stage(0)), (std::vector<TEAM *>{uefa_holder, champions}));
    EXPECT_EQ(cup->is_complete_flag(), 0);

    // Started at -1 so that a call which leaves the count unwritten cannot pass for a right
    // answer.
    int16_t count = -1;
    // The caller owns the settings that create_stage_settings returns. The cast gives null for
    // settings of another kind, which the next check catches before anything is read.
    std::unique_ptr<CUP_SETTINGS> settings(
        dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(settings->team_count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *final = settings->get_round(0);
    EXPECT_EQ(final->stage_name, nullptr);
    EXPECT_EQ(final->first_match_rules, 2);
    EXPECT_EQ(final->fixture_kind, 5);
    EXPECT_EQ(final->legs, 1);
    EXPECT_EQ(final->replays, 0);
    EXPECT_EQ(final->substitution_rule, 1);
    EXPECT_EQ(final->venue_code, 2);
    EXPECT_EQ(final->team_count, 2);
    EXPECT_EQ(final->tie_count, 1);
    EXPECT_EQ(final->new_entrants, 2);
    // Any value up to 0 is accepted as no prize, so the check does not depend on whether an unset
    // prize is held as 0 or as a negative number.
    EXPECT_LE(final->winner_prize, 0);
    // Drawn Friday 18 August, played Friday 1 September at 14:00.
    EXPECT_EQ(final->draw_date.get_day_of_month(), 18);
    EXPECT_EQ(final->draw_date.get_month(), 7);
    EXPECT_EQ(final->match_date.get_day_of_month(), 1);
    EXPECT_EQ(final->match_date.get_month(), 8);
    EXPECT_EQ(final->match_date.get_year(), 2000);
    EXPECT_EQ(final->match_date.get_time_code(), 1400);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}

// With one holder or none there is nothing to play, and the cup has to mark itself complete
// without a stage. It also has to report this exactly once, hence the captured reports being
// cleared for each case.
TEST_F(EuropeanHolders, ASuperCupWithoutBothHoldersIsNotPlayedAndCompletes)
{
    const struct
    {
        bool uefa_holder, champions;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto &c : cases) {
        clear_captured_reports();
        // The database lives through all three cases, so the holders named in the one before have
        // to be withdrawn first.
        champions_record->set_history(nullptr);
        uefa_record->set_history(nullptr);
        // The id grows with the number of teams, which keeps it unique over the cases. The first
        // case finds 0 teams and uses 10; the second finds 1 and uses 11 + 2 = 13.
        if (c.uefa_holder)
            name_winner(uefa_record,
                        add_team(10 + 2 * database->get_table(table_ids::teams)->get_count(), nullptr, 0));
        if (c.champions)
            name_winner(champions_record,
                        add_team(11 + 2 * database->get_table(table_ids::teams)->get_count(), nullptr, 0));
        auto *cup = make<EUR_SUPER_CUP>(2002);
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_stage_list_count(), 0) << c.uefa_holder;
        EXPECT_EQ(cup->is_complete_flag(), 1) << c.uefa_holder;
        EXPECT_EQ(count_captured_reports("European Super Cup - no two clubs to play it this season."), 1);
    }
}

TEST_F(EuropeanHolders, TheUefaCupPlaysOnlyWithAllItsEntries)
{
    // The cup needs 118 clubs of its own, as 27 of its 145 entries are left open when it starts.
    // With 117 entered, a holder who has no European place makes up the 118th. One who plays in
    // the Champions League cannot, so 117 + 27 = 144 falls short. With 118 entered the holder is
    // not needed.
    const struct
    {
        int32_t entered;
        // 0 no holder, 1 a holder with no European place, 2 one in the Champions League.
        int32_t holder;
        bool played;
    } cases[] = {{118, 0, true}, {117, 1, true}, {117, 2, false}, {118, 1, true}, {117, 0, false}};
    int32_t next_id = 1000;
    for (const auto &c : cases) {
        clear_captured_reports();
        auto *cup = make<EUR_UEFA_CUP>(2002);
        cup->set_long_name(RAW_STRING("UEFA Cup"));
        auto *champions = make<EUR_CHAMPIONS_LEAGUE>(2002);
        uefa_record->set_history(nullptr);
        std::vector<TEAM *> first_round, qualifying;
        for (int32_t i = 0; i < c.entered; ++i) {
            // Every third team enters at the first round, so the two kinds are mixed in the
            // database and a right order of entries cannot come from the table alone. For 118
            // teams this gives 40 first-round and 78 qualifying ones.
            TEAM *team = add_team(next_id++, cup, i % 3 == 0 ? 0 : 1);
            (i % 3 == 0 ? first_round : qualifying).push_back(team);
        }
        TEAM *holder = nullptr;
        if (c.holder != 0) {
            holder = add_team(next_id++, c.holder == 2 ? champions : nullptr, 0);
            // A place reserved in the cup beforehand has to be used up when the holder is added to
            // it, which the null place checked further down shows.
            holder->set_continental_cup_place(cup, 255);
            name_winner(uefa_record, holder);
        }
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_start_day(), -2);
        // A cup that is not played has to let its entrants go and mark itself complete, yet leave
        // alone a holder who belongs to the Champions League.
        if (!c.played) {
            EXPECT_EQ(cup->get_stage_list_count(), 0) << c.entered << "/" << c.holder;
            EXPECT_EQ(cup->is_complete_flag(), 1);
            // The report has to count the 27 open places too, giving 144. This line makes sure
            // that the bare number of entered clubs is not reported.
            EXPECT_EQ(count_captured_reports("UEFA Cup - 118 entries instead of 145"), 0);
            EXPECT_EQ(
                count_captured_reports("UEFA Cup - 144 entries instead of 145; not played this season."), 1);
            if (holder && c.holder == 2) {
                EXPECT_EQ(holder->get_continental_cup(), champions);
            }
            // Its entrants are free for next season's allocation.
            for (const auto *list : {&first_round, &qualifying})
                for (const TEAM *team : *list)
                    EXPECT_EQ(team->get_continental_cup(), nullptr) << team->get_unique_id();
            continue;
        }
        ASSERT_EQ(cup->get_stage_list_count(), 1) << c.entered << "/" << c.holder;
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->get_entry_count(), 145);
        // The qualifying round's teams, then the first round's, the holder and 27 places.
        std::vector<TEAM *> expected = qualifying;
        expected.insert(expected.end(), first_round.begin(), first_round.end());
        // Only a cup one club short takes the holder in. With 118 entered the holder stays
        // outside, and the end of the loop checks that such a holder still has no cup.
        const bool holder_added = c.holder == 1 && c.entered < 118;
        if (holder_added)
            expected.push_back(holder);
        std::vector<TEAM *> entries;
        for (int32_t i = 0; i < 118; ++i)
            entries.push_back(stage->get_entry(i)->team);
        EXPECT_EQ(entries, expected);
        for (int32_t i = 118; i < 145; ++i)
            EXPECT_EQ(stage->get_entry(i)->team, nullptr) << i;
        EXPECT_EQ(cup->is_complete_flag(), 0);
        if (holder_added) {
            EXPECT_EQ(holder->get_continental_cup(), cup);
            EXPECT_EQ(holder->get_continental_cup_stage(), 0);
            EXPECT_EQ(holder->get_continental_place(), nullptr);
        } else if (holder) {
            EXPECT_EQ(holder->get_continental_cup(), nullptr);
        }
    }
}

// When the final is over, the winner is given a place in the same cup for next season unless the
// place already held is at least as good. With the reputations set here, places worth 18 and 10
// are kept, while one worth 2, or none at all, gives way.
TEST_F(EuropeanHolders, TheUefaCupWinnerKeepsABetterPlaceOrReservesItsOwn)
{
    uefa_record->set_reputation_level(10);
    champions_record->set_reputation_level(18);
    COMP *intertoto_record = add_comp_record(1301398);
    intertoto_record->set_reputation_level(2);
    const struct
    {
        COMP *place;
        bool keeps;
    } cases[] = {{nullptr, false}, {champions_record, true}, {uefa_record, true}, {intertoto_record, false}};
    int32_t next_id = 2000;
    for (const auto &c : cases) {
        auto *cup = make<EUR_UEFA_CUP>(2002);
        ARRAY<TEAM *, int16_t> two;
        TEAM *loser = add_team(next_id++, cup, 0);
        TEAM *winner = add_team(next_id++, cup, 0);
        two.add(loser);
        two.add(winner);
        ASSERT_TRUE(cup->add_stage(new CUP_STAGE(0, two, nullptr, false), true));
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        // Place 0 is the winner's and 1 the loser's. The winner is put in the second entry so that
        // the result must come from final_place and not from the order of the entries.
        stage->get_entry(0)->final_place = 1;
        stage->get_entry(1)->final_place = 0;
        // Stage 2 marks a place held before the final. A reserved place has stage 255, so the two
        // outcomes can be told apart even where the competitions are alike.
        winner->set_continental_cup_place(c.place, 2);
        cup->on_stage_finished(stage);
        if (c.keeps) {
            EXPECT_EQ(winner->get_continental_place(), c.place);
            EXPECT_EQ(winner->get_continental_place_stage(), 2);
        } else {
            EXPECT_EQ(winner->get_continental_place(), cup);
            EXPECT_EQ(winner->get_continental_place_stage(), 255);
        }
        EXPECT_EQ(loser->get_continental_place(), nullptr);
    }
}

namespace {

// The parts of a round that the tests compare as a whole: its stage name's id, its teams, ties and
// new entrants, its legs and the winner's prize. A round without a stage name has -1 as its name.
struct ROUND_SHAPE
{
    int32_t name;
    int16_t teams, ties, new_entrants;
    uint8_t legs;
    int32_t winner_prize;
};

std::vector<ROUND_SHAPE> shapes_of(const CUP_SETTINGS &settings)
{
    std::vector<ROUND_SHAPE> shapes;
    for (int32_t i = 0; i < settings.get_rounds().get_count(); ++i) {
        const CUP_ROUND *round = settings.get_round(i);
        shapes.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants, round->legs, round->winner_prize});
    }
    return shapes;
}

// The comparison of two vectors finds this operator through the type of their elements, so it has
// to stay in the same namespace as ROUND_SHAPE.
bool operator==(const ROUND_SHAPE &a, const ROUND_SHAPE &b)
{
    return a.name == b.name && a.teams == b.teams && a.ties == b.ties && a.new_entrants == b.new_entrants &&
           a.legs == b.legs && a.winner_prize == b.winner_prize;
}

// GoogleTest prints shapes with this when a comparison fails. The legs are converted to int
// because a stream would write a uint8_t as a character.
std::ostream &operator<<(std::ostream &out, const ROUND_SHAPE &shape)
{
    return out << "{" << shape.name << "," << shape.teams << "," << shape.ties << "," << shape.new_entrants
               << "," << int(shape.legs) << "," << shape.winner_prize << "}";
}

// Each action as (round, side, kind, target id): kind 0 a continental cup given, 1 a
// team added to a cup's stage.
std::vector<std::vector<int32_t>> actions_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int32_t>> actions;
    for (int32_t i = 0; i < settings.get_fate_actions().get_count(); ++i) {
        const CUP_FATE_ACTION *action = settings.get_fate_actions().get(i);
        // Only two kinds of action are listed and others are passed over, so a test that cares
        // about a qualification has to look for it separately. A null cup or target appears as -1.
        // An added cup team has a fifth number, the stage index.
        if (const auto *cup = dynamic_cast<const CUP_FATE_ACTION_SET_CONTINENTAL_CUP *>(action))
            actions.push_back({action->round, action->side, 0,
                               cup->continental_comp ? cup->continental_comp->get_unique_id() : -1});
        else if (const auto *add = dynamic_cast<const CUP_FATE_ACTION_ADD_CUP_TEAM *>(action))
            actions.push_back({action->round, action->side, 1,
                               add->target ? add->target->get_unique_id() : -1, add->stage_index});
    }
    return actions;
}

} // namespace

// Reads the settings straight from a cup that has no teams at all, as the shape of the rounds
// depends on the season and not on who has entered.
TEST_F(EuropeanHolders, TheUefaCupRoundsRunFromTheQualifyingRoundToASingleFinal)
{
    auto *cup = make<EUR_UEFA_CUP>(2000);
    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(
        dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 145);
    EXPECT_EQ(settings->team_count, 145);
    // Each round holds the winners of the one before and its new entrants: 41 winners and 55 new
    // teams make 96, and later 24 winners and 8 new teams make 32. The new entrants, 82 + 55 + 8,
    // add up to the 145 entries, and changing one round means changing those after it.
    const std::vector<ROUND_SHAPE> expected = {
        {27, 82, 41, 82, 2, 20000}, {6, 96, 48, 55, 2, 30000}, {7, 48, 24, 0, 2, 60000},
        {8, 32, 16, 8, 2, 100000},  {9, 16, 8, 0, 2, 200000},  {17, 8, 4, 0, 2, 350000},
        {18, 4, 2, 0, 2, 700000},   {20, 2, 1, 0, 1, 1500000},
    };
    EXPECT_EQ(shapes_of(*settings), expected);
    const CUP_ROUND *qualifying = settings->get_round(0);
    EXPECT_EQ(qualifying->draw_flags, 2);
    // Friday 28 July 2000 at noon.
    EXPECT_EQ(qualifying->draw_date.get_day_of_month(), 28);
    EXPECT_EQ(qualifying->draw_date.get_month(), 6);
    EXPECT_EQ(qualifying->draw_date.get_time_code(), 1200);
    for (int32_t i = 0; i < 8; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->fixture_kind, 6) << i;
        EXPECT_EQ(round->second_match_rules, 15) << i;
        EXPECT_EQ(round->substitution_rule, 0) << i;
        EXPECT_LE(round->loser_prize, 0) << i;
        if (i > 0) {
            EXPECT_EQ(round->draw_flags, 0) << i;
        }
    }
    const CUP_ROUND *final = settings->get_round(7);
    EXPECT_EQ(final->first_match_rules, 3);
    EXPECT_EQ(final->venue_code, 4);
    // The losers of every round and the final's winner leave Europe.
    std::vector<std::vector<int32_t>> leave;
    // Side 1 stands for the losers and side 0 for the winners, and kind 0 with -1 is a continental
    // cup set to null. Round 7 is the final. The winner's place for next season is a separate
    // value, set when the stage finishes.
    for (int32_t i = 0; i < 8; ++i)
        leave.push_back({i, 1, 0, -1});
    leave.push_back({7, 0, 0, -1});
    EXPECT_EQ(actions_of(*settings), leave);
    EXPECT_EQ(settings->get_round(7)->get_place_codes(0).current, 0);
    EXPECT_EQ(settings->get_round(7)->get_place_codes(1).current, 1);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}

// Entry stages run backwards: stage 2 teams start in the first round, stage 1 in the second and
// stage 0 in the third. At creation only the 40 first-round teams are entered, and the other 20
// entries stay empty until the second round is drawn.
TEST_F(EuropeanHolders, TheIntertotoCupTakesItsLaterEntrantsFromEntryFortyAndSendsThreeOn)
{
    auto *cup = make<EUR_INTERTOTO_CUP>(2000);
    // The later entrants are in the table before the first round's: the third round's,
    // then the second round's.
    std::vector<TEAM *> first, second, third;
    // The sizes 8, 12 and 40 add up to the cup's 60 entries. The id ranges differ by round, which
    // makes a misplaced team easy to spot.
    for (int32_t i = 0; i < 8; ++i)
        third.push_back(add_team(3100 + i, cup, 0));
    for (int32_t i = 0; i < 12; ++i)
        second.push_back(add_team(3200 + i, cup, 1));
    for (int32_t i = 0; i < 40; ++i)
        first.push_back(add_team(3000 + i, cup, 2));
    cup->create_first_stages(true);
    EXPECT_EQ(cup->get_start_day(), -2);
    EXPECT_EQ(cup->is_complete_flag(), 0);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 60);
    for (int32_t i = 0; i < 60; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, i < 40 ? first[i] : nullptr) << i;

    // Only the stage name is filled in, so the cup has to recognise the round from that alone.
    CUP_ROUND first_round;
    first_round.stage_name =
        dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(6));
    cup->on_stage_entrants(stage, &first_round);
    // Drawing the first round must not bring in the later teams. They would take their entries one
    // round too early.
    EXPECT_EQ(stage->get_entry(40)->team, nullptr);
    CUP_ROUND second_round;
    second_round.stage_name =
        dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(7));
    cup->on_stage_entrants(stage, &second_round);
    std::vector<TEAM *> expected = second;
    expected.insert(expected.end(), third.begin(), third.end());
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(stage->get_entry(40 + i)->team, expected[i]) << i;

    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(
        dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 60);
    // The 20 winners of the first round and 12 new teams make 32, then 16 and 8 make 24, which
    // halves to 12 and 6. The last round has three ties, so the cup ends with three winners and
    // not with one.
    const std::vector<ROUND_SHAPE> rounds = {
        {6, 40, 20, 40, 2, -1}, {7, 32, 16, 12, 2, -1}, {8, 24, 12, 8, 2, -1},
        {18, 12, 6, 0, 2, -1},  {20, 6, 3, 0, 2, -1},
    };
    EXPECT_EQ(shapes_of(*settings), rounds);
    // Drawn Saturday 17 June, first played Saturday 24 June at 15:00, the second legs four
    // days on at 19:45; the last round on Wednesday 16 August.
    const CUP_ROUND *opening = settings->get_round(0);
    EXPECT_EQ(opening->draw_date.get_day_of_month(), 17);
    EXPECT_EQ(opening->draw_date.get_month(), 5);
    EXPECT_EQ(opening->match_date.get_day_of_month(), 24);
    EXPECT_EQ(opening->match_date.get_time_code(), 1500);
    EXPECT_EQ(opening->days_between_legs, 4);
    EXPECT_EQ(opening->second_leg_kick_off, 1945);
    const CUP_ROUND *last = settings->get_round(4);
    EXPECT_EQ(last->match_date.get_day_of_month(), 16);
    EXPECT_EQ(last->match_date.get_month(), 7);
    EXPECT_EQ(last->days_between_legs, 14);
    std::vector<std::vector<int32_t>> actions;
    // The losers of all five rounds leave Europe. The three winners of the last round need two
    // actions: their continental cup becomes the UEFA Cup, and they are added to its stage 0,
    // without which they would have the cup but no entry in it.
    for (int32_t i = 0; i < 5; ++i)
        actions.push_back({i, 1, 0, -1});
    actions.push_back({4, 0, 0, 1301396});
    actions.push_back({4, 0, 1, 1301396, 0});
    EXPECT_EQ(actions_of(*settings), actions);
}

// An entry without its team would keep the draws waiting for ever, so a season short of
// the first round's 40 teams or of 60 in all is not played.
TEST_F(EuropeanHolders, TheIntertotoCupPlaysOnlyWithAllItsEntrants)
{
    // The first round and the later rounds are counted apart. In {7, 12, 41} the teams add up to
    // 60, but the later rounds have 19 for their 20 entries, and the extra first-round team cannot
    // fill the gap.
    const struct
    {
        // The teams entered at stages 0, 1 and 2.
        int32_t counts[3];
        bool played;
    } cases[] = {
        {{8, 12, 40}, true},  {{8, 12, 38}, false}, {{8, 11, 40}, false},
        {{7, 12, 41}, false}, {{0, 0, 0}, false},
    };
    int32_t next_id = 7000;
    for (const auto &c : cases) {
        clear_captured_reports();
        auto *cup = make<EUR_INTERTOTO_CUP>(2002);
        cup->set_long_name(RAW_STRING("Intertoto Cup"));
        int32_t total = 0;
        for (uint8_t stage = 0; stage < 3; ++stage)
            for (int32_t i = 0; i < c.counts[stage]; ++i, ++total)
                add_team(next_id++, cup, stage);
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_start_day(), -2);
        EXPECT_EQ(cup->get_stage_list_count(), c.played ? 1 : 0) << total;
        EXPECT_EQ(cup->is_complete_flag(), c.played ? 0 : 1) << total;
        RAW_STRING text;
        // The report names the number of teams entered, so the expected text is built from the
        // count kept while adding them.
        text.format("Intertoto Cup - %d entries instead of 60; not played this season.", total);
        EXPECT_EQ(count_captured_reports(text.get_text()), c.played ? 0 : 1) << total;
    }
}

namespace {

// A top league whose table is set by hand.
class SET_TABLE_LEAGUE : public ACTUAL_COMP
{
public:
    SET_TABLE_LEAGUE() : ACTUAL_COMP(-1, comp_types::top_league, 0) {}
    // Creating no stages leaves the league without fixtures, so its table holds only the positions
    // a test writes into it.
    void create_first_stages(bool) override {}
};

} // namespace

// The group's own seeding holds places for a nation whose league is still playing: the
// cup has that league name its clubs before it makes its first round, and takes the later
// rounds' teams from entry 40 when its second round is drawn.
TEST_F(EuropeanHolders, TheIntertotoCupEntersTheHeldPlacesFirstAndTheLaterRoundsFromEntryForty)
{
    // The seeding comes from the bound group, so the rule table is registered and the entry points
    // are bound before it is asked for.
    DYNLIB::register_table(eur_c_rule_table);
    RULE_GROUP europe_group(rule_group_kinds::europe, nullptr, europe);
    ASSERT_TRUE(europe_group.bind_entry_points());
    auto *seeding = dynamic_cast<EUR_SEEDING *>(europe_group.get_continental_seeding());
    ASSERT_NE(seeding, nullptr);
    // This cup joins the competitions table as the world's own Intertoto Cup, with its continent
    // set. For that reason it is not built by make and not listed in made.
    auto *cup = new EUR_INTERTOTO_CUP;
    cup->set_season_year_value(2002);
    cup->set_long_name(RAW_STRING("Intertoto Cup"));
    cup->set_continent(europe);
    database->get_table(table_ids::competitions)->add_record(cup);
    QV_DATE today;
    today.set_date_and_time(1200, 1, 5, 2002, 0);
    database->set_current_date(today);
    // Runs after the cup is in its table and the current date, 1 June 2002, is set, so that the
    // seeding starts from a finished world.
    seeding->setup_first_season();

    // The nation's own group is played, and its league's table is in team order.
    RULE_GROUP played(rule_group_kinds::nation, nation, europe);
    played.active = 1;
    nation->set_rule_group(&played);
    SET_TABLE_LEAGUE own_league;
    own_league.set_nation(nation);
    played.get_comps().add(&own_league);
    std::vector<TEAM *> own;
    ARRAY<TEAM *, int16_t> table;
    for (int32_t i = 0; i < 12; ++i) {
        own.push_back(add_team(5000 + i, nullptr, 0));
        table.add(own.back());
    }
    own_league.setup_team_stats(&table, -1, 0, 0);
    // The teams get positions 1 to 12 in the order they were added. Positions count from 1,
    // whereas the loop counts from 0.
    for (int32_t i = 0; i < 12; ++i)
        own_league.get_comp_stats()->get_team_stats(own[i], false)->positions[position_kinds::current] =
            static_cast<uint8_t>(i + 1);

    // Two first-round places held for the nation, one in each later round; the other
    // nations' clubs entered already.
    int16_t counter = 0;
    // A null team with a nation's entry asks the seeding to hold a place instead of filling it.
    // The stages are given out of order, so the clubs named later have to be sorted into their
    // rounds by stage.
    for (const uint8_t stage : {2, 0, 2, 1})
        ASSERT_TRUE(
            seeding->set_continental_cup(nullptr, cup, stage, counter, seeding->find_nation_entry(nation)));
    // With the held places the numbers come out full: 2 + 38 = 40 for the first round, 1 + 11 = 12
    // for the second and 1 + 7 = 8 for the third. One team fewer and the cup would not be played.
    std::vector<TEAM *> first, second, third;
    for (int32_t i = 0; i < 38; ++i)
        first.push_back(add_team(6000 + i, cup, 2));
    for (int32_t i = 0; i < 11; ++i)
        second.push_back(add_team(6100 + i, cup, 1));
    for (int32_t i = 0; i < 7; ++i)
        third.push_back(add_team(6200 + i, cup, 0));

    // Before it counts its entrants the cup has the held places settled. That is why no pending
    // place is left afterwards and why the season counts as full.
    cup->create_first_stages(true);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 0);
    // The league's clubs in the cup, at the held places' stages.
    std::vector<TEAM *> own_by_stage[3];
    // The test does not fix which of the twelve clubs the league names. It reads them back by
    // stage and then checks only their number and where they stand in the cup.
    for (TEAM *team : own)
        if (team->get_continental_cup() == cup)
            own_by_stage[team->get_continental_cup_stage()].push_back(team);
    ASSERT_EQ(own_by_stage[2].size(), 2u);
    ASSERT_EQ(own_by_stage[1].size(), 1u);
    ASSERT_EQ(own_by_stage[0].size(), 1u);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    EXPECT_EQ(cup->is_complete_flag(), 0);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 60);
    // Within a round the teams stand in the order of the team table, and the nation's own clubs
    // were added before the others, so they lead their round.
    std::vector<TEAM *> expected = own_by_stage[2];
    expected.insert(expected.end(), first.begin(), first.end());
    for (int32_t i = 0; i < 60; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, i < 40 ? expected[i] : nullptr) << i;

    CUP_ROUND second_round;
    second_round.stage_name =
        dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(7));
    cup->on_stage_entrants(stage, &second_round);
    expected = own_by_stage[1];
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), own_by_stage[0].begin(), own_by_stage[0].end());
    expected.insert(expected.end(), third.begin(), third.end());
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(stage->get_entry(40 + i)->team, expected[i]) << i;
    // The local league is destroyed before the group, being declared after it. Emptying the list
    // first keeps the group from holding a pointer to a league that is gone.
    played.get_comps().clear(false, true);
}

// A place held for a nation whose league is still playing keeps its entry empty among its
// stage's; the club named for it later goes in there before its round is drawn.
TEST_F(EuropeanHolders, TheChampionsLeagueKeepsAHeldPlacesEntryForTheClubNamedLater)
{
    DYNLIB::register_table(eur_c_rule_table);
    RULE_GROUP europe_group(rule_group_kinds::europe, nullptr, europe);
    ASSERT_TRUE(europe_group.bind_entry_points());
    auto *seeding = dynamic_cast<EUR_SEEDING *>(europe_group.get_continental_seeding());
    ASSERT_NE(seeding, nullptr);
    // As the world's own cup it goes into the competitions table with its continent set, and so it
    // is not listed in made.
    auto *cup = new EUR_CHAMPIONS_LEAGUE;
    cup->set_season_year_value(2003);
    cup->set_long_name(RAW_STRING("Champions League"));
    cup->set_continent(europe);
    database->get_table(table_ids::competitions)->add_record(cup);
    QV_DATE today;
    today.set_date_and_time(1200, 20, 5, 2003, 0);
    database->set_current_date(today);
    seeding->setup_first_season();
    RULE_GROUP played(rule_group_kinds::nation, nation, europe);
    played.active = 1;
    nation->set_rule_group(&played);

    // One second-round place held; every other place has its club.
    int16_t counter = 0;
    ASSERT_TRUE(seeding->set_continental_cup(nullptr, cup, 2, counter, seeding->find_nation_entry(nation)));
    std::vector<TEAM *> by_stage[4];
    // Indexed by entry stage. The 16 teams at stage 0 take no part in the qualifying cup. The
    // other 54 and the one held place fill its 55 entries, so the season counts as full although a
    // club is still unknown.
    const int32_t counts[] = {16, 18, 18, 18};
    int32_t next_id = 4000;
    for (uint8_t stage = 0; stage < 4; ++stage)
        for (int32_t i = 0; i < counts[stage]; ++i)
            by_stage[stage].push_back(add_team(next_id++, cup, stage));
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 55);

    CUP_ROUND round;
    round.stage_name = dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(30));
    cup->on_stage_entrants(stage, &round);
    // The order is stage 3, then 2, then 1. The 18 first-round teams take entries 0 to 17 and the
    // 18 known second-round teams take 18 to 35. Entry 36 is kept for the held place, and stage 1
    // starts at 37. Without the gap, the third round's teams would all stand one entry too early.
    std::vector<TEAM *> expected = by_stage[3];
    expected.insert(expected.end(), by_stage[2].begin(), by_stage[2].end());
    expected.push_back(nullptr);
    expected.insert(expected.end(), by_stage[1].begin(), by_stage[1].end());
    for (int32_t i = 0; i < 55; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, expected[i]) << i;

    // The nation's league names its club; the second round's draw puts it in.
    TEAM *named = add_team(next_id++, cup, 2);
    round.stage_name = dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(31));
    cup->on_stage_entrants(stage, &round);
    // Entry 36 is 18 first-round teams plus 18 second-round ones, the place left open above. The
    // other entries must keep their teams when the late one goes in.
    expected[36] = named;
    for (int32_t i = 0; i < 55; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, expected[i]) << i;
    // Asked again, nothing moves.
    cup->on_stage_entrants(stage, &round);
    EXPECT_EQ(stage->get_entry(36)->team, named);
    // The nation is a database record and outlives the local group, so its pointer to the group is
    // withdrawn before the group goes out of scope.
    nation->set_rule_group(nullptr);
}

// Follows the qualifying cup from its empty entries through its first draw to the settings of its
// three rounds, where the winners go on to the group stage and the last losers to the UEFA Cup.
TEST_F(EuropeanHolders, TheChampionsLeagueQualifyingCupFillsItsEntriesByEntryStage)
{
    auto *cup = make<EUR_CHAMPIONS_LEAGUE>(2003);
    // Fewer first-round teams than places: the second round's start earlier.
    std::vector<TEAM *> by_stage[4];
    // Stages 3, 2 and 1 have 17 + 19 + 19 = 55 teams, exactly the number of entries. The first
    // round has 18 places for 17 teams, so the first second-round team lands in entry 17, whose
    // level is 3.
    const int32_t counts[] = {16, 19, 19, 17};
    int32_t next_id = 4000;
    for (uint8_t stage = 0; stage < 4; ++stage)
        for (int32_t i = 0; i < counts[stage]; ++i)
            by_stage[stage].push_back(add_team(next_id++, cup, stage));
    cup->create_first_stages(true);
    // The constructor leaves 4 stages. For 2003 there is no second group stage, so creating the
    // first stages brings the number down to 3.
    EXPECT_EQ(cup->get_stage_count(), 3);
    EXPECT_EQ(cup->get_start_day(), -2);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 55);
    // When the stage is created its entries have their levels but no teams. The teams come in with
    // the first round's draw, unlike the UEFA Cup, which enters its clubs on creation.
    for (int32_t i = 0; i < 55; ++i) {
        EXPECT_EQ(stage->get_entry(i)->team, nullptr) << i;
        EXPECT_EQ(stage->get_entry(i)->level, i < 18 ? 3 : i < 37 ? 2 : 1) << i;
    }
    CUP_ROUND first_round;
    first_round.stage_name =
        dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->find_by_id(30));
    ASSERT_NE(first_round.stage_name, nullptr);
    cup->on_stage_entrants(stage, &first_round);
    std::vector<TEAM *> expected = by_stage[3];
    expected.insert(expected.end(), by_stage[2].begin(), by_stage[2].end());
    expected.insert(expected.end(), by_stage[1].begin(), by_stage[1].end());
    ASSERT_EQ(expected.size(), 55u);
    for (int32_t i = 0; i < 55; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, expected[i]) << i;

    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(
        dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 55);
    // The 9 first-round winners and 19 new teams make 28, and then 14 and 18 make 32. The 16
    // winners of the third round join the 16 direct entrants, which fills eight groups of four.
    const std::vector<ROUND_SHAPE> rounds = {
        {30, 18, 9, 18, 2, 0}, {31, 28, 14, 19, 2, 0}, {32, 32, 16, 18, 2, 0}};
    EXPECT_EQ(shapes_of(*settings), rounds);
    EXPECT_EQ(settings->get_round(2)->draw_flags, 0x808);
    EXPECT_EQ(settings->get_round(0)->get_place_codes(1).current, 10);
    EXPECT_EQ(settings->get_round(2)->get_place_codes(0).worst, 7);
    // The third round's losers go on into the UEFA Cup's first stage.
    const std::vector<std::vector<int32_t>> actions = {
        {0, 1, 0, -1}, {1, 1, 0, -1}, {2, 1, 0, 1301396}, {2, 1, 1, 1301396, 0}};
    EXPECT_EQ(actions_of(*settings), actions);
    // actions_of leaves qualifications out, so the one for the third round's winners is looked for
    // here. Its target, 73, is the stage name of the 2003 group stage. If there are several, the
    // last one decides.
    bool qualifies = false;
    for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
        if (const auto *next =
                dynamic_cast<const CUP_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(i)))
            qualifies = next->round == 2 && next->side == 0 && next->next_stage.stage_name_id == 73;
    EXPECT_TRUE(qualifies);
}

// An entry without its team would keep the draws waiting for ever, so a season short of
// either the direct entrants or the qualifiers is not played.
TEST_F(EuropeanHolders, TheChampionsLeaguePlaysOnlyWithAllItsEntrants)
{
    // Stage 0 is for the 16 direct entrants and stages 1 to 3 together for the 55 qualifiers, each
    // side being counted by itself. The teams in {17, 18, 19, 17} add up to 71, but there are only
    // 54 qualifiers, so the cup is not played.
    const struct
    {
        int32_t counts[4];
        bool played;
    } cases[] = {
        {{16, 18, 19, 18}, true},  {{16, 18, 19, 17}, false}, {{15, 18, 19, 18}, false},
        {{17, 18, 19, 17}, false}, {{2, 0, 1, 1}, false},
    };
    int32_t next_id = 6000;
    for (const auto &c : cases) {
        clear_captured_reports();
        auto *cup = make<EUR_CHAMPIONS_LEAGUE>(2002);
        cup->set_long_name(RAW_STRING("Champions League"));
        int32_t total = 0;
        for (uint8_t stage = 0; stage < 4; ++stage)
            for (int32_t i = 0; i < c.counts[stage]; ++i, ++total)
                add_team(next_id++, cup, stage);
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_start_day(), -2);
        EXPECT_EQ(cup->get_stage_list_count(), c.played ? 1 : 0) << total;
        EXPECT_EQ(cup->is_complete_flag(), c.played ? 0 : 1) << total;
        RAW_STRING text;
        text.format("Champions League - %d entries instead of 71; not played this season.", total);
        EXPECT_EQ(count_captured_reports(text.get_text()), c.played ? 0 : 1) << total;
    }
}

// The 2002 season has a second group stage, which puts the knockout cup at index 3 and starts it
// with the quarter-finals. In 2003 the knockout cup is at index 2 and has a round of 16 before
// them. The tests for 2003 use index 2 for that reason.
TEST_F(EuropeanHolders, TheChampionsLeagueKnockoutCupAndPlacesDependOnTheSeason)
{
    const struct
    {
        uint16_t season;
        int8_t knockout_index;
        std::vector<ROUND_SHAPE> rounds;
        // The quarter-finals' draw: a Friday in late March, or a Sunday in early April,
        // of the season's second year.
        int32_t quarter_final_draw_weekday, quarter_final_draw_month;
        int32_t places;
    } cases[] = {
        {2002, 3, {{17, 8, 4, 8, 2, 0}, {18, 4, 2, 0, 2, 0}, {20, 2, 1, 0, 1, 4000000}}, 6, 2, 71},
        {2003,
         2,
         {{7, 16, 8, 16, 2, -1}, {17, 8, 4, 0, 2, 0}, {18, 4, 2, 0, 2, 0}, {20, 2, 1, 0, 1, 4000000}},
         1,
         3,
         87},
    };
    for (const auto &c : cases) {
        auto *cup = make<EUR_CHAMPIONS_LEAGUE>(c.season);
        int16_t count = -1;
        std::unique_ptr<CUP_SETTINGS> settings(
            dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(c.knockout_index, count)));
        ASSERT_NE(settings, nullptr) << c.season;
        EXPECT_EQ(shapes_of(*settings), c.rounds) << c.season;
        // The quarter-finals are the first round in 2002 and the second in 2003, after the round
        // of 16. Weekday codes count from Sunday as 1, so the 6 expected for 2002 is a Friday.
        const int32_t quarter = c.season == 2002 ? 0 : 1;
        const CUP_ROUND *quarter_finals = settings->get_round(quarter);
        EXPECT_EQ(quarter_finals->draw_date.get_day_of_week(), c.quarter_final_draw_weekday) << c.season;
        EXPECT_EQ(quarter_finals->draw_date.get_month(), c.quarter_final_draw_month) << c.season;
        EXPECT_EQ(quarter_finals->draw_date.get_year(), c.season + 1) << c.season;
        EXPECT_EQ(quarter_finals->both_prize, 1600000);
        const CUP_ROUND *final = settings->get_round(settings->get_rounds().get_count() - 1);
        EXPECT_EQ(final->venue_code, 4);
        EXPECT_EQ(final->loser_prize, 3200000);
        EXPECT_EQ(final->first_match_rules, 3);
        // The teams the place table counts over its eleven places.
        int16_t places = 0;
        // With a null description the call only tells the number of places, and with a null count
        // it only fills the description. Place 11 is one past the last, so asking for it has to
        // fail.
        ASSERT_TRUE(cup->get_position_description(0, nullptr, &places));
        EXPECT_EQ(places, 11);
        int32_t teams = 0;
        STAGE_POSITION_DESCRIPTION description;
        for (uint8_t place = 0; place < places; ++place) {
            ASSERT_TRUE(cup->get_position_description(place, &description, nullptr));
            teams += description.count;
        }
        EXPECT_EQ(teams, c.places) << c.season;
        EXPECT_FALSE(cup->get_position_description(11, &description, nullptr));
    }
}

// The winner of the knockout cup is given a place in the same cup for next season, marked with
// stage 255, and the loser gets none.
TEST_F(EuropeanHolders, TheChampionsLeagueWinnerKeepsAPlaceForNextSeason)
{
    auto *cup = make<EUR_CHAMPIONS_LEAGUE>(2003);
    // In a 2003 season the knockout cup is the stage at index 2. Two stages without teams are
    // added first so that it stands at that index, where its end is taken as the end of the
    // competition.
    ARRAY<TEAM *, int16_t> none;
    ASSERT_TRUE(cup->add_stage(new CUP_STAGE(0, none, nullptr, false), true));
    ASSERT_TRUE(cup->add_stage(new GROUP_STAGE(1, none, nullptr), true));
    TEAM *loser = add_team(5000, cup, 0);
    TEAM *winner = add_team(5001, cup, 0);
    ARRAY<TEAM *, int16_t> two;
    two.add(loser);
    two.add(winner);
    ASSERT_TRUE(cup->add_stage(new CUP_STAGE(2, two, nullptr, false), true));
    auto *knockout = dynamic_cast<CUP_STAGE *>(cup->get_stage(2));
    knockout->get_entry(0)->final_place = 1;
    knockout->get_entry(1)->final_place = 0;
    cup->on_stage_finished(knockout);
    EXPECT_EQ(winner->get_continental_place(), cup);
    EXPECT_EQ(winner->get_continental_place_stage(), 255);
    EXPECT_EQ(loser->get_continental_place(), nullptr);
}

namespace {

// The competitions' round-date templates, as a game's calendar holds them.
class EuropeanCalendar : public EuropeanHolders
{
protected:
    // The rule group manager is set up after the base fixture, so the database is there first. The
    // tests that read round dates need the competition manager attached here.
    void SetUp() override
    {
        EuropeanHolders::SetUp();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
    }

    // The managers go first, in the reverse order of SetUp, while the cups whose dates they hold
    // and the database are still there.
    void TearDown() override
    {
        rule_groups.reset();
        EuropeanHolders::TearDown();
    }

    // Sets the game's date at time 0. The month counts from 0, so a 6 means July.
    void set_today(int32_t day, int32_t month, uint16_t year)
    {
        QV_DATE now;
        now.set_date_and_time(0, day, month, year, 0);
        database->set_current_date(now);
    }

    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
};

} // namespace

// Covers both group stages of 2002 and the single one of 2003. Each case names the stage that its
// top two go on to: 107 and then 17 in 2002, and 7, the round of 16, in 2003.
TEST_F(EuropeanCalendar, TheChampionsLeagueGroupStagesDependOnTheSeason)
{
    const struct
    {
        uint16_t season;
        int8_t index;
        int32_t name;
        uint8_t groups, draw_kind;
        int32_t next;
        // The top two's worst code and the third's code.
        uint8_t top_worst, third;
        // Group 0's first match and the last group's: day, month (from 0), weekday.
        int32_t first[3], last[3];
    } cases[] = {
        {2002, 1, 106, 8, 1, 107, 5, 6, {17, 8, 3}, {18, 8, 4}},
        {2002, 2, 107, 4, 2, 17, 3, 4, {26, 10, 3}, {27, 10, 4}},
        {2003, 1, 73, 8, 1, 7, 5, 6, {16, 8, 3}, {17, 8, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.season << "/" << int(c.index));
        auto *cup = make<EUR_CHAMPIONS_LEAGUE>(c.season);
        // Called before the settings are made, because the match days checked below come from the
        // round dates it registers for this season.
        cup->add_round_dates();
        int16_t count = -1;
        std::unique_ptr<GROUP_SETTINGS> settings(
            dynamic_cast<GROUP_SETTINGS *>(cup->create_stage_settings(c.index, count)));
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, c.groups * 4);
        ASSERT_NE(settings->get_stage_name(), nullptr);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), c.name);
        EXPECT_EQ(settings->group_count, c.groups);
        EXPECT_EQ(settings->naming_kind, 0);
        EXPECT_EQ(settings->draw_kind, c.draw_kind);
        ASSERT_EQ(settings->get_group_settings_count(), c.groups);
        for (int32_t g = 0; g < c.groups; ++g) {
            const LEAGUE_SETTINGS *group = settings->get_group_settings(g);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->team_count, 4);
            EXPECT_EQ(group->meetings, 2);
            EXPECT_EQ(group->flags, 4);
            EXPECT_EQ(group->promotion_places, 2);
            EXPECT_EQ(group->relegation_places, 0);
            EXPECT_EQ(group->fixture_kind, 7);
            EXPECT_EQ(group->substitution_rule, 0);
            EXPECT_EQ(group->win_prize, 200000u);
            EXPECT_EQ(group->draw_prize, 100000u);
            EXPECT_EQ(group->fixture_rules_index, 1);
            EXPECT_EQ(group->broadcast_code, 1);
            EXPECT_EQ(group->get_tie_rules().get_count(), 3);
            // The code is the final rank a team gets if it goes out at that point. The top two
            // have 0 at best and the third's code minus one at worst. With eight groups the worst
            // codes are {5, 5, 6, 7}, with four groups {3, 3, 4, 5}.
            const STANDING_CODES *codes = group->get_standing_codes();
            ASSERT_NE(codes, nullptr);
            EXPECT_EQ(std::vector<uint8_t>(codes->current, codes->current + 4),
                      (std::vector<uint8_t>{0, 0, c.third, uint8_t(c.third + 1)}));
            EXPECT_EQ(std::vector<uint8_t>(codes->worst, codes->worst + 4),
                      (std::vector<uint8_t>{c.top_worst, c.top_worst, c.third, uint8_t(c.third + 1)}));
            // The qualification of the top two has to be the group's first action, since it is
            // read by index and a different kind there gives null.
            const auto *qualification =
                dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(group->get_fate_actions().get(0));
            ASSERT_NE(qualification, nullptr);
            EXPECT_EQ(qualification->fate_code, 5);
            EXPECT_EQ(qualification->next_stage.stage_name_id, c.next);
            // Six match days on the template's Tuesdays and Wednesdays, one night a half.
            ASSERT_EQ(group->get_match_dates().get_count(), 6) << g;
            // Only the first and the last group have their opening date pinned, one on a Tuesday
            // and the other on the Wednesday. The groups between are checked for the number of
            // match days alone: three opponents met twice make six.
            const int32_t *expected = g == 0 ? c.first : g == c.groups - 1 ? c.last : nullptr;
            if (!expected)
                continue;
            const LEAGUE_DATE *first = group->get_match_dates().get(0);
            EXPECT_EQ(first->date.get_day_of_month(), expected[0]) << g;
            EXPECT_EQ(first->date.get_month(), expected[1]) << g;
            EXPECT_EQ(first->date.get_day_of_week(), expected[2]) << g;
            EXPECT_EQ(first->date.get_year(), c.season) << g;
        }
    }
}

using EuropeanHoldersDeathTest = EuropeanHolders;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the fixture
// has a second name here. The statement that should end the program runs in a child process, so
// the test run itself goes on.
TEST_F(EuropeanHoldersDeathTest, TheSecondGroupStageIsOnlyFor2002)
{
    auto *cup = make<EUR_CHAMPIONS_LEAGUE>(2003);
    int16_t count = -1;
    // Index 2 is the round of 16 in a later season...
    std::unique_ptr<STAGE_SETTINGS> knockout(cup->create_stage_settings(2, count));
    EXPECT_NE(dynamic_cast<CUP_SETTINGS *>(knockout.get()), nullptr);
    // A 2003 season has no stage at index 4, and asking for one gives null. Only adding a stage of
    // the wrong kind ends the game.
    EXPECT_EQ(cup->create_stage_settings(4, count), nullptr);
    // ...and a group stage there is an error that ends the game.
    ARRAY<TEAM *, int16_t> none;
    // Stages 0 and 1 have to be there first, or the group stage added below would not stand at
    // index 2, where 2003 has its knockout cup.
    ASSERT_TRUE(cup->add_stage(new CUP_STAGE(0, none, nullptr, false), true));
    ASSERT_TRUE(cup->add_stage(new GROUP_STAGE(1, none, nullptr), true));
    // Set up as it is added.
    EXPECT_EXIT(cup->add_stage(new GROUP_STAGE(2, none, nullptr), true), testing::ExitedWithCode(255), "");
}

// Joins the two cups: the settings the Champions League makes for a group are applied to a group
// of four teams, and the third has to turn up in the UEFA Cup's stage.
TEST_F(EuropeanGroup, AGroupsThirdGoesToTheUefaCupAndItsFourthLeavesEurope)
{
    // The UEFA Cup as the world holds it, its first stage waiting for teams.
    auto *uefa = new EUR_UEFA_CUP;
    uefa->set_season_year_value(2003);
    // In the competitions table the cup can be found as the target of the third's fate. This test
    // uses the plain fixture, which adds no other record under the UEFA Cup's id, so the team ends
    // up in this very object.
    database->get_table(table_ids::competitions)->add_record(uefa);
    // Three null teams give the stage three empty entries. One is to be filled, and the second is
    // checked to be still empty.
    ARRAY<TEAM *, int16_t> empty;
    for (int32_t i = 0; i < 3; ++i)
        empty.add(nullptr);
    ASSERT_TRUE(uefa->add_stage(new CUP_STAGE(0, empty, nullptr, false), true));
    auto *champions = new EUR_CHAMPIONS_LEAGUE;
    champions->set_season_year_value(2003);
    made.push_back(champions);
    int16_t count = -1;
    std::unique_ptr<GROUP_SETTINGS> settings(
        dynamic_cast<GROUP_SETTINGS *>(champions->create_stage_settings(1, count)));
    ASSERT_NE(settings, nullptr);
    // The first group's settings go to the group; the others are not used.
    LEAGUE_SETTINGS *rules = settings->get_group_settings(0);
    std::vector<std::unique_ptr<LEAGUE_SETTINGS>> others;
    for (int32_t g = 1; g < settings->get_group_settings_count(); ++g)
        others.emplace_back(settings->get_group_settings(g));
    // The group settings have new owners by now: the first is passed on to the group below, and
    // the others are in the unique pointers. The settings object has to let go of them, or they
    // would be deleted twice.
    settings->release_group_settings();

    ARRAY<TEAM *, int16_t> table;
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 4; ++i) {
        teams.push_back(add_team(6000 + i, champions, 0));
        table.add(teams.back());
    }
    LEAGUE_STAGE group(0, table, nullptr);
    group.set_table_settings(rules);
    // Position 0 and 1 keep the Champions League, position 2 moves to the UEFA Cup, and position 3
    // is left with no cup.
    for (int32_t position = 0; position < 4; ++position)
        group.apply_decided_fate(*group.find_table_row(teams[position]), position, false, false);
    EXPECT_EQ(teams[0]->get_continental_cup(), champions);
    EXPECT_EQ(teams[1]->get_continental_cup(), champions);
    EXPECT_EQ(teams[2]->get_continental_cup(), uefa);
    EXPECT_EQ(teams[3]->get_continental_cup(), nullptr);
    auto *stage = dynamic_cast<CUP_STAGE *>(uefa->get_stage(0));
    EXPECT_EQ(stage->get_entry(0)->team, teams[2]);
    EXPECT_EQ(stage->get_entry(1)->team, nullptr);
}

// Sets up the same season twice, with the current date in July 2003 and in July 2004. The second
// leg of the fourth round must come out the same, so the leap day may not depend on the year in
// which the dates are registered.
TEST_F(EuropeanCalendar, TheUefaCupsFourthRoundSecondLegAskedFor29FebruaryFallsAWeekAfterTheFirst)
{
    // The same season's dates, set up in a common year and in a leap year.
    std::vector<QV_DATE> second_legs;
    for (const uint16_t today : {2003, 2004}) {
        SCOPED_TRACE(today);
        // A new manager for each pass keeps the dates registered in the first from answering for
        // the second.
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        set_today(1, 6, today);
        auto *cup = make<EUR_UEFA_CUP>(2003);
        cup->add_round_dates();
        QV_DATE first, second;
        uint8_t kind = 0;
        // 9 is the stage name of the round with 16 teams in the UEFA Cup's table of rounds. The
        // next argument picks the leg, 3 for the first and 4 for the second.
        ASSERT_TRUE(manager->get_major_fixture_date(cup, 9, 3, first, kind));
        ASSERT_TRUE(manager->get_major_fixture_date(cup, 9, 4, second, kind));
        EXPECT_EQ(second.get_days_since(first), 7);
        EXPECT_EQ(second.get_day_of_week(), 5);
        EXPECT_EQ(second.get_year(), 2004);
        second_legs.push_back(second);
    }
    // A difference of 0 days means both passes reached the same date, not merely the same weekday
    // and distance from the first leg.
    EXPECT_EQ(second_legs[0].get_days_since(second_legs[1]), 0);
}
