// The competition screen over a game the headless driver made of the tiny world and
// played a few days: its league is given two days of results behind today and two days of
// fixtures ahead (one of them of two rounds), a result decided on penalties among them.
// The screen's requests go to the game side's handler and its replies come back to the
// screen, directly for the screen's own state and through the game's screen server in a
// window on SDL's offscreen driver for what it shows.
#include "fuzz/comp_screen_world.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/average_points.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_panels/info_panels/fixture_info_panel.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/comp_screen.h"
#include "game_screens/comp_screen_server.h"
#include "game_screens/team_screen.h"
#include "managers/client_records/client_fixture.h"
#include "managers/client_records/client_team_fixtures.h"
#include "kernel/kernel.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/resources.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {


// Searches depth first, the root included, and returns the first widget of the kind, so with
// several of a kind the earliest in child order wins. A null root gives null, because the cast of
// a null pointer is null.
template <class KIND> KIND *find_of(WIDGET *root)
{
    if (auto *found = dynamic_cast<KIND *>(root))
        return found;
    auto *container = dynamic_cast<CONTAINER *>(root);
    for (int32_t i = 0; container && i < container->count_children(); ++i)
        if (KIND *found = find_of<KIND>(container->get_child(i)))
            return found;
    return nullptr;
}

// Where the pictures go: the window's own folder, or the one BW4_TEST_PICTURES names.
std::filesystem::path png_folder(const OFFSCREEN_WINDOW &window)
{
    // A variable that is set but empty counts as not set; otherwise the pictures would go to an
    // empty path.
    const char *kept = std::getenv("BW4_TEST_PICTURES");
    return kept && *kept ? std::filesystem::path(kept) : window.temp.path;
}

// "(none)" means that there is no cell or that the cell has no text, while an empty string means a
// cell whose text is empty. The tests rely on telling the two apart. Row -1 is the heading row.
std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

std::string cell_hint(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::hint_key, value) ? text_of(value.get_string()) : "(none)";
}

std::vector<std::string> sub_option_texts(COMP_SCREEN &screen)
{
    SUB_OPTION_BLOCK block;
    screen.get_sub_options(block);
    std::vector<std::string> texts;
    for (uint8_t i = 0; i < block.count; ++i)
        texts.push_back(text_of(block.entries[i].get_value(WIDGET::text_key).get_string()));
    return texts;
}

// The texts of the current layout's columns from left to right, read from row -1. A table without
// a layout gives an empty list.
std::vector<std::string> headings(const TABLE &table)
{
    std::vector<std::string> texts;
    const LAYOUT *layout = table.get_current_layout();
    for (int32_t c = 0; layout && c < layout->count_columns(); ++c)
        texts.push_back(cell_text(table, c, -1));
    return texts;
}

std::vector<std::string> column_texts(const TABLE &table, int32_t column)
{
    std::vector<std::string> texts;
    for (int32_t r = 0; r < table.count_data_rows(); ++r)
        texts.push_back(cell_text(table, column, r));
    return texts;
}

// Looks at the first titled box only, so it describes the outermost one on the path find_of takes.
std::string box_title(WIDGET *root)
{
    TYPED_VALUE value;
    auto *box = find_of<TITLED_BOX>(root);
    return box && box->get_property(TITLED_BOX::title_key, value) ? text_of(value.get_string()) : "(none)";
}

// A running competition of the test's own, whose option flags the test sets.
class LIST_COMP : public fuzz::SCREEN_COMP
{
public:
    using SCREEN_COMP::SCREEN_COMP;
    void set_flags(uint8_t flags) { option_flags = flags; }
};

// A league table of the sides given, which plays no fixtures of its own.
class ROWS_LEAGUE : public LEAGUE_STAGE
{
public:
    // The team list goes straight to the base class, and the empty setup keeps the stage from
    // arranging anything itself.
    explicit ROWS_LEAGUE(const ARRAY<TEAM *, int16_t> &teams) : LEAGUE_STAGE(0, teams, nullptr) {}
    void setup() override {}
};

