// A match day seen in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world with Ann Lee at a club: her side plays the running competition
// today, and the game's match day makes her fixture the one she watches. The client state's
// choice 1 opens the day's fixtures, whose "CONT" walks her competitions and then continues
// the game, which shows her side before her match;
// choice 6 opens the match screen on her fixture, which joins the fixture's live session and
// is played from its continue button to full time and saved. Continued to her match day in
// the window, the game itself sends her window to the day's fixtures at kick-off and, once
// her side's sheet is confirmed, to her match when its session opens.
#include "club_side.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/comp_manager.h"
#include "competitions/match_stats_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/match_pitch_panel.h"
#include "game_screens/match_report_panel.h"
#include "game_screens/match_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_selection_panel.h"
#include "game_screens/todays_fixtures_screen.h"
#include "game_panels/bars/menu_bar_buttons.h"
#include "match/match_session.h"
#include "match/match_stats.h"
#include "match/tactic_change.h"
#include "match/ts_tactics_details.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/drag_record.h"
#include "widgets/table.h"
#include "match/match.h"
#include "match/match_server_game.h"
#include "match/match_team.h"
#include "match/matchday_manager.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/pitch.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"
#include "widgets/multi_box.h"
#include "widgets/popup_button.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen from which a client state's choice is made.
class CHOOSING_SCREEN : public HELP_SCREEN
{
public:
    using GLOBAL_SCREEN::open_choice;
};

// The club first teams with a squad of the nation, hers (when given) first.
std::vector<TEAM *> squad_sides(const NATION *nation, TEAM *hers)
{
    std::vector<TEAM *> found;
    if (hers)
        found.push_back(hers);
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && team != hers && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
            team->get_club() && team->get_club()->get_first_team() == team && team->get_nation() == nation &&
            team->get_players().get_count() > 0)
            found.push_back(team);
    }
    return found;
}

// Her side: the first club side with a squad whose nation has another, her opponent, of a
// nation whose rule group files fixtures (a side abroad may hold a player it signed while its
// nation's group files nothing). It plays in the running competition, as a side a human
// takes does.
TEAM *side_of_a_full_nation()
{
    ACTUAL_COMP *running = running_competition();
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; running && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
            team->get_players().get_count() == 0 || squad_sides(team->get_nation(), nullptr).size() < 2)
            continue;
        const NATION *nation = team->get_nation();
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        if (!group || group->get_fixture_group() == fixture_groups::none)
            continue;
        team->set_division(running);
        if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
            return team;
    }
    return nullptr;
}

class WatchedMatchDayWindow : public testing::Test
{
protected:
    static void SetUpTestSuite() { make_day(true); }

