// The quick search, the club list and the world ranking in a window on SDL's offscreen
// driver, over a game the headless driver made of the tiny world: each is opened by its
// global action, its requests go through the game's screen server and its replies come
// back through the kernel, as in the program.
#include "club_side.h"
#include "game_screen_window.h"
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
#include "foundation/filter.h"
#include "foundation/message.h"
#include "widgets/container.h"
#include "widgets/filter_panel.h"
#include "game_panels/filters/squad_filter.h"
#include "database/persons/position_mask.h"
#include "database/persons/playing_data.h"
#include "database/persons/player_injury.h"
#include "database/persons/actual_persons.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/comp_screen.h"
#include "game_screens/db_search_screen.h"
#include "game_screens/fifa_rankings_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_writers.h"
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
#include "widgets/modal_menu.h"
#include "platform/host/host.h"
#include "widgets/tab_strip.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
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
    bool handle_action(uint32_t action, EVENT &event) override
    {
        actions.emplace_back(action, PROPERTY_LIST(event));
        if (kept)
            kept->emplace_back(action, PROPERTY_LIST(event));
        return GLOBAL_SCREEN::handle_action(action, event);
    }
    // The actions the screen was given, with their events; and a copy for a test that
    // goes on after the screen is gone.
    std::vector<std::pair<uint32_t, PROPERTY_LIST>> actions;
    std::vector<std::pair<uint32_t, PROPERTY_LIST>> *kept = nullptr;
    // The competitions as the game sends them a window it knows: the nation's group, with
    // a competition it runs (the tiny world plays no group of its own here).
    void take_competitions(TEAM *side, COMP *running)
    {
        CLIENT_GAME_STATE &state = get_client_game_state();
        auto *group = new RULE_GROUP_ENTRY;
        group->kind = 9;
        group->nation = side->get_nation();
        group->name = RAW_STRING("Home");
        COMP_MENU_ENTRY league;
        league.comp = running;
        group->comps.push_back(league);
        state.rule_groups.add(group);
        state.competition_data_held = true;
        rebuild_competition_menus();
    }
};

// The club screen with a filter panel over the right of its squad list, as a list screen
// holds one: the panel edits the screen's own squad filter, and each change comes back to
// the screen.
class FILTERED_CLUB_SCREEN : public TEAM_SCREEN
{
public:
    explicit FILTERED_CLUB_SCREEN(TEAM_BASE *team) : TEAM_SCREEN(team, nullptr) {}
    void build_contents() override
    {
        TEAM_SCREEN::build_contents();
        // In the squad tab itself: the screen shows its tab alone among its children.
        if (auto *tab = dynamic_cast<CONTAINER *>(find_child(squad_view)))
            panel = tab->create_child_by_code(FILTER_PANEL::class_code);
        if (panel)
            panel->set_rectangle(RECTANGLE(580, 250, 440, 420));
    }
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == FILTER_PANEL::updated_type)
            ++updates;
        return TEAM_SCREEN::handle_event(type, event);
    }
    WIDGET *panel = nullptr;
    int updates = 0;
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

    // The manager's club at the top right is its link: a click on the name opens its
    // screen.
    CONTAINER *panels = SCREEN::get_global_panels();
    WIDGET *team_name = panels ? panels->find_child(code("team")) : nullptr;
    ASSERT_NE(team_name, nullptr);
    RAW_STRING shown_team;
    side->get_text(shown_team, "short");
    TYPED_VALUE team_value;
    ASSERT_TRUE(team_name->get_property(code("valu"), team_value));
    RAW_STRING team_text;
    team_text.assign_value(team_value);
    team_text.strip_link_markup();
    EXPECT_EQ(text_of(team_text), text_of(shown_team));
    const RECTANGLE name_area = team_name->get_rectangle();
    offscreen.click_at(name_area.left + name_area.width - 8, name_area.top + name_area.height / 2);
    settle();
    auto *own_club = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(own_club, nullptr);
    EXPECT_EQ(own_club->get_team(), side);
    EXPECT_EQ(own_club->get_current_sub_option(), TEAM_SCREEN::squad_view);
    // The Staff tab over the screen changes the page, as the menu bar's Staff does.
    auto *tabs = dynamic_cast<TAB_STRIP *>(panels->find_child(code("tab1"))
                                               ? dynamic_cast<CONTAINER *>(panels->find_child(code("tab1")))->find_child(code("tabs"))
                                               : nullptr);
    ASSERT_NE(tabs, nullptr);
    const std::vector<int32_t> edges = tabs->get_boundaries();
    ASSERT_GE(edges.size(), 3u);
    const RECTANGLE strip = tabs->get_rectangle();
    offscreen.click_at((edges[1] + edges[2]) / 2, strip.top + strip.height / 2);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), own_club);
    EXPECT_EQ(own_club->get_current_sub_option(), TEAM_SCREEN::staff_view);
    // The menu bar's row shows the same choice.
    auto *options = dynamic_cast<CONTAINER *>(panels->find_child(code("opts")));
    ASSERT_NE(options, nullptr);
    std::vector<std::string> chosen;
    for (int32_t i = 0; i < options->count_children(); ++i) {
        TYPED_VALUE style;
        if (options->get_child(i)->get_property(code("styl"), style) && style.get_long() == 2)
            chosen.push_back(widget_text(options->get_child(i)));
    }
    EXPECT_EQ(chosen, std::vector<std::string>{"Staff"});
    EXPECT_TRUE(write_png(offscreen.temp.path / "own_club.png", *offscreen.window));
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/own_club.png", *offscreen.window);

    server->set_screen_factory(served);
}