// The world is made once for the whole suite and shared by all its tests, so whatever a test adds
// to it stays for the next. Tests that need history, statistics or qualified teams therefore take
// a competition of their own from new_comp and leave the shared league and cup alone.
class CompScreen : public testing::Test
{
protected:
    // The steps depend on one another and stop at the first that fails: the game is made with
    // a_side picking the club, three days are played, then the competitions are made and last the
    // match days, which need the league and the four other sides.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(3) &&
               give_competitions() && give_match_days();
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    // A suite whose world could not be made fails here in each test, with the driver's reason,
    // before any of the shared pointers is used.
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static ACTUAL_COMP *league_of_side() { return league; }
    // A club's first team that a new manager may take; its division is a running
    // competition until the test gives it its league.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Leaves out national teams, teams without a club or nation, and any team that is not
            // its club's first.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                !team->get_nation())
                continue;
            // Set before the question below is asked, so that the team already belongs to a
            // running competition when can_take_team judges it. give_competitions replaces this
            // division for the side that is chosen.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }
    // The rule group whose part of the calendar takes every club match: the worldwide one.
    static RULE_GROUP *club_group()
    {
        // Finds the group by its kind and by having no continent. It returns null when there is no
        // manager or no such group.
        RULE_GROUP_MANAGER *manager = get_rule_group_manager();
        for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
            RULE_GROUP *group = manager->get_group(i);
            if (group->get_kind() != rule_group_kinds::worldwide_club || group->get_continent())
                continue;
            // The world plays no club competition, so its calendar has no part for club
            // matches yet: it is laid out again with one (it holds no fixtures so far).
            if (group->get_fixture_group() == fixture_groups::none) {
                // The group must have its part before the calendar is laid out. This happens on
                // the first call only: afterwards the group has a part, so later calls from
                // new_comp don't lay the calendar out again over the match days already filed.
                group->set_fixture_group(find_or_add_fixture_group(1, nullptr, nullptr));
                if (COMP_MANAGER *calendar = get_comp_manager())
                    calendar->lay_out(calendar->get_year());
            }
            return group;
        }
        return nullptr;
    }
    // The world's nation runs no competition of its own: the test gives the side's nation
    // a league of the side and four more, and a cup of one drawn round.
    static bool give_competitions()
    {
        // Collects the first four club teams other than the side, in table order. The tests
        // address them by position, so others[0] means the same team throughout the suite. With
        // fewer than four the suite can't run.
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && others.size() < 4; ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team != side && !team->is_national() && team->get_club())
                others.push_back(team);
        if (others.size() < 4)
            return false;
        ARRAY<TEAM *, int16_t> entrants;
        entrants.add(side);
        for (TEAM *team : others)
            entrants.add(team);
        const char *names[] = {"Tiny League", "Tiny Cup"};
        // Addresses of the two shared pointers, so that one loop can create both competitions and
        // store each where the tests look for it.
        ACTUAL_COMP **made_comps[] = {&league, &cup};
        for (int32_t i = 0; i < 2; ++i) {
            // The ids 990001 and 990002 stay clear of those new_comp hands out, which start at
            // 990100.
            auto *comp = new fuzz::SCREEN_COMP(990001 + i);
            comp->set_long_name(names[i]);
            comp->set_short_name(names[i]);
            comp->set_three_letter_name(i == 0 ? "TLG" : "TCP");
            comp->set_nation(side->get_nation());
            comp->set_rule_group(club_group());
            comp->set_season_year_value(2002);
            get_database()->get_table(table_ids::competitions)->add_record(comp);
            *made_comps[i] = comp;
        }
        // All five entrants now belong to the new league, which replaces the division a_side gave
        // the side while choosing it.
        for (int32_t i = 0; i < entrants.get_count(); ++i)
            entrants.get(i)->set_division(league);
        auto *table = new ROWS_LEAGUE(entrants);
        table->set_index(0);
        std::vector<TEAM *> cup_teams(others.begin(), others.end());
        auto *knockout = new fuzz::SCREEN_CUP(cup_teams);
        knockout->set_index(0);
        // Both rounds drawn, the ties in the first.
        knockout->drawn_rounds = 2;
        // The round's own state has to agree with drawn_rounds, or the cup would claim two drawn
        // rounds with the second still pending.
        knockout->rounds[1]->state = cup_round_states::drawn;
        const DATABASE_TABLE *stage_names = get_database()->get_table(table_ids::stage_names);
        // Bounded by the number of stage names in the world, so a round stays without a name if
        // there are fewer than two.
        for (int32_t r = 0; r < 2 && r < stage_names->get_count(); ++r)
            knockout->rounds[size_t(r)]->stage_name = dynamic_cast<STAGE_NAME *>(stage_names->get_record(r));
        return league->add_stage(table, false) && cup->add_stage(knockout, false);
    }
    // Taken from the game each time, since the driver has moved the date on. Every day in the
    // tests is counted from here and not from a fixed date.
    static QV_SHORT_DATE today() { return QV_SHORT_DATE(get_database()->get_current_date()); }
    // Makes a match of the league; a played one is a 2:1 home win unless the caller changes it.
    // The round's name goes into second_stage_name, under which the day's matches are grouped on
    // the screen. An unplayed match ignores the score, because the cast gives null.
    static FIXTURE *make(TEAM_BASE *home, TEAM_BASE *away, const QV_SHORT_DATE &day, STAGE_NAME *round,
                         bool played)
    {
        FIXTURE *fixture = played ? new RESULT : new FIXTURE;
        fixture->competition = league_of_side();
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->second_stage_name = round;
        fixture->date.assign_short_date(day);
        for (int s = 0; s < 60; ++s)
            fixture->date.next_time_slot();
        if (auto *result = dynamic_cast<RESULT *>(fixture)) {
            result->home.goals = 2;
            result->away.goals = 1;
            result->home.outcome = outcomes::won;
            result->away.outcome = outcomes::lost;
        }
        return fixture;
    }
    // Matches of the league's four sides besides the manager's, whose matches he may watch.
    static bool give_match_days()
    {
        // The calendar is filled like this: one result three days ago, two results yesterday, two
        // fixtures in two days' time and one in five days' time. others[0] plays in four of the
        // six.
        ACTUAL_COMP *league = league_of_side();
        COMP_MANAGER *calendar = get_comp_manager();
        const DATABASE_TABLE *names = get_database()->get_table(table_ids::stage_names);
        // Two names are needed because the first day of fixtures has to hold two different rounds.
        if (!league || !calendar || names->get_count() < 2)
            return false;
        first_round = dynamic_cast<STAGE_NAME *>(names->get_record(0));
        second_round = dynamic_cast<STAGE_NAME *>(names->get_record(1));
        const QV_SHORT_DATE now = today();
        bool filed = calendar->insert_fixture(make(others[0], others[1], now.subtract_days(3), first_round, true));
        // The insertion stands to the left of the && so that it runs even after an earlier one has
        // failed; the other way round, one failure would silently skip the rest.
        filed = calendar->insert_fixture(make(others[2], others[3], now.subtract_days(1), first_round, true)) && filed;
        // Starts as the usual 2:1 and is rewritten as 1:1 with 5:4 on penalties. The cast can't
        // give null here, because make returns a RESULT for a played match.
        auto *shootout = dynamic_cast<RESULT *>(make(others[1], others[0], now.subtract_days(1), first_round, true));
        shootout->home.goals = shootout->away.goals = 1;
        shootout->home.shootout_goals = 5;
        shootout->away.shootout_goals = 4;
        shootout->home.outcome = outcomes::won_on_penalties;
        shootout->away.outcome = outcomes::lost;
        filed = calendar->insert_fixture(shootout) && filed;
        FIXTURE *watched = make(others[0], others[2], now.add_days(2), first_round, false);
        // The id is taken before the match goes to the calendar and is handed to the manager only
        // afterwards, when the calendar knows the match he is to follow.
        FIXTURE_ID id;
        watched->get_id(id);
        filed = calendar->insert_fixture(watched) && filed;
        filed = calendar->insert_fixture(make(others[1], others[3], now.add_days(2), second_round, false)) && filed;
        filed = calendar->insert_fixture(make(others[3], others[0], now.add_days(5), first_round, false)) && filed;
        if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(side->get_manager()))
            human->follow_fixture(id);
        return filed;
    }

    // A fresh running competition for one test, without stages, in the same group and season as
    // the league. All of them share the name "Tiny List", so only the id tells them apart.
    static LIST_COMP *new_comp()
    {
        // Static, so that the ids keep rising through the whole suite and no two records in the
        // shared table have the same one.
        static int32_t next_id = 990100;
        auto *comp = new LIST_COMP(next_id++);
        comp->set_long_name("Tiny List");
        comp->set_short_name("Tiny List");
        comp->set_nation(side->get_nation());
        comp->set_rule_group(club_group());
        comp->set_season_year_value(2002);
        get_database()->get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }
    // The screen on the view, asked, answered, read and built.
    static TABLE *show(COMP_SCREEN &screen, uint32_t shown)
    {
        // Goes through a whole round: request, answer, reading, building. The view is compared
        // again afterwards because the game answers with the stages view when a competition
        // doesn't offer the one asked for. The children are cleared first, so a table from an
        // earlier call is no longer on the screen and must not be used again.
        screen.set_current_sub_option(shown);
        EXPECT_TRUE(serve(screen));
        EXPECT_EQ(screen.get_current_sub_option(), shown);
        screen.clear_children(true);
        screen.build_contents();
        return find_of<TABLE>(&screen);
    }
    static std::vector<PERSON *> some_persons(int32_t count)
    {
        // Takes persons in table order and returns fewer than asked for if the table runs out, so
        // callers check the size.
        std::vector<PERSON *> found;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count() && int32_t(found.size()) < count; ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)))
                found.push_back(person);
        return found;
    }

    // The screen's request answered by the game side and read by the screen; false when
    // there is no answer or the screen read it no further than its view.
    static bool serve(COMP_SCREEN &screen, bool with_human = true)
    {
        // Connects screen and handler without a window. It gives false if the screen has nothing
        // to ask, if the handler sends no answer, or if the screen rejects the reply. Both
        // messages are set back to their start between writing and reading.
        QVOS_MSG request;
        if (!screen.write_view_request(request))
            return false;
        request.seek(0);
        COMP_SCREEN_SOURCE source;
        source.database = get_database();
        source.calendar = get_comp_manager();
        source.today = today();
        // The manager decides which matches are marked as watched; without him the same day comes
        // back with none marked.
        source.human = with_human ? dynamic_cast<HUMAN_NON_PLAYER *>(side->get_manager()) : nullptr;
        QVOS_MSG reply;
        if (!write_comp_screen_reply(request, reply, source))
            return false;
        reply.seek(0);
        return screen.read_reply(reply);
    }
    // The action with the id, as a menu or a button sends it.
    static bool act(GLOBAL_SCREEN &screen, uint32_t code, int32_t id)
    {
        // Passes the action straight to the screen, with the id as a long under id_key, and
        // returns whether the screen handled it.
        ACTION_EVENT event(code);
        event.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(id));
        return screen.handle_action(code, event);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static std::vector<TEAM *> others;
    static ACTUAL_COMP *league;
    static ACTUAL_COMP *cup;
    static STAGE_NAME *first_round;
    static STAGE_NAME *second_round;
};