    // Her fixture at three against the other side of her nation: today, with the day's
    // fixtures prepared as the match day does at kick-off, or tomorrow.
    static void make_day(bool today)
    {
        made = make_tiny_managed_game(world, driver, side, side_of_a_full_nation);
        if (!made) {
            why = side ? "she could not take her side" : "no nation has two club sides with a squad";
            return;
        }
        GAME &game = driver->get_game();
        game.set_enable_match_screen(1);
        game.set_enable_match_engine(1);
        league = running_competition();
        sides = squad_sides(side->get_nation(), side);
        made = league && sides.size() >= 2;
        if (!made) {
            why = "her nation has " + std::to_string(sides.size()) + " club sides with a squad";
            return;
        }
        const QV_DATE now =
            today ? get_database()->get_current_date() : get_database()->get_current_date().add_days(1);
        kick_off.set_date_and_time(1500, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        if (today)
            get_database()->set_current_date(kick_off);
        made = file_fixture(sides[0], sides[1], kick_off);
        if (!made)
            why = "her fixture could not be filed";
        else if (today && !(made = get_matchday_manager()->prepare_match_day()))
            why = "the match day was not prepared";
    }
    static void TearDownTestSuite()
    {
        if (MATCH_SERVER_GAME *server = get_match_server_game())
            server->clear_sessions();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << why << (driver ? driver->get_failure() : std::string());
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static bool file_fixture(TEAM *home, TEAM *away, const QV_DATE &date)
    {
        auto *fixture = new FIXTURE;
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->venue = home->get_stadium();
        fixture->substitution_rule = 0;
        fixture->date = date;
        fixture->competition = league;
        return get_comp_manager()->insert_fixture(fixture);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static std::string why;
    static TEAM *side;
    static ACTUAL_COMP *league;
    static std::vector<TEAM *> sides;
    static QV_DATE kick_off;
};

std::unique_ptr<TINY_WORLD> WatchedMatchDayWindow::world;
std::unique_ptr<HEADLESS_GAME> WatchedMatchDayWindow::driver;
bool WatchedMatchDayWindow::made = false;
std::string WatchedMatchDayWindow::why;
TEAM *WatchedMatchDayWindow::side = nullptr;
ACTUAL_COMP *WatchedMatchDayWindow::league = nullptr;
std::vector<TEAM *> WatchedMatchDayWindow::sides;
QV_DATE WatchedMatchDayWindow::kick_off;

void picture(GAME_SCREEN_WINDOW &window, const char *name)
{
    if (SCREEN *shown = SCREEN::get_current_screen())
        shown->invalidate_window();
    window.settle(2);
    // Kept where BW4_TEST_PICTURES names, for a person to look at.
    const char *kept = std::getenv("BW4_TEST_PICTURES");
    const std::filesystem::path folder = kept && *kept ? std::filesystem::path(kept) : window.offscreen.temp.path;
    EXPECT_TRUE(write_png(folder / name, *window.offscreen.window));
}

// The match screen shown on the session of her fixture: 22 players, the ball and the
// officials on the pitch; its continue button plays and pauses, and on to full time; then
// saved as a ".pkm" of the match file's version whose match reads back as the screen's snapshot.
void watch_to_full_time_and_save(GAME_SCREEN_WINDOW &game_window, const TEAM *home, const TEAM *away,
                                 const char *prefix)
{
    auto *screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    MATCH_CONTROLLER &controller = screen->get_controller();
    ASSERT_NE(controller.get_match_object(), nullptr) << "the screen joined her session";
    const MATCH &match = *controller.get_match_object();
    EXPECT_EQ(match.teams[0]->team, home);
    EXPECT_EQ(match.teams[1]->team, away);
    auto *panel = dynamic_cast<MATCH_PITCH_PANEL *>(screen->find_child(MATCH_PITCH_PANEL::class_code));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->get_pitch(), nullptr);
    EXPECT_EQ(controller.get_player_count(), 22);
    EXPECT_GE(controller.get_official_count(), 3);
    EXPECT_NE(controller.get_ball_icon(), -1);
    EXPECT_EQ(panel->get_pitch()->count_icons(), controller.count_slots());
    picture(game_window, (std::string(prefix) + "_kick_off.png").c_str());

    const auto press_continue = [&] {
        ACTION_EVENT action(0x434F4E54u); // 'CONT'
        screen->handle_action(0x434F4E54u, action);
    };
    const auto run = [&](int passes, uint32_t step_ms) {
        for (int i = 0; i < passes; ++i) {
            host::advance_manual_ticks(step_ms);
            game_window.settle(1);
        }
    };
    // Between its steps the screen waits on the session's answer to its last one: the state
    // it shows is read once that answer is in.
    const auto answered_state = [&] {
        for (int guard = 0; guard < 400 && controller.get_play_state() == MATCH_CONTROLLER::play_state_awaiting;
             ++guard)
            run(1, 150);
        return controller.get_play_state();
    };
    press_continue();
    run(100, 150);
    EXPECT_EQ(answered_state(), MATCH_CONTROLLER::play_state_playing);
    EXPECT_GT(controller.get_match_object()->now, 20);
    picture(game_window, (std::string(prefix) + "_playing.png").c_str());
    press_continue();
    run(30, 150);
    EXPECT_EQ(answered_state(), MATCH_CONTROLLER::play_state_paused);

    for (int guard = 0; guard < 2000 && controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time;
         ++guard) {
        if (controller.get_play_state() == MATCH_CONTROLLER::play_state_paused)
            press_continue();
        run(20, 400);
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    picture(game_window, (std::string(prefix) + "_full_time.png").c_str());
    // Both sides' tactics are over with the match.
    auto *controls = dynamic_cast<CONTAINER *>(screen->find_child(0x6D746374u)); // 'mtct'
    ASSERT_NE(controls, nullptr);
    for (uint32_t side : {0x68746163u, 0x61746163u}) { // 'htac', 'atac'
        WIDGET *button = controls->find_child(side);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->is_enabled()) << std::hex << side;
    }

    FOLDER folder(FOLDER::program_folder);
    ASSERT_TRUE(folder.create_subfolder("saved", true));
    EVENT save(ACTION_EVENT::action_type);
    save.set_value(MATCH_SCREEN::file_key, TYPED_VALUE::construct_text("Her Match"));
    save.set_value(MATCH_SCREEN::folder_key, TYPED_VALUE::construct_folder(folder));
    EXPECT_TRUE(screen->handle_action(MATCH_SCREEN::save_file_action, save));
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("Her Match"), FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0, 0));
    EXPECT_EQ(file.get_version(), MATCH::file_version);
    MATCH read;
    ASSERT_TRUE(read.unpack(file));
    file.close();
    QVOS_MSG again, original;
    read.pack(again);
    MATCH from_snapshot;
    controller.get_snapshot().seek(0);
    ASSERT_TRUE(from_snapshot.unpack(controller.get_snapshot()));
    from_snapshot.pack(original);
    EXPECT_EQ(std::vector<uint8_t>(again.get_body(), again.get_body() + again.get_length()),
              std::vector<uint8_t>(original.get_body(), original.get_body() + original.get_length()));
}

} // namespace

TEST_F(WatchedMatchDayWindow, ChoiceOneOpensTheDaysFixturesOfHerCompetitionAndContinueGoesOn)
{
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    ASSERT_EQ(SCREEN::get_current_screen(), chooser);
    chooser->open_choice(1, nullptr, 0, -1);
    game_window.settle(12);
    auto *shown = dynamic_cast<TODAYS_FIXTURES_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->get_data_state(), TODAYS_FIXTURES_SCREEN::ready);
    ASSERT_EQ(shown->get_competitions().get_count(), 1);
    EXPECT_EQ(shown->get_current_competition(), league);
    picture(game_window, "todays_fixtures_her_day.png");

    // Her one competition was shown: "CONT" has nothing left to walk and continues the
    // game, which first has her look at her side before the match.
    ACTION_EVENT next(TODAYS_FIXTURES_SCREEN::continue_action);
    shown->handle_action(TODAYS_FIXTURES_SCREEN::continue_action, next);
    game_window.settle(12);
    auto *hers = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(hers, nullptr) << "the game went on";
    EXPECT_EQ(hers->get_team(), side);
    picture(game_window, "her_side_before_her_match.png");
}