TEST_F(WorldScreensWindow, TheClubsSquadFilterEditedInItsPanelListsItsOutfieldPlayersWhoCanBePicked)
{
    // The club side with the most players (the human's own has few in the tiny world); one
    // of its outfield players is injured and cannot be picked.
    TEAM *club_side = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && !team->is_national() && team->get_club() &&
            (!club_side || team->get_players().get_count() > club_side->get_players().get_count()))
            club_side = team;
    ASSERT_NE(club_side, nullptr);
    TEAM *const side = club_side;
    const QV_SHORT_DATE today(get_database()->get_current_date());
    ACTUAL_PLAYER *injured = nullptr;
    for (int32_t i = 0; !injured && i < side->get_players().get_count(); ++i)
        if (auto *player = dynamic_cast<ACTUAL_PLAYER *>(side->get_players().get(i).get());
            player && player->get_playing_data() &&
            !player->get_playing_data()->get_positions().has(position_flags::goalkeeper))
            injured = player;
    ASSERT_NE(injured, nullptr);
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = today;
    injury->light_training_day = 20;
    injury->days_out = 30;
    ASSERT_TRUE(injured->add_injury(injury));

    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *first = new FIRST_SCREEN;
    offscreen.open(first, 1024, 768);
    ASSERT_NE(offscreen.window, nullptr);
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    ACTUAL_COMP *league = nullptr;
    for (int32_t i = 0; i < comps->get_count() && !league; ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
            league = comp;
    ASSERT_NE(league, nullptr);
    first->take_competitions(side, league);
    SCREEN_SETTINGS::store(SCREEN_SETTINGS::get_geometry(), create_screen);
    auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
    auto *server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
    ASSERT_TRUE(kernel && server);
    const SCREEN_FACTORY served = server->get_screen_factory();
    server->set_screen_factory(create_screen);
    const auto settle = [&] {
        for (int32_t i = 0; i < 6; ++i) {
            offscreen.step();
            kernel->tick();
        }
    };
    settle();
    SCREEN::get_current_screen()->goto_screen(new FILTERED_CLUB_SCREEN(side));
    settle();
    auto *shown = dynamic_cast<FILTERED_CLUB_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->panel, nullptr);
    const auto listed = [&] {
        std::vector<const PERSON *> persons;
        for (int32_t i = 0; i < shown->get_squad_rows().get_count(); ++i)
            persons.push_back(shown->get_squad_rows().get(i)->person);
        return persons;
    };
    // The whole squad as the game lists it, each row with the game's own availability.
    const std::vector<const PERSON *> whole = listed();
    std::vector<const PERSON *> expected;
    int32_t keepers = 0;
    bool injured_out = false;
    for (int32_t i = 0; i < shown->get_squad_rows().get_count(); ++i) {
        const TS_SQUAD_PLAYER *row = shown->get_squad_rows().get(i);
        const auto *player = dynamic_cast<const PLAYER *>(row->person);
        ASSERT_NE(player, nullptr);
        const uint16_t positions = player->get_playing_data()->get_positions().get_flags();
        const bool outfield = (positions & position_flags::positions & ~position_flags::goalkeeper) != 0;
        keepers += outfield ? 0 : 1;
        injured_out = injured_out || (player == injured && row->is_unavailable());
        if (outfield && !row->is_unavailable())
            expected.push_back(player);
    }
    ASSERT_GT(keepers, 0) << "the side has a goalkeeper for the filter to hide";
    ASSERT_TRUE(injured_out) << "the injured player is listed as unavailable";
    ASSERT_FALSE(expected.empty());

    // Pushed clicks untick the goalkeepers and tick the unavailable players' box.
    const auto click = [&](uint32_t id) {
        WIDGET *box = static_cast<CONTAINER *>(shown->panel)->find_child(id);
        ASSERT_NE(box, nullptr);
        const RECTANGLE r = box->get_rectangle();
        offscreen.click_at(r.left + 8, r.top + r.height / 2);
        settle();
    };
    click(code("goal"));
    click(code("unav"));
    EXPECT_EQ(shown->updates, 2) << "each change reaches the screen";
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(write_png(offscreen.temp.path / "squad_filter.png", *offscreen.window));

    // The filter as the screen sends it, read on the game side into a filter of its own,
    // keeps the same players of the club.
    QVOS_MSG packed;
    ASSERT_TRUE(shown->get_squad_filter()->pack(packed));
    packed.seek(0);
    SQUAD_FILTER fresh;
    ASSERT_TRUE(fresh.unpack(packed));
    SQUAD_ROW_CONTEXT context;
    context.shown = side;
    std::vector<const PERSON *> kept;
    for (int32_t i = 0; i < side->get_players().get_count(); ++i) {
        const PLAYER *player = side->get_players().get(i).get();
        const uint64_t status = squad_status_value(player, context);
        if (fresh.matches(SQUAD_FILTER_ITEM(player, side, uint32_t(status), uint32_t(status >> 32)), FILTER_CONTEXT()))
            kept.push_back(player);
    }
    std::sort(kept.begin(), kept.end());
    std::vector<const PERSON *> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(kept, sorted);

    server->set_screen_factory(served);
    for (int32_t i = 0; i < injured->get_injury_count(); ++i)
        if (injured->get_injury(i) == injury)
            injured->remove_injury(i);
}