std::unique_ptr<TINY_WORLD> CompScreen::world;
std::unique_ptr<HEADLESS_GAME> CompScreen::driver;
bool CompScreen::made = false;
TEAM *CompScreen::side = nullptr;
std::vector<TEAM *> CompScreen::others;
ACTUAL_COMP *CompScreen::league = nullptr;
ACTUAL_COMP *CompScreen::cup = nullptr;
STAGE_NAME *CompScreen::first_round = nullptr;
STAGE_NAME *CompScreen::second_round = nullptr;

} // namespace

// Steps through the match days without a window. The direction of the search matters as much as
// the date: results look backwards from today and fixtures forwards, and the return button has to
// restore both.
TEST_F(CompScreen, ResultsAndFixturesComeFromTodayAndTheDateButtonsStepThroughTheMatchDays)
{
    COMP_SCREEN screen(league_of_side(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(act(screen, GLOBAL_SCREEN::sub_option_action, 1));
    EXPECT_EQ(screen.get_search_forward(), 0);
    ASSERT_TRUE(serve(screen));
    EXPECT_EQ(screen.get_fixture_date().get_value(), today().subtract_days(1).get_value());
    // Only the day before the latest results is offered; nothing after it yet.
    EXPECT_EQ(screen.get_date_flags(), 1);
    EXPECT_EQ(screen.get_fixtures().size(), 2u);

    // A step back, then the return button: the latest results again, searched backwards.
    screen.choose_date(-1);
    ASSERT_TRUE(serve(screen));
    EXPECT_EQ(screen.get_fixture_date().get_value(), today().subtract_days(3).get_value());
    // Three days ago is the first match day, so nothing is offered before it. Yesterday is the one
    // day after it; the fixtures ahead don't count as a further day of results.
    EXPECT_EQ(screen.get_date_flags(), 2);
    screen.choose_date(1);
    EXPECT_EQ(screen.get_search_forward(), 1);
    // Besides turning the search round, this clears the date, so the next request starts from
    // today again and finds yesterday's results.
    act(screen, COMP_SCREEN::return_date_action, 0);
    EXPECT_EQ(screen.get_search_forward(), 0);
    EXPECT_TRUE(is_no_fixture_date(screen.get_fixture_date()));
    ASSERT_TRUE(serve(screen));
    EXPECT_EQ(screen.get_fixture_date().get_value(), today().subtract_days(1).get_value());

    // Fixtures: the next day to come, whichever way the last choice searched; the watched
    // match says so.
    screen.set_current_sub_option(comp_screen_views::fixtures);
    screen.choose_date(-2);
    act(screen, COMP_SCREEN::return_date_action, 0);
    // choose_date(-2) had just set the search backwards. Returning in the fixtures view makes it
    // forwards, whereas returning in the results view made it backwards.
    EXPECT_EQ(screen.get_search_forward(), 1);
    ASSERT_TRUE(serve(screen));
    EXPECT_EQ(screen.get_fixture_date().get_value(), today().add_days(2).get_value());
    // Only the day five days ahead is offered. Yesterday's matches are results and so are not a
    // day before this one.
    EXPECT_EQ(screen.get_date_flags(), 2);
    ASSERT_EQ(screen.get_fixtures().size(), 2u);
    int32_t watched = 0;
    for (const CS_FIXTURE &match : screen.get_fixtures())
        watched += match.watched;
    EXPECT_EQ(watched, 1);
    ASSERT_TRUE(serve(screen, false));
    // The same two matches, asked for without a human manager: neither is marked.
    EXPECT_EQ(screen.get_fixtures()[0].watched + screen.get_fixtures()[1].watched, 0);
}

// Compares two ways of making a screen from another: the menu link, which carries over the view,
// the kinds and the date but drops the stage, and the stored record, which keeps the stage as
// well.
TEST_F(CompScreen, AScreenFromTheCompetitionMenuKeepsTheViewKindsAndDateButNotTheStage)
{
    COMP_SCREEN screen(league_of_side(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(serve(screen));
    ASSERT_NE(screen.get_league_stage(), nullptr);
    EXPECT_EQ(screen.get_league_stage()->get_team_count(), 5);
    EXPECT_EQ(screen.get_selected_stage(), 0);
    // Kind 3, a single league stage, gives the singular label; other kinds read "Tables".
    EXPECT_EQ(sub_option_texts(screen)[0], screen.get_stage_kind() == 3 ? "Table" : "Tables");
    EXPECT_EQ(sub_option_texts(screen).back(), "Schedule");
    act(screen, GLOBAL_SCREEN::sub_option_action, 2);
    ASSERT_TRUE(serve(screen));
    ASSERT_FALSE(is_no_fixture_date(screen.get_fixture_date()));

    SCREEN_LINK link;
    link.action = COMP_SCREEN::comp_link;
    link.first = league_of_side()->get_index();
    // follow_link returns a new screen that the caller owns, hence the unique_ptr. For links the
    // screen deals with itself it returns null, as later tests check.
    std::unique_ptr<SCREEN> opened(screen.follow_link(link));
    auto *copy = dynamic_cast<COMP_SCREEN *>(opened.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_current_sub_option(), comp_screen_views::fixtures);
    EXPECT_EQ(copy->get_fixture_date().get_value(), screen.get_fixture_date().get_value());
    EXPECT_EQ(copy->get_team_stat_kind(), 3);
    EXPECT_EQ(copy->get_player_stat_kind(), 17);
    // 255 means that no stage is chosen, so the new screen will ask for the default. The screen it
    // came from had stage 0 from its last reply.
    EXPECT_EQ(copy->get_selected_stage(), 255);
    EXPECT_EQ(copy->get_search_forward(), 1);

    // The history's record builds the same screen again.
    QVOS_MSG record;
    screen.write_request(record);
    record.seek(0);
    COMP_SCREEN again(record);
    EXPECT_EQ(again.get_comp(), league_of_side());
    EXPECT_EQ(again.get_current_sub_option(), comp_screen_views::fixtures);
    // Here the stage survives, in contrast to the 255 above.
    EXPECT_EQ(again.get_selected_stage(), 0);
    EXPECT_EQ(again.get_fixture_date().get_value(), screen.get_fixture_date().get_value());
}

TEST_F(CompScreen, ALinksStageNamesGoWithTheNextStagesRequestOnly)
{
    // The two names say which stage and which round the link wants opened. They go into the first
    // request and are spent with it: the second pass of the loop expects -1 for both, so that a
    // later refresh doesn't jump back to the linked round.
    COMP_SCREEN screen(league_of_side(), nullptr, first_round, second_round);
    for (int16_t expected_first : {int16_t(first_round->get_index()), int16_t(-1)}) {
        QVOS_MSG request;
        ASSERT_TRUE(screen.write_view_request(request));
        request.seek(0);
        COMP *comp = nullptr;
        uint32_t view = 99;
        // Starts at 0 rather than -1, so that an expected -1 can only have come from the request.
        int16_t names[2] = {0, 0};
        ASSERT_TRUE(get_database()->read_comp_reference(comp, request));
        ASSERT_TRUE(request.read_unsigned_long(view) && request.read_short(names[0]) && request.read_short(names[1]));
        EXPECT_EQ(view, comp_screen_views::stages);
        EXPECT_EQ(names[0], expected_first);
        EXPECT_EQ(names[1], expected_first == -1 ? -1 : int16_t(second_round->get_index()));
    }
    // Views 6, 7 and 10 are never asked for.
    for (uint32_t view : {6u, 7u, 10u}) {
        screen.set_current_sub_option(view);
        QVOS_MSG request;
        EXPECT_FALSE(screen.write_view_request(request)) << view;
    }
}

TEST_F(CompScreen, AReplyForAnotherCompetitionIsReadNoFurtherThanItsView)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    ACTUAL_COMP *other = nullptr;
    // Needs a competition the game will answer for, so it must be running and not hidden from the
    // screens.
    for (int32_t i = 0; i < comps->get_count() && !other; ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
            comp && comp != league_of_side() && comp->is_active(true) && !comp->is_hidden_from_screens())
            other = comp;
    ASSERT_NE(other, nullptr);
    COMP_SCREEN asker(other, nullptr, nullptr, nullptr);
    // The view differs from the one the receiving screen starts on, which makes it visible below
    // that the view was taken from the reply.
    asker.set_current_sub_option(comp_screen_views::schedule);
    QVOS_MSG request;
    ASSERT_TRUE(asker.write_view_request(request));
    request.seek(0);
    COMP_SCREEN_SOURCE source;
    source.database = get_database();
    source.today = today();
    QVOS_MSG reply;
    ASSERT_TRUE(write_comp_screen_reply(request, reply, source));
    reply.seek(0);
    COMP_SCREEN screen(league_of_side(), nullptr, nullptr, nullptr);
    // The reply names the other competition, so the screen takes over its view and then stops. The
    // groups and the stage kind behind it keep the values of a new screen.
    EXPECT_FALSE(screen.read_reply(reply));
    EXPECT_EQ(screen.get_current_sub_option(), comp_screen_views::schedule);
    EXPECT_TRUE(screen.get_comp_groups().empty());
    EXPECT_EQ(screen.get_stage_kind(), 0);
}

TEST_F(CompScreen, ACompetitionTheGameDoesNotShowSaysSoRatherThanWaiting)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    ACTUAL_COMP *kept_back = nullptr;
    // The opposite condition to the test before: any competition that isn't running or is hidden
    // will do.
    for (int32_t i = 0; i < comps->get_count() && !kept_back; ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
            comp && (!comp->is_active(true) || comp->is_hidden_from_screens()))
            kept_back = comp;
    ASSERT_NE(kept_back, nullptr) << "the tiny world keeps a competition from the screens";
    COMP_SCREEN screen(kept_back, nullptr, nullptr, nullptr);
    QVOS_MSG request;
    ASSERT_TRUE(screen.write_view_request(request));
    request.seek(0);
    COMP_SCREEN_SOURCE source;
    source.database = get_database();
    source.today = today();
    QVOS_MSG reply;
    EXPECT_FALSE(write_comp_screen_reply(request, reply, source));
    // The handler has already read the request, so it is set back for the refusal to find the
    // competition in it again.
    request.seek(0);
    QVOS_MSG refusal;
    ASSERT_TRUE(write_comp_not_shown_reply(request, refusal, *get_database()));

    // The answer for another competition's screen leaves this one waiting for its own.
    COMP_SCREEN other(league_of_side(), nullptr, nullptr, nullptr);
    // Both screens read the same refusal, and each reading has to start at its beginning.
    refusal.seek(0);
    other.read_data(comp_screen_codes::not_shown, refusal);
    EXPECT_FALSE(other.has_data());

    refusal.seek(0);
    screen.read_data(comp_screen_codes::not_shown, refusal);
    EXPECT_TRUE(screen.has_data()) << "the screen no longer waits";
    // Having data and being not shown go together: the refusal counts as the answer, so the screen
    // stops waiting and builds the message in place of a view.
    EXPECT_TRUE(screen.is_not_shown());
    screen.clear_children(true);
    screen.build_contents();
    auto *box = find_of<TITLED_BOX>(&screen);
    ASSERT_NE(box, nullptr);
    TYPED_VALUE title;
    ASSERT_TRUE(box->get_property(TITLED_BOX::title_key, title));
    EXPECT_EQ(std::string(title.get_string().get_text()), "This competition is not being played at the moment.");
}

// One long walk through the game's own screen server: the table, the results, another date, the
// fixtures and then the cup. Each step builds on the screen the one before left, so their order
// can't be changed.
TEST_F(CompScreen, ALinkOpensTheTableAndTheViewsShowTheirDaysInTheirPanel)
{
    // The kernel carries the window's requests to the game's own screens and the replies back.
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NE(game_window.kernel, nullptr);
    ASSERT_NE(game_window.server, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    // Requests and replies take several passes to go through the kernel, so every action is
    // followed by this before anything is looked at.
    const auto settle = [&] { game_window.settle(4); };
    settle();

    // A competition link on any screen.
    ACTION_EVENT link(GLOBAL_SCREEN::link_action);
    link.set_value(COMP_SCREEN::comp_key, TYPED_VALUE::construct_long(league_of_side()->get_index()));
    // The game shows its status screen first; the link is followed from a plain game screen.
    auto *linking = new GLOBAL_SCREEN(0);
    // The change of screen happens during the settling, not in the call itself, which is why the
    // current screen is checked only afterwards. The test never deletes the screen it hands over.
    SCREEN::get_current_screen()->goto_screen(linking);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), linking);
    GLOBAL_SCREEN *current = linking;
    current->handle_action(GLOBAL_SCREEN::link_action, link);
    settle();
    auto *screen = dynamic_cast<COMP_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data());
    auto *table = find_of<LEAGUE_STAGE_PANEL>(screen);
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->count_data_rows(), 2);
    // A single league stage offers no stage popup.
    EXPECT_EQ(screen->find_child(COMP_SCREEN::stage_popup_id), nullptr);
    EXPECT_TRUE(write_png(png_folder(offscreen) / "comp_table.png", *offscreen.window));

    // Results: the last match day, in the competition's fixtures panel.
    act(*screen, GLOBAL_SCREEN::sub_option_action, 1);
    settle();
    auto *panel = find_of<COMPETITION_FIXTURES_PANEL>(screen);
    ASSERT_NE(panel, nullptr);
    auto *days = dynamic_cast<TABLE *>(panel->find_child(COMPETITION_FIXTURES_PANEL::table_id));
    ASSERT_NE(days, nullptr);
    // Built with the same date reference the panel's title should have, so the comparison doesn't
    // depend on how long dates are written.
    RAW_STRING expected_title("Results from <%date#1-long>");
    const QV_SHORT_DATE last_day = today().subtract_days(1);
    expected_title.insert_client_ref(1, last_day);
    TYPED_VALUE title;
    ASSERT_TRUE(panel->find_child(COMPETITION_FIXTURES_PANEL::title_id)->get_property(panel_support::title_key, title));
    EXPECT_EQ(text_of(title.get_string()), text_of(expected_title));
    // One heading, after an empty row; the shoot-out's penalties beside both scores.
    EXPECT_EQ(cell_text(*days, 0, 0), "(none)");
    EXPECT_NE(cell_text(*days, 0, 1), "(none)");
    bool shootout = false;
    // Row 0 is empty and row 1 holds the heading, so yesterday's two matches are in rows 2 and 3.
    // Either may be the shoot-out; the loop finds it by its "(5)".
    for (int32_t row = 2; row < 4; ++row)
        if (cell_text(*days, 3, row) == "(5)") {
            shootout = true;
            EXPECT_EQ(cell_text(*days, 7, row), "(4)");
            EXPECT_EQ(cell_text(*days, 4, row), "1");
            TYPED_VALUE colour;
            ASSERT_TRUE(days->get_cell(1, row)->get_property(panel_support::colour_key, colour));
            // The home side won on penalties, so its cell takes the highlight colour although the
            // score is level at 1:1.
            EXPECT_EQ(colour.get_colour().get_value(), colour_from_name(RAW_STRING("hilight")).get_value());
        }
    EXPECT_TRUE(shootout);
    auto *dates = dynamic_cast<LEFT_RIGHT_LIST *>(panel->find_child(COMP_SCREEN::choose_date_action));
    ASSERT_NE(dates, nullptr);
    MENU_ITEM_REF items;
    dates->get_popup()->get_menu_source(items);
    EXPECT_EQ(items->count_items(), 2) << "the day before and the day shown";
    EXPECT_TRUE(write_png(png_folder(offscreen) / "comp_results.png", *offscreen.window));

    // Another date from the list refills the same panel.
    panel->set_property(0x6D61726Bu, TYPED_VALUE::construct_long(1)); // 'mark'
    act(*screen, COMP_SCREEN::choose_date_action, -1);
    settle();
    ASSERT_EQ(find_of<COMPETITION_FIXTURES_PANEL>(screen), panel);
    TYPED_VALUE mark;
    EXPECT_TRUE(panel->get_property(0x6D61726Bu, mark) && mark.get_long() == 1);
    EXPECT_EQ(screen->get_fixture_date().get_value(), today().subtract_days(3).get_value());

    // Fixtures: the next day, two rounds under two headings, each after an empty row.
    act(*screen, GLOBAL_SCREEN::sub_option_action, 2);
    settle();
    // Looked up again because the view has changed, and the panel and table from the results may
    // no longer be there.
    panel = find_of<COMPETITION_FIXTURES_PANEL>(screen);
    ASSERT_NE(panel, nullptr);
    days = dynamic_cast<TABLE *>(panel->find_child(COMPETITION_FIXTURES_PANEL::table_id));
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(screen->get_fixture_date().get_value(), today().add_days(2).get_value());
    // The rows run empty, heading, match, and then the same again, so the matches of the two
    // rounds stand in rows 2 and 5.
    EXPECT_EQ(cell_text(*days, 0, 0), "(none)");
    EXPECT_NE(cell_text(*days, 0, 1), "(none)");
    EXPECT_EQ(cell_text(*days, 0, 3), "(none)");
    EXPECT_NE(cell_text(*days, 0, 4), "(none)");
    // The manager's watched match says so; the other may be chosen for watching.
    std::vector<std::string> middles = {cell_text(*days, 5, 2), cell_text(*days, 5, 5)};
    std::vector<std::string> hints = {cell_hint(*days, 5, 2), cell_hint(*days, 5, 5)};
    // The order of the rounds isn't fixed by the test, so both lists are swapped together until
    // the watched match comes first. Swapping only one would pair a text with the other match's
    // hint.
    if (middles[0] == "View") {
        std::swap(middles[0], middles[1]);
        std::swap(hints[0], hints[1]);
    }
    EXPECT_EQ(middles, (std::vector<std::string>{"v", "View"}));
    EXPECT_EQ(hints, (std::vector<std::string>{"Select to view the match", "Select to cancel viewing of the match"}));
    EXPECT_TRUE(write_png(png_folder(offscreen) / "comp_fixtures.png", *offscreen.window));

    // The cup, on its last drawn round; its popup offers both rounds, and the first shows
    // its ties.
    ACTION_EVENT cup_link(GLOBAL_SCREEN::link_action);
    cup_link.set_value(COMP_SCREEN::comp_key, TYPED_VALUE::construct_long(cup->get_index()));
    screen->handle_action(GLOBAL_SCREEN::link_action, cup_link);
    settle();
    auto *cup_screen = dynamic_cast<COMP_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(cup_screen, nullptr);
    ASSERT_EQ(cup_screen->get_comp(), cup);
    EXPECT_EQ(cup_screen->get_selected_stage(), 0);
    // With no round in the link, the cup opens on its last drawn round, which is the second and so
    // has index 1.
    EXPECT_EQ(cup_screen->get_selected_sub(), 1);
    auto *rounds = dynamic_cast<POPUP_BUTTON *>(cup_screen->find_child(COMP_SCREEN::stage_popup_id));
    ASSERT_NE(rounds, nullptr);
    MENU_ITEM_REF round_items;
    rounds->get_menu_source(round_items);
    ASSERT_EQ(round_items->count_items(), 2);
    // Each item of the popup carries its round index in info_2; the first item is round 0.
    EXPECT_EQ(round_items->get_item(0)->get_value(MENU_ITEM::info_2_key).get_long(), 0);
    SCREEN_LINK round;
    round.action = COMP_SCREEN::stage_link;
    round.first = 0;
    round.second = 0;
    // Null means that the screen stays and asks for the round itself, instead of opening another
    // screen.
    EXPECT_EQ(cup_screen->follow_link(round), nullptr);
    settle();
    EXPECT_EQ(cup_screen->get_selected_sub(), 0);
    ASSERT_EQ(cup_screen->get_round_ties().size(), 3u);
    auto *ties = find_of<TABLE>(cup_screen);
    ASSERT_NE(ties, nullptr);
    // Each side lists the four teams that may fill it; the played tie its score and
    // shoot-out.
    EXPECT_NE(cell_text(*ties, 1, 0).find(" or"), std::string::npos);
    EXPECT_EQ(cell_text(*ties, 1, 3).find(" or"), std::string::npos);
    EXPECT_EQ(cell_text(*ties, 4, 0), "2");
    EXPECT_EQ(cell_text(*ties, 3, 0), "(4)");
    EXPECT_EQ(cell_text(*ties, 7, 0), "(3)");
    EXPECT_EQ(cell_text(*ties, 5, 0), ":");
    EXPECT_EQ(cell_text(*ties, 5, 4), "v");
    EXPECT_TRUE(write_png(png_folder(offscreen) / "comp_cup.png", *offscreen.window));
}