TEST_F(WatchedMatchDayWindow, HerClubScreensMenuBarShowsEveryOptionWholeAndItsContinueButtonWithinReach)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(4, side, 0, -1);
    game_window.settle(12);
    auto *club = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(club, nullptr);
    picture(game_window, "her_club_menu_bar.png");

    CONTAINER *root = SCREEN::get_global_panels();
    ASSERT_NE(root, nullptr);
    auto *options = dynamic_cast<CONTAINER *>(root->find_child(0x6F707473u)); // 'opts'
    ASSERT_NE(options, nullptr);
    ASSERT_GE(options->count_children(), 10) << "her club's sub-options";
    bool long_one = false;
    for (int32_t i = 0; i < options->count_children(); ++i) {
        auto *button = dynamic_cast<MENU_OPTION_BUTTON *>(options->get_child(i));
        ASSERT_NE(button, nullptr);
        TYPED_VALUE value;
        RAW_STRING name;
        if (button->get_property(WIDGET::text_key, value))
            name.assign_value(value);
        long_one = long_one || text_of(name) == "Finances/Information";
        // The name on one line within the look's borders.
        EXPECT_LE(button->get_preferred_width(), button->get_rectangle().width) << text_of(name);
    }
    EXPECT_TRUE(long_one);

    // The menu bar's own continue button, below the options, is inside its column and is
    // what a click at its middle reaches (it is disabled in this window, which has no
    // continue to offer, so the search asks only for a shown target).
    auto *column = dynamic_cast<CONTAINER *>(root->find_child(0x7374616Bu)); // 'stak'
    ASSERT_NE(column, nullptr);
    WIDGET *go_on = column->find_child(0x636F6E74u); // 'cont'
    ASSERT_NE(go_on, nullptr);
    const RECTANGLE place = go_on->get_rectangle();
    EXPECT_GT(place.top, options->get_rectangle().get_bottom());
    EXPECT_LE(place.get_bottom(), column->get_rectangle().get_bottom());
    constexpr uint32_t shown_target = SCREEN::hit_widget_mask & ~WIDGET_FLAGS::enabled;
    EXPECT_EQ(root->find_widget_at(POINT(place.left + place.width / 2, place.top + place.height / 2), shown_target,
                                   SCREEN::hit_container_mask),
              go_on);
}

TEST_F(WatchedMatchDayWindow, ChoiceSixOpensHerMatchWhichPlaysFromContinueToFullTimeAndIsSaved)
{
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    GAME &game = driver->get_game();
    // Game time runs on the day: her fixture's session opens.
    game.set_running(true);
    matchday->process();
    ASSERT_EQ(server->get_session_count(), 1);

    GAME_SCREEN_WINDOW game_window(true, 800, 600);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(6, nullptr, 0, -1);
    game_window.settle(16);
    watch_to_full_time_and_save(game_window, sides[0], sides[1], "her_match");
}

namespace {

// Her match's tactics: from the match screen her side's tactics open on the live
// session; a substitute dropped on a starter and her yes to "Return to match?" bring the
// substitution into the match.
class TacticsInHerMatch : public WatchedMatchDayWindow
{
protected:
    static void SetUpTestSuite() { make_day(true); }
};

TEST_F(TacticsInHerMatch, ASubstitutionPlannedOnHerTacticsScreenReachesTheMatch)
{
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    GAME &game = driver->get_game();
    game.set_running(true);
    matchday->process();
    ASSERT_EQ(server->get_session_count(), 1);
    MATCH_SESSION *live = server->get_live_sessions().get(0);
    ASSERT_NE(live, nullptr);

    GAME_SCREEN_WINDOW game_window(true, 1024, 768, true);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(6, nullptr, 0, -1);
    game_window.settle(16);
    auto *match_screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(match_screen, nullptr);

    // Her side's tactics button on the match controls.
    WIDGET *controls = match_screen->find_child(0x6D746374u); // 'mtct'
    ASSERT_NE(controls, nullptr);
    ACTION_EVENT home_tactics(0x68746163u); // 'htac'
    controls->handle_action(0x68746163u, home_tactics);
    game_window.settle(12);
    auto *tactics = dynamic_cast<TACTIC_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(tactics, nullptr) << "the session let her into her tactics";
    EXPECT_EQ(tactics->get_session(), live->get_handle());
    TS_TACTICS_DETAILS *details = tactics->get_details();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->is_match_mode());
    ASSERT_EQ(details->mark, 0);
    EXPECT_EQ(tactics->get_selected_view(), TEAM_SELECTION_PANEL::rating_view);
    picture(game_window, "her_match_tactics.png");

