// The quick search, the club list and the world ranking in a window on SDL's offscreen
// driver, over a game the headless driver made of the tiny world: each is opened by its
// global action, its requests go through the game's screen server and its replies come
// back through the kernel, as in the program.
#include "club_side.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/db_search_screen.h"
#include "game_screens/fifa_rankings_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/team_screen.h"
#include "kernel/kernel.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t code(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) | (uint32_t(uint8_t(text[2])) << 8) |
           uint8_t(text[3]);
}

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

std::string widget_text(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// The screen the window starts on; the global actions open the others from it.
class FIRST_SCREEN : public GLOBAL_SCREEN
{
public:
    FIRST_SCREEN() : GLOBAL_SCREEN(0) {}
};

class WorldScreensWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }


    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> WorldScreensWindow::world;
std::unique_ptr<HEADLESS_GAME> WorldScreensWindow::driver;
bool WorldScreensWindow::made = false;
TEAM *WorldScreensWindow::side = nullptr;

} // namespace

TEST_F(WorldScreensWindow, TheQuickSearchTheClubListAndTheRankingOpenFromTheirActions)
{
    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *first = new FIRST_SCREEN;
    offscreen.open(first, 1024, 768);
    ASSERT_NE(offscreen.window, nullptr);
    // The window builds screens with the game's factory, and the game serves them.
    SCREEN_SETTINGS::store(SCREEN_SETTINGS::get_geometry(), create_screen);
    auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
    ASSERT_NE(kernel, nullptr);
    auto *server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
    ASSERT_NE(server, nullptr);
    const SCREEN_FACTORY served = server->get_screen_factory();
    server->set_screen_factory(create_screen);
    const auto settle = [&] {
        for (int32_t i = 0; i < 6; ++i) {
            offscreen.step();
            kernel->tick();
        }
    };
    const auto click = [&](const WIDGET *widget) {
        ASSERT_NE(widget, nullptr);
        const RECTANGLE r = widget->get_rectangle();
        offscreen.click_at(r.left + r.width / 2, r.top + r.height / 2);
        settle();
    };
    settle();

    // 'DBSR': the quick search, on people. Part of a player's name and Return list him.
    // (The game may have sent the window on to a screen of its own meanwhile.)
    auto *shown = dynamic_cast<GLOBAL_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ACTION_EVENT search(code("DBSR"));
    shown->handle_action(code("DBSR"), search);
    settle();
    auto *quick = dynamic_cast<DB_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->get_kind(), DB_SEARCH_SCREEN::people_kind);
    PERSON *player = nullptr;
    for (int32_t i = 0; i < side->get_players().get_count() && !player; ++i)
        player = side->get_players().get(i).get();
    ASSERT_NE(player, nullptr);
    RAW_STRING name;
    player->get_text(name, "");
    const std::string typed = text_of(name).substr(text_of(name).find(' ') + 1);
    const auto type = [&](const std::string &text) {
        for (const char c : text)
            offscreen.type(std::string(1, c).c_str());
        settle();
    };
    click(quick->find_edit_box(DB_SEARCH_SCREEN::person_name));
    type(typed);
    offscreen.key(SDLK_RETURN);
    settle();
    quick = dynamic_cast<DB_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(text_of(quick->get_text(DB_SEARCH_SCREEN::person_name)), typed);
    bool found = false;
    for (const auto &entry : quick->get_people_results())
        found = found || entry.person == player;
    EXPECT_TRUE(found) << typed;
    auto *results = dynamic_cast<TABLE *>(quick->find_child(DB_SEARCH_SCREEN::results_table_id));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->count_data_rows(), int32_t(quick->get_people_results().size()));
    EXPECT_TRUE(write_png(offscreen.temp.path / "quick_search_people.png", *offscreen.window));

    // A click on his button opens his person screen.
    int32_t his_row = -1;
    for (int32_t i = 0; i < int32_t(quick->get_people_results().size()); ++i)
        if (quick->get_people_results()[std::size_t(i)].person == player)
            his_row = i;
    ASSERT_GE(his_row, 0);
    click(results->get_cell(0, his_row));
    auto *profile = dynamic_cast<PERSON_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->get_person(), player);
    // The game answers with him as the newest of the manager's recent people, which the
    // menu bar's recent-items menu offers.
    const auto recent = [](uint32_t kind, uint32_t key) {
        std::vector<int32_t> listed;
        CLIENT_HUMAN *own = get_client_game_state().own_human;
        MENU_ITEM_SOURCE *menu = own ? own->get_recent_menu() : nullptr;
        if (!menu)
            return listed;
        if (auto *entry = dynamic_cast<MENU_ITEM_SOURCE *>(menu->find_item_by_id(kind, false)))
            for (int32_t i = 0; i < entry->count_items(); ++i)
                listed.push_back(entry->get_item(i)->get_value(key).get_long());
        menu->release();
        return listed;
    };
    EXPECT_EQ(recent(CLIENT_HUMAN::recent_people, code("pers")), std::vector<int32_t>{player->get_index()});

    // The clubs kind of a new quick search: part of the club's name and the Search button.
    profile->handle_action(code("DBSR"), search);
    settle();
    quick = dynamic_cast<DB_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(quick, nullptr);
    ACTION_EVENT clubs(GLOBAL_SCREEN::sub_option_action);
    clubs.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(DB_SEARCH_SCREEN::clubs_kind));
    quick->handle_action(GLOBAL_SCREEN::sub_option_action, clubs);
    settle();
    quick = dynamic_cast<DB_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(quick, nullptr);
    ASSERT_EQ(quick->get_kind(), DB_SEARCH_SCREEN::clubs_kind);
    RAW_STRING club_name;
    side->get_club()->get_text(club_name, "short");
    const std::string part = text_of(club_name).substr(0, 4);
    click(quick->find_edit_box(DB_SEARCH_SCREEN::club_name));
    type(part);
    TABLE *details = dynamic_cast<TABLE *>(quick->find_child(DB_SEARCH_SCREEN::details_table_id));
    ASSERT_NE(details, nullptr);
    click(details->get_cell(7, 0));
    quick = dynamic_cast<DB_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(quick, nullptr);
    results = dynamic_cast<TABLE *>(quick->find_child(DB_SEARCH_SCREEN::results_table_id));
    ASSERT_NE(results, nullptr);
    int32_t row = -1;
    for (int32_t i = 0; i < int32_t(quick->get_club_results().size()); ++i)
        if (quick->get_club_results()[std::size_t(i)].club == side->get_club())
            row = i;
    ASSERT_GE(row, 0) << part;
    EXPECT_TRUE(write_png(offscreen.temp.path / "quick_search_clubs.png", *offscreen.window));

    // A click on the club's button opens the club's screen, and its team joins his recent
    // teams.
    click(results->get_cell(0, row));
    auto *club_screen = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(club_screen, nullptr);
    EXPECT_EQ(club_screen->get_team(), side);
    const std::vector<int32_t> teams = recent(CLIENT_HUMAN::recent_teams, GLOBAL_SCREEN::team_key);
    ASSERT_FALSE(teams.empty());
    EXPECT_EQ(teams.back(), side->get_index());

    // 'NACL' for the nation's league clubs, two to a row: the tiny world's nation has few
    // clubs, and they all play in the side's league here.
    const DATABASE_TABLE *club_table = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < club_table->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(club_table->get_record(i)); club && club->get_nation() == side->get_nation())
            if (auto *first = dynamic_cast<TEAM *>(club->get_team(0)))
                first->set_division(side->get_division());
    ACTION_EVENT list(code("NACL"));
    list.set_value(code("mode"), TYPED_VALUE::construct_unsigned_long(club_list_categories::league_clubs));
    list.set_value(code("natn"), TYPED_VALUE::construct_long(side->get_nation()->get_index()));
    club_screen->handle_action(code("NACL"), list);
    settle();
    auto *clubs_list = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(clubs_list, nullptr);
    EXPECT_TRUE(clubs_list->has_received());
    ASSERT_GE(clubs_list->get_entries().size(), 2u);
    auto *grid = dynamic_cast<TABLE *>(clubs_list->find_child(CLUB_LIST_SCREEN::table_id));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count_data_rows(), int32_t((clubs_list->get_entries().size() + 1) / 2));
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(grid->get_cell(3, 0)), nullptr) << "the second of the row";
    RAW_STRING nationality;
    side->get_nation()->get_text(nationality, "nationality");
    TYPED_VALUE title;
    ASSERT_TRUE(clubs_list->find_child(CLUB_LIST_SCREEN::title_id)->get_property(SCREEN::title_key, title));
    EXPECT_NE(text_of(title.get_string()).find("League Clubs"), std::string::npos);
    EXPECT_TRUE(write_png(offscreen.temp.path / "club_list.png", *offscreen.window));

    // 'FFRK': the ranking, with the ranks the test gives.
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    int16_t rank = 0;
    for (int32_t i = 0; i < nations->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)); nation && nation->get_continent()) {
            nation->ranking_position = ++rank;
            nation->ranking_points = int16_t(900 - 50 * rank);
        }
    ACTION_EVENT ranking(code("FFRK"));
    clubs_list->handle_action(code("FFRK"), ranking);
    settle();
    auto *rankings = dynamic_cast<FIFA_RANKINGS_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(rankings, nullptr);
    ASSERT_EQ(int32_t(rankings->get_rankings().size()), rank);
    auto *rows = dynamic_cast<TABLE *>(rankings->find_child(FIFA_RANKINGS_SCREEN::table_id));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count_data_rows(), rank);
    EXPECT_EQ(widget_text(rows->get_cell(0, 0)), "1st");
    EXPECT_EQ(widget_text(rows->get_cell(2, 0)), "850");
    EXPECT_TRUE(write_png(offscreen.temp.path / "world_ranking.png", *offscreen.window));

    server->set_screen_factory(served);
}