// The columns depend on the records: a third place or a host appears only once some season has
// one. The same competition is shown twice, with one season and then with three.
TEST_F(CompScreen, PastWinnersShowTheColumnsTheRecordsFillAndTheYearsTheySpan)
{
    LIST_COMP *comp = new_comp();
    COMP_MANAGER *calendar = get_comp_manager();
    // Behind the year come the winner, the runner-up, the third and the host; null leaves a place
    // open.
    calendar->add_comp_history(comp, 2001, others[0], others[1], nullptr, nullptr);
    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    TABLE *table = show(screen, comp_screen_views::history);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(box_title(&screen), "Past Winners");
    EXPECT_EQ(headings(*table), (std::vector<std::string>{"Year", "Winner", "Runner Up"}));
    EXPECT_EQ(column_texts(*table, 0), std::vector<std::string>{"2001"});

    // Later seasons with a third and a host; bit 1 of the flags names the third place.
    comp->set_flags(1);
    calendar->add_comp_history(comp, 2002, others[2], others[0], others[1], nullptr);
    calendar->add_comp_history(comp, 2003, others[1], others[2], nullptr, others[3]);
    TABLE *longer = show(screen, comp_screen_views::history);
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(box_title(&screen), "Past Winners - 2001-2003");
    EXPECT_EQ(headings(*longer), (std::vector<std::string>{"Year", "Winner", "Runner Up", "Minor Premiers", "Hosts"}));
    // The newest season comes first, so row 0 is 2003 and row 1 is 2002 in the checks below.
    EXPECT_EQ(column_texts(*longer, 0), (std::vector<std::string>{"2003", "2002", "2001"}));
    // Only the season that had a host has its cell.
    EXPECT_NE(cell_text(*longer, 4, 0), "(none)");
    EXPECT_EQ(cell_text(*longer, 4, 1), "(none)");
    // 2003 had no third place. That column gives a cell with empty text, unlike the host column,
    // which has no cell at all for 2002.
    EXPECT_EQ(cell_text(*longer, 3, 0), "");
}