// The menu bar's Competitions and Nations & Clubs, as a manager uses them: the pointer
// rests on a group's row until its submenu opens beside the menu (to the right, where the
// bar leaves the room), and a click on a row that names a record opens its screen: a
// competition, then the clubs of the side's nation.
TEST_F(WorldScreensWindow, AChoiceInTheMenuBarsCompetitionsOrClubsOpensTheScreenOfItsRow)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    const auto settle = [&] { game_window.settle(6); };
    // The game shows a screen of its own first; the menus are used from a plain one.
    auto *first = new FIRST_SCREEN;
    SCREEN::get_current_screen()->goto_screen(first);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), first);
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    ACTUAL_COMP *league = nullptr;
    for (int32_t i = 0; i < comps->get_count() && !league; ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
            league = comp;
    ASSERT_NE(league, nullptr);
    first->take_competitions(side, league);
    settle();
    // The shown menus, the last opened last.
    const auto open_menus = [&] {
        std::vector<MODAL_MENU *> menus;
        CONTAINER *root = SCREEN::get_current_screen()->get_window_root();
        for (int32_t i = 0; root && i < root->count_children(); ++i)
            if (auto *layer = dynamic_cast<CONTAINER *>(root->get_child(i)))
                for (int32_t k = 0; k < layer->count_children(); ++k)
                    if (auto *menu = dynamic_cast<MODAL_MENU *>(layer->get_child(k)); menu && menu->is_shown())
                        menus.push_back(menu);
        return menus;
    };
    const auto row_centre = [](const MODAL_MENU &menu, const MENU_ITEM &item) {
        return std::make_pair(menu.get_x() + menu.get_width() / 2,
                              menu.get_y() + MODAL_MENU::get_top_margin() + item.rectangle.top -
                                  menu.get_first_row_top() + item.rectangle.height / 2);
    };
    // Opens the popup, rests on the submenu's row, then clicks the row in it.
    const auto choose = [&](uint32_t popup_id, const MENU_ITEM_SOURCE *submenu, const MENU_ITEM *row) {
        CONTAINER *bars = SCREEN::get_global_panels();
        WIDGET *popup = bars ? bars->find_child(popup_id) : nullptr;
        ASSERT_NE(popup, nullptr);
        const RECTANGLE place = popup->get_rectangle();
        offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        settle();
        std::vector<MODAL_MENU *> menus = open_menus();
        ASSERT_EQ(menus.size(), 1u);
        const auto [x, y] = row_centre(*menus[0], *submenu);
        offscreen.move(x, y);
        settle();
        host::advance_manual_ticks(400);
        settle();
        menus = open_menus();
        ASSERT_EQ(menus.size(), 2u) << "the submenu opens once the pointer rests on its row";
        EXPECT_GE(menus[1]->get_x(), menus[0]->get_x() + menus[0]->get_width() - 1)
            << "beside its menu, where the room is";
        const auto [row_x, row_y] = row_centre(*menus[1], *row);
        offscreen.move(row_x, row_y);
        settle();
        offscreen.click_at(row_x, row_y);
        settle();
        settle();
    };
    const CLIENT_GAME_STATE &state = get_client_game_state();
    ASSERT_TRUE(state.competitions_menu && state.nations_menu);

    // The group that holds the competition, and the competition's row.
    const MENU_ITEM_SOURCE *group = nullptr;
    const MENU_ITEM *league_row = nullptr;
    for (int32_t i = 0; i < state.competitions_menu->count_items() && !league_row; ++i)
        if (auto *sub = dynamic_cast<MENU_ITEM_SOURCE *>(state.competitions_menu->get_item(i)))
            for (int32_t k = 0; k < sub->count_items() && !league_row; ++k)
                if (const MENU_ITEM *item = sub->get_item(k);
                    item && item->has_property(COMP_SCREEN::comp_key) &&
                    item->get_value(COMP_SCREEN::comp_key).get_long() == league->get_index()) {
                    group = sub;
                    league_row = item;
                }
    ASSERT_NE(league_row, nullptr);
    std::vector<std::pair<uint32_t, PROPERTY_LIST>> actions;
    first->kept = &actions;
    choose(code("cmps"), group, league_row);
    // The link to the competition, which opens its screen as any link to it does, in
    // place of the first screen.
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back().first, GLOBAL_SCREEN::link_action);
    EXPECT_EQ(actions.back().second.get_value(COMP_SCREEN::comp_key).get_long(), league->get_index());
    auto *shown = dynamic_cast<COMP_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr) << "the competition's row opens its screen";
    EXPECT_EQ(shown->get_comp(), league);

    // "League", then the side's nation: its league clubs.
    const MENU_ITEM_SOURCE *leagues = nullptr;
    const MENU_ITEM *nation_row = nullptr;
    for (int32_t i = 0; i < state.nations_menu->count_items() && !nation_row; ++i)
        if (auto *sub = dynamic_cast<MENU_ITEM_SOURCE *>(state.nations_menu->get_item(i));
            sub && sub->get_value(code("mode")).get_long() == 3)
            for (int32_t k = 0; k < sub->count_items() && !nation_row; ++k)
                if (const MENU_ITEM *item = sub->get_item(k);
                    item && item->get_value(code("natn")).get_pointer() == side->get_nation()) {
                    leagues = sub;
                    nation_row = item;
                }
    ASSERT_NE(nation_row, nullptr);
    choose(code("clbs"), leagues, nation_row);
    auto *clubs = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(clubs, nullptr) << "the nation's row opens its clubs";
    EXPECT_EQ(clubs->get_nation(), side->get_nation());
    EXPECT_EQ(clubs->get_category(), uint32_t(club_list_categories::league_clubs));
    get_client_game_state().rule_groups.clear(true, false);
}