    // The first substitute's name dropped on the sixth starter's.
    auto *sheet = dynamic_cast<TEAM_SELECTION_PANEL *>(tactics->find_child(TACTIC_SCREEN::sheet_id));
    ASSERT_NE(sheet, nullptr);
    auto *table = dynamic_cast<TABLE *>(sheet->find_child(TEAM_SELECTION_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    WIDGET *substitute = table->get_cell(3, 11);
    WIDGET *starter = table->get_cell(3, 5);
    ASSERT_NE(substitute, nullptr);
    ASSERT_NE(starter, nullptr);
    {
        DRAG_RECORD drag(substitute, 0, 1);
        ASSERT_TRUE(drag.start(POINT(substitute->get_rectangle().left + 4, substitute->get_rectangle().top + 4)));
        drag.drop(starter, POINT(starter->get_rectangle().left + 4, starter->get_rectangle().top + 4));
    }
    game_window.settle(3);
    ASSERT_EQ(details->working.count_planned_substitutions(), 1);

    // Going back sums it up; her yes sends it to the match.
    ACTION_EVENT confirm(TACTIC_SCREEN::actions::confirm);
    EXPECT_TRUE(tactics->handle_action(TACTIC_SCREEN::actions::confirm, confirm));
    picture(game_window, "her_match_return.png");
    auto *layer = dynamic_cast<CONTAINER *>(SCREEN::get_current_screen()->get_top_layer());
    WIDGET *yes = layer ? layer->find_child(DIALOG::yes_id) : nullptr;
    ASSERT_NE(yes, nullptr) << "Return to match? is asked";
    const RECTANGLE button = yes->get_rectangle();
    game_window.offscreen.click_at(button.left + button.width / 2, button.top + button.height / 2);
    game_window.settle(10);

    const MATCH *match = server->get_session_match(live);
    ASSERT_NE(match, nullptr);
    bool substituted = false;
    for (int32_t i = 0; i < match->tactic_changes.get_count(); ++i)
        if (const TACTIC_CHANGE *change = match->tactic_changes.get(i);
            change && change->kind == tactic_change_kinds::substitution && change->side == 0) {
            const auto *made = static_cast<const SUBSTITUTION *>(change);
            substituted = made->player_off == 5 && made->player_on == 11;
        }
    EXPECT_TRUE(substituted) << "the match holds her substitution";
    EXPECT_NE(dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "back to her match";
}

// Her match's options: the info bar's Actions popup over her match offers the speed and
// highlight choices with the session's own ticked; "Very Fast" and "Key" chosen with the
// pointer reach her session and come back to the screen as the match's speed and mode.
class MatchOptionsInHerMatch : public WatchedMatchDayWindow
{
protected:
    static void SetUpTestSuite() { make_day(true); }

    // The row's middle in an open menu, for the pointer.
    static POINT row_middle(const MODAL_MENU &menu, const MENU_ITEM &item)
    {
        return POINT(static_cast<int16_t>(menu.get_x() + menu.get_width() / 2),
                     static_cast<int16_t>(menu.get_y() + MODAL_MENU::get_top_margin() - menu.get_first_row_top() +
                                          item.rectangle.top + item.rectangle.height / 2));
    }

    static bool ticked(const MENU_ITEM_SOURCE &menu, uint32_t id)
    {
        const MENU_ITEM *item = menu.find_item_by_id_recursive(id);
        return item && item->get_value(MENU_ITEM::tick_key).get_long() != 0;
    }
};

} // namespace

TEST_F(MatchOptionsInHerMatch, HerActionsPopupOffersSpeedAndHighlightsAndVeryFastAndKeyReachHerSession)
{
    constexpr uint32_t options_id = 0x6F70746Du;    // 'optm'
    constexpr uint32_t speeds_id = 0x6D747370u;     // 'mtsp'
    constexpr uint32_t modes_id = 0x686C6874u;      // 'hlht'
    constexpr uint32_t very_fast_id = 0x76667374u;  // 'vfst'
    constexpr uint32_t medium_id = 0x6D65646Du;     // 'medm'
    constexpr uint32_t extended_id = 0x65787465u;   // 'exte'
    constexpr uint32_t key_id = 0x6B657968u;        // 'keyh'
    constexpr uint32_t save_id = 0x73766D74u;       // 'svmt'
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    // She last watched at Extended, so that her session starts there.
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    ann->match_view_mode = 1;
    GAME &game = driver->get_game();
    game.set_running(true);
    matchday->process();
    ASSERT_EQ(server->get_session_count(), 1);
    MATCH_SESSION *live = server->get_live_sessions().get(0);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->highlight_mode, 1);

    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(6, nullptr, 0, -1);
    game_window.settle(16);
    auto *match_screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(match_screen, nullptr);
    MATCH_CONTROLLER &controller = match_screen->get_controller();
    ASSERT_NE(controller.get_match_object(), nullptr);
    ASSERT_TRUE(match_screen->find_child(0x6D746374u)->is_shown()) << "the layout shows its match controls"; // 'mtct'

    // The Actions menu, with the controls shown, holds the match options: the session's
    // speed (Medium) and mode (Extended) ticked, Save not yet to be had.
    MENU_ITEM_SOURCE *actions = match_screen->get_actions_menu();
    ASSERT_NE(actions, nullptr);
    auto *options = dynamic_cast<MENU_ITEM_SOURCE *>(actions->find_item_by_id(options_id, false));
    ASSERT_NE(options, nullptr) << "no Options in her Actions menu";
    EXPECT_EQ(text_of(options->get_text()), "Options");
    auto *speeds = dynamic_cast<MENU_ITEM_SOURCE *>(options->find_item_by_id(speeds_id, false));
    auto *modes = dynamic_cast<MENU_ITEM_SOURCE *>(options->find_item_by_id(modes_id, false));
    ASSERT_NE(speeds, nullptr);
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(text_of(speeds->get_text()), "Speed");
    EXPECT_EQ(text_of(modes->get_text()), "Highlights");
    EXPECT_EQ(speeds->count_items(), 4);
    EXPECT_EQ(modes->count_items(), 3);
    EXPECT_TRUE(ticked(*actions, medium_id));
    EXPECT_FALSE(ticked(*actions, very_fast_id));
    EXPECT_TRUE(ticked(*actions, extended_id));
    EXPECT_FALSE(ticked(*actions, key_id));
    const MENU_ITEM *save = options->find_item_by_id(save_id, false);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->is_enabled());

    // The info bar shows the menu's Options as a popup of its actions row, which it makes
    // again whenever the menu is published.
    const auto options_popup = [options]() -> POPUP_BUTTON * {
        CONTAINER *root = SCREEN::get_global_panels();
        auto *row = root ? dynamic_cast<CONTAINER *>(root->find_child(0x61637473u)) : nullptr; // 'acts'
        for (int32_t i = 0; row && i < row->count_children(); ++i)
            if (auto *each = dynamic_cast<POPUP_BUTTON *>(row->get_child(i))) {
                MENU_ITEM_REF source;
                each->get_menu_source(source);
                if (source.get() == options)
                    return each;
            }
        return nullptr;
    };
    POPUP_BUTTON *popup = options_popup();
    ASSERT_NE(popup, nullptr) << "the info bar offers no Options";
    ASSERT_TRUE(popup->is_shown());
    ASSERT_TRUE(popup->is_enabled());