// Four seasons are kept, but the table has room for the points of three. The columns are the
// position, the team, three seasons, the games and the average.
TEST_F(CompScreen, AveragePointsReadEverySeasonSentAndShowTheLatestThree)
{
    LIST_COMP *comp = new_comp();
    AVERAGE_POINTS *points = comp->create_average_points(4, 0, 0);
    ASSERT_NE(points, nullptr);
    AP_TEAM *busy = points->find_or_add_team(others[0]);
    AP_TEAM *idle = points->find_or_add_team(others[1]);
    ASSERT_TRUE(busy && idle);
    // The fourth season's 99 points are the trap: if they slipped into the sum, the average would
    // be 159 / 40, which is 3.98 and not the 1.50 expected.
    const int16_t season_points[4] = {30, 20, 10, 99};
    for (int32_t s = 0; s < 4; ++s) {
        busy->years[size_t(s)].points = season_points[s];
        busy->years[size_t(s)].matches = 10;
    }
    // The seasons were written directly into the entry, so its average has to be worked out again
    // before anyone reads it.
    busy->recompute_average();
    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    TABLE *table = show(screen, comp_screen_views::average_points);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(screen.get_average_points_years(), 4);
    ASSERT_EQ(screen.get_average_points().size(), 2u);
    EXPECT_EQ(box_title(&screen), "Average points over 4 years");
    const std::vector<std::string> heads = headings(*table);
    ASSERT_EQ(heads.size(), 7u);
    EXPECT_EQ(heads.front(), "Pos");
    EXPECT_EQ(heads.back(), "Av Pts");
    EXPECT_EQ(heads[5], "Games");
    // Games count all four seasons; the three shown seasons' points over them.
    EXPECT_EQ(column_texts(*table, 5), (std::vector<std::string>{"40", "0"}));
    // (30 + 20 + 10) / 40 gives 1.50. The idle team has no games and still shows 0.00.
    EXPECT_EQ(column_texts(*table, 6), (std::vector<std::string>{"1.50", "0.00"}));
    EXPECT_EQ(column_texts(*table, 2), (std::vector<std::string>{"30", "0"}));
}

TEST_F(CompScreen, QualifiersComeByReasonThenByName)
{
    LIST_COMP *comp = new_comp();
    // Works on a copy, since others is shared and the tests rely on its order.
    std::vector<TEAM *> sides(others.begin(), others.end());
    // The list is given against the name order; the host first by reason.
    std::sort(sides.begin(), sides.end(), [](const TEAM *a, const TEAM *b) {
        return TEAM_BASE::compare_teams_by_container_name(a, b) > 0;
    });
    // Every team but the last is added with reason 1. The last one, the first by name after the
    // descending sort, follows with reason 0, so the team expected at the top is the last one
    // added.
    for (size_t i = 0; i + 1 < sides.size(); ++i)
        comp->add_qualified_team(sides[i], 1, 0, false);
    comp->add_qualified_team(sides.back(), 0, 0, false);
    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    TABLE *table = show(screen, comp_screen_views::qualifiers);
    ASSERT_NE(table, nullptr);
    const std::vector<CS_QUAL_TEAM> &listed = screen.get_qualified_teams();
    ASSERT_EQ(listed.size(), sides.size());
    EXPECT_EQ(listed[0].team, sides.back());
    // Compares neighbours from the second entry on; the first is left out because it leads by its
    // reason.
    for (size_t i = 1; i + 1 < listed.size(); ++i)
        EXPECT_LT(TEAM_BASE::compare_teams_by_container_name(listed[i].team, listed[i + 1].team), 0) << i;
    // Reason 0 reads "Host Nation" and reason 1 "Past Winner", so the ends of the column show the
    // order of the reasons.
    EXPECT_EQ(column_texts(*table, 1).front(), "Host Nation");
    EXPECT_EQ(column_texts(*table, 1).back(), "Past Winner");
    TYPED_VALUE text;
    // This view puts its heading in the box's text and not in its title, so box_title would not
    // find it.
    ASSERT_TRUE(find_of<TITLED_BOX>(&screen)->get_property(WIDGET::text_key, text));
    EXPECT_EQ(text_of(text.get_string()), "Qualified Teams");
}

TEST_F(CompScreen, TheScheduleShowsARangeForAnEntryOfSeveralDaysAndKeepsWhatWasReadBeforeABrokenEntry)
{
    LIST_COMP *comp = new_comp();
    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    show(screen, comp_screen_views::schedule);
    EXPECT_EQ(screen.get_schedule().get_count(), 0);
    EXPECT_EQ(box_title(&screen), "This competition does not have any schedule currently");

    // Three entries are announced; the later one first, the third cut short.
    COMP_SCHEDULE_DATE stretch(QV_SHORT_DATE(200, 2002));
    // The length counts the days after the first: day 200 with length 6 ends on day 206, as the
    // range expected below says.
    stretch.length = 6;
    stretch.kind = schedule_kinds::league_dates;
    COMP_SCHEDULE_DATE single(QV_SHORT_DATE(100, 2002));
    QVOS_MSG body;
    // Announces one entry more than can be read. The single short written after the two whole
    // entries is all there is of the third.
    body.write_short(3);
    stretch.pack(body);
    single.pack(body);
    body.write_short(7);
    body.seek(0);
    // Called directly with a body made by hand, since the handler would not write a broken one.
    // The two whole entries must survive the failure of the third.
    screen.read_comp_schedule(body);
    ASSERT_EQ(screen.get_schedule().get_count(), 2);
    screen.clear_children(true);
    screen.build_comp_schedule_view(screen);
    EXPECT_EQ(box_title(&screen), "Schedule");
    TABLE *table = find_of<TABLE>(&screen);
    ASSERT_NE(table, nullptr);
    RAW_STRING first("<%date#1-short>");
    first.insert_client_ref(1, QV_SHORT_DATE(100, 2002));
    RAW_STRING range("<%date#1-short>-<%date#2-short>");
    range.insert_client_ref(1, QV_SHORT_DATE(200, 2002));
    range.insert_client_ref(2, QV_SHORT_DATE(206, 2002));
    // Day 100 comes first although it was written second, so the entries are in date order. An
    // entry of one day shows a single date and no range.
    EXPECT_EQ(column_texts(*table, 0), (std::vector<std::string>{text_of(first), text_of(range)}));
    EXPECT_EQ(column_texts(*table, 1), (std::vector<std::string>{"Match", "League Dates"}));
}