    // Options, a rest on a submenu's row to open it, and a click on its choice.
    const auto choose = [&](MENU_ITEM_SOURCE &submenu, uint32_t id, const char *shot) {
        POPUP_BUTTON *popup = options_popup();
        ASSERT_NE(popup, nullptr);
        const RECTANGLE place = popup->get_rectangle();
        game_window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        popup = options_popup();
        ASSERT_NE(popup, nullptr);
        MODAL_MENU *menu = popup->get_open_menu();
        ASSERT_NE(menu, nullptr) << "Options did not open";
        const POINT over = row_middle(*menu, submenu);
        game_window.offscreen.move(over.x, over.y);
        game_window.offscreen.move(over.x + 1, over.y);
        host::advance_manual_ticks(MODAL_MENU::submenu_delay + 50);
        game_window.settle(2);
        MODAL_MENU *opened = submenu.get_open_submenu();
        ASSERT_NE(opened, nullptr) << text_of(submenu.get_text()) << " did not open";
        const MENU_ITEM *item = submenu.find_item_by_id(id, false);
        ASSERT_NE(item, nullptr);
        const POINT at = row_middle(*opened, *item);
        game_window.offscreen.move(at.x, at.y);
        game_window.offscreen.move(at.x + 1, at.y);
        ASSERT_EQ(opened->get_highlighted_item(), item);
        if (shot)
            picture(game_window, shot);
        game_window.offscreen.press(true);
        game_window.offscreen.press(false);
        popup = options_popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->get_open_menu(), nullptr) << "the menus closed";
    };
    choose(*speeds, very_fast_id, "her_match_options_speed.png");
    choose(*modes, key_id, nullptr);
    // Both reach her session; the screen learns them with its next step.
    game_window.settle(4);
    EXPECT_EQ(live->speed, 4.0);
    EXPECT_EQ(live->highlight_mode, 2);
    ACTION_EVENT play(0x434F4E54u); // 'CONT'
    match_screen->handle_action(0x434F4E54u, play);
    for (int i = 0; i < 200 && (controller.get_speed() != 4.0 || controller.get_highlight_mode() != 2); ++i) {
        host::advance_manual_ticks(100);
        game_window.settle(1);
    }
    EXPECT_EQ(controller.get_speed(), 4.0);
    EXPECT_EQ(controller.get_highlight_mode(), 2);
    EXPECT_TRUE(ticked(*actions, very_fast_id));
    EXPECT_FALSE(ticked(*actions, medium_id));
    EXPECT_TRUE(ticked(*actions, key_id));
    EXPECT_FALSE(ticked(*actions, extended_id));
}

namespace {

// The continue states the server tells the windows on a match day: before the match, and
// while it is played.
constexpr int32_t match_day_continue_state = -2;
constexpr int32_t back_to_match_continue_state = -7;

// Her fixture tomorrow: the window's continue carries game time to it, and the game's
// client states take her window from the day's fixtures to her match.
class MatchDayReachedInAWindow : public WatchedMatchDayWindow
{
protected:
    static void SetUpTestSuite() { make_day(false); }

    // Window passes, each running the game a step with half a second of the tick source,
    // until the test holds or the bound is reached; true when it held.
    bool pass_until(GAME_SCREEN_WINDOW &game_window, int bound, const std::function<bool()> &done)
    {
        for (int i = 0; i < bound; ++i) {
            if (done())
                return true;
            game_window.offscreen.step();
            host::advance_manual_ticks(500);
            game_window.kernel->run_step();
        }
        return done();
    }

    static void press_continue(SCREEN &shown)
    {
        ACTION_EVENT go_on(TODAYS_FIXTURES_SCREEN::continue_action);
        shown.handle_action(TODAYS_FIXTURES_SCREEN::continue_action, go_on);
    }

    // The dialog on the window's top layer, when one is shown.
    static DIALOG *shown_dialog()
    {
        SCREEN *screen = SCREEN::get_current_screen();
        auto *layer = screen ? dynamic_cast<CONTAINER *>(screen->get_top_layer()) : nullptr;
        for (int32_t i = 0; layer && i < layer->count_children(); ++i)
            if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(i)); dialog && dialog->is_shown())
                return dialog;
        return nullptr;
    }

    static std::string dialog_text(DIALOG &dialog)
    {
        TYPED_VALUE value;
        RAW_STRING text;
        if (const WIDGET *message = dialog.find_child(DIALOG::text_id); message && message->get_property(WIDGET::text_key, value))
            text.assign_value(value);
        return text_of(text);
    }

    // A click in the middle of the dialog's button, which must be shown.
    static void click_button(GAME_SCREEN_WINDOW &game_window, DIALOG &dialog, uint32_t id)
    {
        WIDGET *button = dialog.find_child(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->is_shown());
        const RECTANGLE place = button->get_rectangle();
        game_window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        game_window.settle(6);
    }

    // Her eleven and bench as her assistant picks them for her fixture, not yet confirmed.
    static void pick_her_side()
    {
        HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
        ASSERT_NE(ann, nullptr);
        VIEWED_FIXTURE_HUMAN *watcher = nullptr;
        const VIEWED_FIXTURE *viewed = get_matchday_manager()->get_viewed_fixture(ann, &watcher);
        ASSERT_NE(viewed, nullptr);
        TEAM_SELECTION_EDIT_SESSION *selection = find_team_selection_session(ann, side, true);
        ASSERT_NE(selection, nullptr);
        selection->auto_select(viewed->fixture, nullptr);
        ASSERT_FALSE(selection->is_confirmed());
    }
};

} // namespace

TEST_F(MatchDayReachedInAWindow, ContinuingReachesHerMatchDayWhoseFixturesLeadToHerSideAndThenToHerMatch)
{
    GAME &game = driver->get_game();
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);

    // Continue: the game runs through the night to her kick-off, where it stops.
    press_continue(*chooser);
    ASSERT_TRUE(pass_until(game_window, 400, [&] { return game.is_running(); }));
    // The match day holds her: the game sends her window to the day's fixtures, her
    // competition's.
    ASSERT_TRUE(pass_until(game_window, 2000, [&] {
        return !game.is_running() && dynamic_cast<TODAYS_FIXTURES_SCREEN *>(SCREEN::get_current_screen());
    })) << "her window was not sent to the day's fixtures";
    const QV_DATE &now = get_database()->get_current_date();
    EXPECT_EQ(now.get_day_of_month(), kick_off.get_day_of_month());
    EXPECT_EQ(now.get_time_code(), kick_off.get_time_code());
    EXPECT_TRUE(get_matchday_manager()->is_batch_open());
    ASSERT_EQ(get_matchday_manager()->get_viewed_fixtures().get_count(), 1);
    auto *fixtures = dynamic_cast<TODAYS_FIXTURES_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_TRUE(pass_until(game_window, 40,
                           [&] { return fixtures->get_data_state() == TODAYS_FIXTURES_SCREEN::ready; }));
    ASSERT_EQ(fixtures->get_competitions().get_count(), 1);
    EXPECT_EQ(fixtures->get_current_competition(), league);
    game_window.settle(12);
    picture(game_window, "match_day_fixtures.png");

    // "CONT": nothing else to walk; the game goes on to her side before the match.
    press_continue(*fixtures);
    ASSERT_TRUE(pass_until(game_window, 60,
                           [] { return dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen()); }));
    EXPECT_EQ(dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen())->get_team(), side);
    ASSERT_TRUE(pass_until(game_window, 20, [] {
        return get_client_game_state().server_continue_state == match_day_continue_state;
    })) << "her match is to prepare";
    picture(game_window, "match_day_her_side.png");
    EXPECT_EQ(server->get_session_count(), 0);

    // "Go To Match" on her empty sheet: her side's screen tells her that she has picked no
    // one, and her OK leaves her on her side with no session opened.
    press_continue(*SCREEN::get_current_screen());
    DIALOG *check = nullptr;
    ASSERT_TRUE(pass_until(game_window, 20, [&] { return (check = shown_dialog()) != nullptr; }))
        << "her team sheet is not checked";
    EXPECT_EQ(check->get_type(), 1u);
    EXPECT_EQ(dialog_text(*check).rfind("You have not selected any outfield players.", 0), 0u) << dialog_text(*check);
    picture(game_window, "match_day_empty_sheet.png");
    click_button(game_window, *check, DIALOG::ok_id);
    EXPECT_EQ(shown_dialog(), nullptr);
    pass_until(game_window, 10, [] { return false; });
    EXPECT_EQ(server->get_session_count(), 0);
    EXPECT_NE(dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen()), nullptr);

    // Her eleven and bench picked, "Go To Match" asks whether to go ahead; her yes confirms
    // the sheet and continues, her fixture's live session opens, and the game sends her
    // window to her match with nothing laid over it.
    pick_her_side();
    press_continue(*SCREEN::get_current_screen());
    ASSERT_TRUE(pass_until(game_window, 20, [&] { return (check = shown_dialog()) != nullptr; }))
        << "she is not asked to go ahead";
    EXPECT_EQ(check->get_type(), 3u);
    EXPECT_NE(dialog_text(*check).find("Proceed to match?"), std::string::npos) << dialog_text(*check);
    click_button(game_window, *check, DIALOG::yes_id);
    ASSERT_TRUE(pass_until(game_window, 200, [&] { return server->get_session_count() == 1; }));
    ASSERT_TRUE(pass_until(game_window, 200, [] {
        const auto *shown = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
        return shown && shown->get_controller().get_match_object();
    })) << "her window was not sent to her match";
    EXPECT_EQ(get_client_game_state().server_continue_state, back_to_match_continue_state);
    EXPECT_EQ(shown_dialog(), nullptr);
    watch_to_full_time_and_save(game_window, sides[0], sides[1], "match_day_match");
    EXPECT_EQ(shown_dialog(), nullptr) << "a dialog covers her match at full time";

    // Continue Game at full time: the match day files her result from the session while
    // her window still shows the final whistle, the session's match, which the screen
    // draws, staying the screen's; then her club's Last Match opens that match's screen
    // from its stored statistics.
    const auto her_result = [&] {
        const FIXTURE *played = get_comp_manager()->find_fixture(QV_SHORT_DATE(kick_off), QV_SHORT_DATE(kick_off),
                                                                 sides[0], nullptr, nullptr, false);
        return played && played->is_result();
    };
    press_continue(*SCREEN::get_current_screen());
    ASSERT_TRUE(pass_until(game_window, 2000, her_result)) << "her result was not filed";
    ASSERT_TRUE(pass_until(game_window, 400, [&] { return !game.is_running(); }));
    pass_until(game_window, 40, [] { return false; });
    auto *club = new TEAM_SCREEN(sides[0], nullptr);
    SCREEN::get_current_screen()->goto_screen(club);
    pass_until(game_window, 40, [] { return false; });
    ASSERT_EQ(SCREEN::get_current_screen(), club);
    SUB_OPTION_BLOCK block;
    club->get_sub_options(block);
    const PROPERTY_LIST *last_match = nullptr;
    for (uint8_t i = 0; i < block.count; ++i)
        if (text_of(block.entries[i].get_value(WIDGET::text_key).get_string()) == "Last Match")
            last_match = &block.entries[i];
    ASSERT_NE(last_match, nullptr);
    EXPECT_FALSE(last_match->get_bool(0x64697361u)) << "Last Match is greyed"; // 'disa'
    ACTION_EVENT link(GLOBAL_SCREEN::link_action);
    link.add_properties(*last_match);
    club->handle_action(GLOBAL_SCREEN::link_action, link);
    MATCH_SCREEN *replay = nullptr;
    ASSERT_TRUE(pass_until(game_window, 100, [&] {
        replay = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
        return replay && replay->get_controller().get_play_state() == MATCH_CONTROLLER::play_state_full_time;
    })) << "Last Match opened no screen at its full time";
    const MATCH_STATS *shown = replay->get_controller().get_match_stats();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->result.home_team, sides[0]);
}