// Goes from a competition without matches to one team with a record, then through three statistic
// kinds. All the teams have an entry from the start; it is the number of games that brings a team
// into the table.
TEST_F(CompScreen, TeamStatisticsShowPlayedTeamsOnlyWithFormLettersAndAnUnknownKindAsForm)
{
    LIST_COMP *comp = new_comp();
    COMP_STATS *stats = comp->setup_comp_stats();
    std::vector<TEAM_COMP_STATS *> entries;
    for (TEAM *team : others)
        entries.push_back(stats->add_team_stats(team));
    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    // Four entries exist, but none has played, so the table is built with no rows and the title
    // says why.
    TABLE *table = show(screen, comp_screen_views::team_stats);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), 0);
    EXPECT_EQ(box_title(&screen), "Form - No matches played yet");

    // One side has played: its five results newest first; 0 is no match.
    entries[1]->games = 4;
    // 3 is a win, 1 a draw, -3 a defeat and 2 a score draw, written as X; the 0 adds no letter.
    // The five values therefore read "WDXL".
    const int8_t form[5] = {3, 1, 2, -3, 0};
    std::copy(std::begin(form), std::end(form), entries[1]->form);
    entries[1]->goals_for = 7;
    table = show(screen, comp_screen_views::team_stats);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(box_title(&screen), "Form");
    EXPECT_EQ(column_texts(*table, 0), std::vector<std::string>{"1st"});
    EXPECT_EQ(column_texts(*table, 2), std::vector<std::string>{"WDXL"});
    auto *popup = dynamic_cast<POPUP_BUTTON *>(screen.find_child(0x73766D77u)); // 'svmw'
    ASSERT_NE(popup, nullptr);
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    // One item for each kind, and kinds count from 1 while items count from 0: item 2 is kind 3,
    // the form, and bears the tick; item 9 carries kind 10, the goals.
    ASSERT_EQ(items->count_items(), 17);
    EXPECT_TRUE(items->get_item(2)->get_value(MENU_ITEM::tick_key).get_bool());
    EXPECT_EQ(items->get_item(9)->get_value(MENU_ITEM::info_1_key).get_long(), 10);

    // Goals, then a kind no statistic has: the game side answers it as the form.
    SCREEN_LINK link;
    link.action = COMP_SCREEN::team_stat_link;
    link.first = 10;
    // The link changes the kind on this same screen, so nothing is returned, and the new table
    // appears only with the next request.
    EXPECT_EQ(screen.follow_link(link), nullptr);
    table = show(screen, comp_screen_views::team_stats);
    EXPECT_EQ(box_title(&screen), "Goals");
    EXPECT_EQ(column_texts(*table, 2), std::vector<std::string>{"7"});
    link.first = 40;
    screen.follow_link(link);
    table = show(screen, comp_screen_views::team_stats);
    // The screen asked for 40, but the reply says which kind was really used, and the title and
    // the column follow the reply.
    EXPECT_EQ(screen.get_shown_team_stat_kind(), 3);
    EXPECT_EQ(box_title(&screen), "Form");
    EXPECT_EQ(column_texts(*table, 2), std::vector<std::string>{"WDXL"});
}

TEST_F(CompScreen, ATeamStatisticsReplyCutAtItsSizeLimitStartsAgainFromTheFirstEntryNextTime)
{
    LIST_COMP *comp = new_comp();
    COMP_STATS *stats = comp->setup_comp_stats();
    // One game each, so that every entry qualifies for the reply and the size limit alone cuts the
    // list short.
    for (TEAM *team : others)
        stats->add_team_stats(team)->games = 1;
    // The limit counts the whole reply: the header and the competitions before the body
    // leave room for one row.
    const std::vector<uint8_t> before(size_t(comp_screen_codes::stats_reply_limit - 10), 0);
    // Two equal requests in separate messages. The second must start with the first entry again,
    // which shows that no position is kept from the reply that was cut.
    for (int32_t request = 0; request < 2; ++request) {
        QVOS_MSG reply;
        reply.write_bytes(before.data(), int32_t(before.size()));
        // False reports that not all rows fitted. What was written is still a complete list, since
        // the null team that ends it is there.
        EXPECT_FALSE(write_comp_team_stats(reply, *comp, 1)) << request;
        reply.seek(int32_t(before.size()));
        uint8_t kind = 0;
        TEAM_BASE *first = nullptr;
        // Starts as a real team, so the null checked below must have been read from the reply.
        TEAM_BASE *end = others[0];
        float value = 0.0f;
        ASSERT_TRUE(reply.read_char(kind) && get_database()->read_team_reference(first, reply) &&
                    reply.read_float(value) && get_database()->read_team_reference(end, reply));
        EXPECT_EQ(first, stats->get_entry(0)->team) << request;
        EXPECT_EQ(end, nullptr) << request;
    }
}

TEST_F(CompScreen, PlayerStatisticsSkipAPlayerWhoIsGoneAndShowOnlyTheRatingAsAFraction)
{
    LIST_COMP *comp = new_comp();
    COMP_STATS *stats = comp->setup_comp_stats();
    const std::vector<PERSON *> persons = some_persons(2);
    ASSERT_EQ(persons.size(), 2u);
    // The second argument asks for an entry to be made when the person has none, which is why both
    // must exist afterwards.
    PERSON_COMP_STATS *first = stats->get_person_stats(persons[0], true);
    PERSON_COMP_STATS *second = stats->get_person_stats(persons[1], true);
    ASSERT_TRUE(first && second);
    first->team_id = others[0]->get_unique_id();
    // 900 minutes are ten full games of 90, so 37 tackles make 3.7 a game. The rating is the sum
    // over the appearances: 13 / 2 is 6.5 for the first player and 12 / 2 is 6 for the second.
    first->minutes = 900;
    first->tackles = 37;
    first->appearances = 2;
    first->rating_sum = 13;
    second->minutes = 900;
    second->tackles = 10;
    second->appearances = 2;
    second->rating_sum = 12;

    COMP_SCREEN screen(comp, nullptr, nullptr, nullptr);
    SCREEN_LINK link;
    link.action = COMP_SCREEN::player_stat_link;
    link.first = 14;
    screen.follow_link(link);
    // The second player leaves the world: his entry stays, first in the ranking, and the
    // rows after it still come.
    const int32_t kept_id = second->person_id;
    // An id that belongs to nobody, so the entry no longer leads to a person. With 90 tackles in
    // ten games it ranks first at 9 a game, and the test shows that skipping it doesn't end the
    // list.
    second->person_id = -77;
    second->tackles = 90;
    TABLE *table = show(screen, comp_screen_views::player_stats);
    // Restored before the checks, so that a failed assertion can't leave the changed id in the
    // shared world, and so that both players count in the rating below.
    second->person_id = kept_id;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(screen.get_player_stats().size(), 1u);
    EXPECT_EQ(screen.get_player_stats()[0].person, persons[0]);
    EXPECT_EQ(screen.get_player_stats()[0].team, others[0]);
    EXPECT_EQ(box_title(&screen), "Tackles / Game");
    // 3.7 tackles a game shows as 3.
    EXPECT_EQ(column_texts(*table, 3), std::vector<std::string>{"3"});

    link.first = 17;
    screen.follow_link(link);
    table = show(screen, comp_screen_views::player_stats);
    ASSERT_EQ(screen.get_player_stats().size(), 2u);
    // The expected text goes through the same fraction formatting as the cell. The check that it
    // isn't "6" makes sure the formatting keeps the half, or the comparison would prove nothing.
    RAW_STRING rating("<%fraction#1>");
    rating.insert_fraction(1, 6.5);
    EXPECT_EQ(column_texts(*table, 3).front(), text_of(rating));
    EXPECT_NE(text_of(rating), "6");

    // However many rows a reply holds, the screen keeps a hundred.
    QVOS_MSG body;
    // Each row is a person, a value and a team, and a null person ends the list. 120 rows go in
    // and the first hundred stay.
    for (int32_t i = 0; i < 120; ++i) {
        get_database()->write_person_reference(persons[0], body, 0);
        body.write_float(1.0f);
        DATABASE::write_team_reference(others[0], body, 0, false);
    }
    get_database()->write_person_reference(nullptr, body, 0);
    body.seek(0);
    screen.read_comp_player_stats(body);
    EXPECT_EQ(screen.get_player_stats().size(), 100u);
}