namespace {

// Her match with sides whose names are as long as the world builder makes them: the info
// bar's actions row and the match controls row, in both window sizes.
class MatchBarsInHerMatch : public WatchedMatchDayWindow
{
protected:
    static void SetUpTestSuite() { make_day(true); }

    static bool overlap(const RECTANGLE &a, const RECTANGLE &b)
    {
        return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left <= b.get_right() &&
               b.left <= a.get_right() && a.top <= b.get_bottom() && b.top <= a.get_bottom();
    }

    static std::string name_of(const WIDGET &widget)
    {
        TYPED_VALUE value;
        RAW_STRING text;
        if (widget.get_property(WIDGET::text_key, value))
            text.assign_value(value);
        return text_of(text);
    }

    // Every shown widget of the list inside the area, as wide as its text needs, and none
    // over another.
    static void expect_a_clean_row(const std::vector<WIDGET *> &row, const RECTANGLE &area)
    {
        for (size_t i = 0; i < row.size(); ++i) {
            const RECTANGLE r = row[i]->get_rectangle();
            EXPECT_LE(row[i]->get_preferred_width(), r.width) << name_of(*row[i]) << " is cut";
            EXPECT_GE(r.left, area.left) << name_of(*row[i]);
            EXPECT_LE(r.get_right(), area.get_right()) << name_of(*row[i]);
            for (size_t j = i + 1; j < row.size(); ++j)
                EXPECT_FALSE(overlap(r, row[j]->get_rectangle()))
                    << name_of(*row[i]) << " over " << name_of(*row[j]);
        }
    }
};

} // namespace

TEST_F(MatchBarsInHerMatch, ActionsAndControlsHoldTheirTextsSideBySideAtBothWindowSizes)
{
    sides[0]->get_club()->short_name = "Stowedford Athletic";
    sides[1]->get_club()->short_name = "Fenwilbury Borough";
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    driver->get_game().set_running(true);
    get_matchday_manager()->process();
    ASSERT_EQ(server->get_session_count(), 1);

    const struct { int16_t width, height; const char *shot; } sizes[] = {
        {800, 600, "her_match_bars_800.png"},
        {1024, 768, "her_match_bars_1024.png"},
    };
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.shot);
        GAME_SCREEN_WINDOW game_window(true, size.width, size.height);
        ASSERT_NE(game_window.offscreen.window, nullptr);
        auto *chooser = new CHOOSING_SCREEN;
        game_window.first->goto_screen(chooser);
        game_window.settle(4);
        chooser->open_choice(6, nullptr, 0, -1);
        game_window.settle(16);
        auto *match_screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
        ASSERT_NE(match_screen, nullptr);
        ASSERT_NE(match_screen->get_controller().get_match_object(), nullptr);
        picture(game_window, size.shot);

        // The actions row: both sides' tactics and the options, beside the bar's own
        // buttons and clear of the alert line.
        CONTAINER *root = SCREEN::get_global_panels();
        ASSERT_NE(root, nullptr);
        auto *actions = dynamic_cast<CONTAINER *>(root->find_child(0x61637473u)); // 'acts'
        ASSERT_NE(actions, nullptr);
        CONTAINER *info_bar = actions->get_parent_container();
        ASSERT_NE(info_bar, nullptr);
        std::vector<WIDGET *> bar;
        std::vector<std::string> texts;
        for (int32_t i = 0; i < actions->count_children(); ++i)
            if (WIDGET *button = actions->get_child(i); button && button->is_shown()) {
                bar.push_back(button);
                texts.push_back(name_of(*button));
            }
        EXPECT_EQ(texts, (std::vector<std::string>{"Options", "Stowedford Athletic Tactics",
                                                    "Fenwilbury Borough Tactics"}));
        expect_a_clean_row(bar, actions->get_rectangle());
        EXPECT_LE(actions->get_rectangle().get_right(), info_bar->get_rectangle().get_right());
        // 'cont' 'prev' 'next' 'also' 'tick' 'play' 'htac' 'atac'
        for (uint32_t id : {0x636F6E74u, 0x70726576u, 0x6E657874u, 0x616C736Fu, 0x7469636Bu, 0x706C6179u,
                            0x68746163u, 0x61746163u})
            if (WIDGET *other = info_bar->find_child(id);
                other && other->is_shown() && other->get_parent_container() != actions) {
                for (WIDGET *button : bar)
                    EXPECT_FALSE(overlap(button->get_rectangle(), other->get_rectangle()))
                        << name_of(*button) << " over " << std::hex << id;
            }

        // The match controls: play, the two tactics, the other matches and the incidents.
        auto *controls = dynamic_cast<CONTAINER *>(match_screen->find_child(0x6D746374u)); // 'mtct'
        ASSERT_NE(controls, nullptr);
        std::vector<WIDGET *> row;
        // 'play' 'htac' 'atac' 'load' 'ince'
        for (uint32_t id : {0x706C6179u, 0x68746163u, 0x61746163u, 0x6C6F6164u, 0x696E6365u})
            if (WIDGET *control = controls->find_child(id); control && control->is_shown())
                row.push_back(control);
        EXPECT_EQ(row.size(), 5u);
        expect_a_clean_row(row, controls->get_rectangle());
    }
}

namespace {

// Her match played while the game stood at the day, its result filed and its match kept
// by the store: a match screen opened on it, as the latest scores' "View" opens one or as
// the competition screen's score does through the fixture's link, joins its replay, asks
// the server for the whole match when the report is shown and builds the report from it.
class StoredMatchOfHerDay : public WatchedMatchDayWindow
{
protected:
    static void SetUpTestSuite() { make_day(true); }
    void shows_her_report(bool from_link, const char *shot);
};

} // namespace

void StoredMatchOfHerDay::shows_her_report(bool from_link, const char *shot)
{
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    GAME &game = driver->get_game();
    game.set_running(false);
    matchday->finish_batch();
    FIXTURE_ID played;
    played.set(sides[0], kick_off);
    const FIXTURE *stored = get_comp_manager()->find_fixture_by_id(played);
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->is_result());
    const auto &result = static_cast<const RESULT &>(*stored);
    ASSERT_GE(result.stats_key, 0);

    GAME_SCREEN_WINDOW game_window(true, 800, 600);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    // The match the store keeps for the result, as a match played in full leaves it, in
    // the run's temporary folder, which the window's program folder has yet to hold.
    const std::filesystem::path run_folder =
        std::filesystem::path(FOLDER(FOLDER::program_folder).get_path()) / "temp" / FOLDER::get_run_name();
    const bool made_run_folder = std::filesystem::create_directories(run_folder);
    struct REMOVE_RUN_FOLDER
    {
        ~REMOVE_RUN_FOLDER()
        {
            std::error_code ignored;
            if (made)
                std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
        bool made;
    } remove_run_folder{run_folder, made_run_folder};
    {
        MATCH kept;
        kept.setup_from_fixture(result, RANDOM_SEED(5, 9), false, true);
        ASSERT_TRUE(kept.is_usable());
        FILE_STREAM file;
        const std::string name = "match_" + std::to_string(result.stats_key);
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name.c_str()), FILE_TYPE(".pkm"),
                              FILE_STREAM::write_binary, MATCH::file_version, 0));
        ASSERT_TRUE(kept.pack(file));
        ASSERT_TRUE(file.close());
    }
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    MATCH_SCREEN *screen = nullptr;
    if (from_link) {
        // The competition screen's score: the fixture's link, which asks the server first
        // whether the match can be shown.
        std::unique_ptr<EVENT> link(make_fixture_link_event(QV_SHORT_DATE(kick_off), sides[0]->get_index()));
        ASSERT_TRUE(chooser->handle_action(GLOBAL_SCREEN::link_action, *link));
        game_window.settle(2);
        screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
        ASSERT_NE(screen, nullptr) << "the link opened a match screen";
    } else {
        screen = new MATCH_SCREEN(static_cast<int32_t>(played.get_date_key()), played.get_team_index(), 0, 0);
        chooser->goto_screen(screen);
    }
    MATCH_CONTROLLER &controller = screen->get_controller();
    // The replay's statistics are the screen's data: with them its layout is built.
    for (int i = 0; i < 100 && (!screen->find_child(MATCH_CONTROLLER::panels_container_id) ||
                                !controller.get_match_stats());
         ++i) {
        host::advance_manual_ticks(100);
        game_window.settle(1);
    }
    ASSERT_NE(screen->find_child(MATCH_CONTROLLER::panels_container_id), nullptr) << "the screen was shown";
    EXPECT_GE(controller.get_stored_match_number(), 0) << "the screen joined the played match's replay";
    ASSERT_NE(controller.get_match_stats(), nullptr);
    EXPECT_EQ(controller.get_match_object(), nullptr) << "a replay comes without its match";

    // The report's page: the whole match is asked for and comes.
    screen->set_child_property(MATCH_CONTROLLER::panels_container_id, MULTI_BOX::selected_key,
                               TYPED_VALUE::construct_unsigned_long(MATCH_REPORT_PANEL::class_code));
    for (int i = 0; i < 200 && !controller.is_full_match_loaded(); ++i) {
        host::advance_manual_ticks(100);
        game_window.settle(1);
    }
    EXPECT_TRUE(controller.is_report_asked());
    ASSERT_TRUE(controller.is_full_match_loaded()) << "the server answered";
    // The server read the match from the store and keeps it in her screen's replay.
    const MATCH_SESSION_LIST &replays = get_match_server_game()->get_replay_sessions();
    ASSERT_EQ(replays.get_count(), 1);
    const MATCH *kept = replays.get(0)->get_stored_match();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->teams[0]->team, sides[0]);
    EXPECT_EQ(kept->teams[1]->team, sides[1]);
    EXPECT_GT(controller.count_incidents(), 0) << "the report is built from it";
    for (int i = 0; i < 20; ++i) {
        host::advance_manual_ticks(100);
        game_window.settle(1);
    }
    auto *report = dynamic_cast<MATCH_REPORT_PANEL *>(screen->find_child(MATCH_REPORT_PANEL::class_code));
    ASSERT_NE(report, nullptr);
    TYPED_VALUE title;
    ASSERT_NE(report->find_child(MATCH_REPORT_PANEL::box_id), nullptr);
    ASSERT_TRUE(report->find_child(MATCH_REPORT_PANEL::box_id)->get_property(TITLED_BOX::title_key, title));
    RAW_STRING title_text;
    title_text.assign_value(title);
    EXPECT_EQ(text_of(title_text), "Match Report");
    picture(game_window, shot);
}

TEST_F(StoredMatchOfHerDay, HerPlayedMatchIsAskedOfTheServerAndItsReportBuilt)
{
    shows_her_report(false, "her_stored_match_report.png");
}

TEST_F(StoredMatchOfHerDay, TheCompetitionsScoreLinkOpensTheSameReport)
{
    shows_her_report(true, "her_stored_match_report_from_link.png");
}