TEST_F(CompScreen, TheTeamStatsViewListsTheLeaguesTeamsByForm)
{
    LIST_COMP *comp = new_comp();
    COMP_STATS *stats = comp->setup_comp_stats();
    // Newest result first in each row: WWD, WWWWX, LL and DDW. They are given out of order, so the
    // table has to sort them.
    const int8_t forms[4][5] = {{3, 3, 1, 0, 0}, {3, 3, 3, 3, 2}, {-3, -3, 0, 0, 0}, {1, 1, 3, 0, 0}};
    for (size_t i = 0; i < others.size() && i < 4; ++i) {
        TEAM_COMP_STATS *entry = stats->add_team_stats(others[i]);
        ASSERT_NE(entry, nullptr);
        // A team is listed only if it has played. The number is set by hand and is not worked out
        // from the form, which for three of the teams has fewer than five results.
        entry->games = 5;
        std::copy(std::begin(forms[i]), std::end(forms[i]), entry->form);
    }
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    const auto settle = [&] { game_window.settle(4); };
    settle();
    auto *linking = new GLOBAL_SCREEN(0);
    SCREEN::get_current_screen()->goto_screen(linking);
    settle();
    ACTION_EVENT link(GLOBAL_SCREEN::link_action);
    link.set_value(COMP_SCREEN::comp_key, TYPED_VALUE::construct_long(comp->get_index()));
    linking->handle_action(GLOBAL_SCREEN::link_action, link);
    settle();
    auto *screen = dynamic_cast<COMP_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    // This competition has statistics, so the player statistics close its list of views; for the
    // league, which has none, the schedule came last.
    EXPECT_EQ(sub_option_texts(*screen).back(), "Player Stats");
    act(*screen, GLOBAL_SCREEN::sub_option_action, comp_screen_views::team_stats);
    settle();
    auto *table = find_of<TABLE>(screen);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(box_title(screen), "Form");
    // Best form first: four wins and a score draw, then two wins and a goalless draw.
    EXPECT_EQ(column_texts(*table, 2), (std::vector<std::string>{"WWWWX", "WWD", "DDW", "LL"}));
    EXPECT_EQ(column_texts(*table, 0).front(), "1st");
    EXPECT_TRUE(write_png(png_folder(game_window.offscreen) / "comp_team_stats.png", *game_window.offscreen.window));
}

// A side of the league on the club screen's fixtures tab, in the window over the game: the
// panel asks the game for the current season and lists its results and fixtures with the
// next one chosen; a played match chosen brings its details from the game.
TEST_F(CompScreen, TheClubScreensFixturesTabListsTheSeasonAndAChosenResultsDetailsComeFromTheGame)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    const auto settle = [&] { game_window.settle(4); };
    settle();
    TEAM *shown = others[0];
    auto *screen = new TEAM_SCREEN(shown, nullptr);
    // The tab is set before the screen is opened, so the fixtures panel is already the one that is
    // built and asks for its list.
    screen->set_tab(TEAM_SCREEN::fixtures_view);
    SCREEN::get_current_screen()->goto_screen(screen);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    auto *fixtures = find_of<FIXTURES_PANEL>(screen);
    auto *info = find_of<FIXTURE_INFO_PANEL>(screen);
    ASSERT_NE(fixtures, nullptr);
    ASSERT_NE(info, nullptr);
    // A reference into the panel, so it follows whatever the panel holds. The checks below compare
    // pointers with matches in this very list.
    const CLIENT_TEAM_FIXTURES &list = fixtures->get_list();
    EXPECT_EQ(list.season, 2002);
    EXPECT_EQ(list.current_season, 2002);
    // Two results behind today, two fixtures ahead.
    ASSERT_EQ(list.fixtures.get_count(), 4);
    auto *grid = dynamic_cast<TABLE *>(fixtures->find_child(FIXTURES_PANEL::table_id));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count_data_rows(), 4);
    EXPECT_EQ(cell_text(*grid, 6, 0), "2 : 1") << "won at home three days ago";
    ASSERT_NE(list.next_fixture, nullptr);
    EXPECT_EQ(QV_SHORT_DATE(list.next_fixture->date).get_value(), today().add_days(2).get_value());
    EXPECT_EQ(info->get_fixture(), list.next_fixture) << "the next match is the one chosen";
    // The next match is already the one chosen, so the button that would lead to it is off. It
    // comes on as soon as another match is selected.
    EXPECT_FALSE(fixtures->find_child(FIXTURES_PANEL::next_match_id)->is_enabled());

    // The first result chosen: its details come back and fill the panel.
    grid->select_rows(TYPED_VALUE::construct_unsigned_long(0), false);
    // Choosing the row sends a request for the details, so they can be checked only after
    // settling. Row 0 and entry 0 of the list are the same match.
    settle();
    ASSERT_EQ(info->get_fixture(), list.fixtures.get(0));
    EXPECT_TRUE(fixtures->find_child(FIXTURES_PANEL::next_match_id)->is_enabled());
    EXPECT_FALSE(info->find_child(FIXTURE_INFO_PANEL::no_fixture_id)->is_shown());
    WIDGET *competition = info->find_child(FIXTURE_INFO_PANEL::sections[0].text);
    ASSERT_NE(competition, nullptr);
    TYPED_VALUE name;
    ASSERT_TRUE(competition->get_property(WIDGET::text_key, name));
    // Only the name is looked for, since the text may hold more than the competition, such as the
    // round.
    EXPECT_NE(text_of(name.get_string()).find("Tiny League"), std::string::npos) << text_of(name.get_string());
    EXPECT_TRUE(write_png(png_folder(game_window.offscreen) / "club_fixtures.png", *game_window.offscreen.window));
}
