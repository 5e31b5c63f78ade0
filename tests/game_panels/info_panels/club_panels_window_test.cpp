// The club screen's panels over a club of a game the headless driver made of the tiny
// world, in a window on SDL's offscreen driver: the squad from the side's players, the
// finances and the key staff packed on the game side and read back from a message as the
// screen would read its reply; a placed player's cell dragged onto another's asks the
// screen to swap the two. Each page's picture is written.
#include "offscreen_window.h"
#include "open_test_rules.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/info_panels/finances_panel.h"
#include "game_panels/info_panels/key_staff_panel.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_rows.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/client_records/key_staff.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "platform/dynlib.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/boxes.h"
#include "widgets/popup_button.h"
#include "widgets/state_image_set.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string text_at(const TABLE &table, int32_t column, int32_t row)
{
    WIDGET *cell = table.get_cell(column, row);
    TYPED_VALUE value;
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// The widget's centre as a point of the system's window, which shows the screen's picture
// scaled to fit when the display holds less than the design size.
POINT centre_in_window(const OFFSCREEN_WINDOW &offscreen, const WIDGET &widget, int32_t design_width,
                       int32_t design_height)
{
    const RECTANGLE r = widget.get_rectangle();
    int64_t x = r.left + r.width / 2;
    int64_t y = r.top + r.height / 2;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(host::get_window_id(offscreen.window->get_handle())), &width, &height);
    if (width > 0 && height > 0 && (width != design_width || height != design_height)) {
        int64_t shown_width = width;
        int64_t shown_height = height;
        if (int64_t(width) * design_height < int64_t(height) * design_width)
            shown_height = int64_t(design_height) * width / design_width;
        else
            shown_width = int64_t(design_width) * height / design_height;
        x = (width - shown_width) / 2 + (x * shown_width + design_width - 1) / design_width;
        y = (height - shown_height) / 2 + (y * shown_height + design_height - 1) / design_height;
    }
    return POINT(int16_t(x), int16_t(y));
}

// The stand-in for the club screen: its panels wait until the screen builds its contents
// and then show one page at a time in the place the bars leave.
class CLUB_PAGES_SCREEN : public TEAM_SCREEN
{
public:
    explicit CLUB_PAGES_SCREEN(TEAM_BASE *team) : TEAM_SCREEN(team, nullptr) {}

    // No game answers the stand-in: the test gives it its data.
    bool ensure_data_requested() override { return true; }
    void request_refresh() override {}
    // The places the test shows, as a reply would have given them.
    void place(int32_t at, PERSON *person) { selection.places[at].person = person; }

    void stage(WIDGET *page)
    {
        page->set_rectangle(RECTANGLE(6, 4, 1130, 890));
        staged.add_child(page, false, -1);
    }
    void build_contents() override
    {
        while (staged.count_children() > 0) {
            WIDGET *page = staged.get_child(0);
            staged.remove_child(0, false);
            add_child(page, true, -1);
        }
    }
    void show_only(WIDGET *page)
    {
        for (int32_t i = 0; i < count_children(); ++i)
            if (WIDGET *child = get_child(i); child != page && (dynamic_cast<SQUAD_PANEL *>(child) ||
                                                                dynamic_cast<FINANCES_PANEL *>(child) ||
                                                                dynamic_cast<KEY_STAFF_PANEL *>(child)))
                child->hide();
        page->show();
        invalidate();
    }

private:
    GROUP_BOX staged;
};

// The squad rows the club screen would read from its reply, made from the side's players.
std::vector<TS_SQUAD_PLAYER> squad_rows(TEAM &side, const QV_SHORT_DATE &today)
{
    std::vector<TS_SQUAD_PLAYER> rows;
    auto &players = side.get_players();
    for (int16_t i = 0; i < players.get_count(); ++i) {
        PLAYER *player = players.get(i).get();
        if (!player)
            continue;
        TS_SQUAD_PLAYER row;
        row.person = player;
        row.team = &side;
        row.age = uint8_t(today.get_year() - player->get_date_of_birth().get_year());
        if (const CONTRACT *contract = player->get_contract_with(&side)) {
            row.wage = contract->weekly_wage;
            row.squad_status = uint8_t(contract->get_squad_status());
            row.contract_expiry = contract->get_end_date();
        }
        row.condition = 100;
        row.squad_number = int8_t(rows.size() + 1);
        rows.push_back(row);
    }
    return rows;
}

// What the screen reads from its reply: the bytes the game side packed.
template <class RECORD> void read_reply(const RECORD &packed, RECORD &read)
{
    QVOS_MSG reply;
    ASSERT_TRUE(packed.pack(reply));
    reply.seek(0);
    ASSERT_TRUE(read.unpack(reply));
    EXPECT_TRUE(reply.at_end());
}

class ClubPanelsWindow : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, a_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        // The driver's kernel serves without windows; this test's window is a player's.
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // A first team of a club of the running competition that keeps full books, with
    // players, that a new manager may take.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        if (!running)
            return nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                team->get_players().get_count() < 3 || !team->get_club()->get_finance() ||
                !team->get_club()->get_finance()->is_full_finance() ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ClubPanelsWindow::world;
std::unique_ptr<HEADLESS_GAME> ClubPanelsWindow::driver;
bool ClubPanelsWindow::made = false;
TEAM *ClubPanelsWindow::side = nullptr;

} // namespace

TEST_F(ClubPanelsWindow, TheSquadFinancesAndKeyStaffOfAClubAndASwapByDragging)
{
    const QV_SHORT_DATE today(15, 3, 2002, 0);
    std::vector<TS_SQUAD_PLAYER> rows = squad_rows(*side, today);
    ASSERT_GE(rows.size(), 3u);
    TS_PLAYER_SELECTION selection[2];
    selection[0].position = RAW_STRING("GK");
    selection[0].person = rows[0].person;
    selection[1].position = RAW_STRING("DC");
    selection[1].person = rows[1].person;

    // The game side packs the finances for the team's own manager and for anyone else.
    FINANCES_PANEL_INFO packed;
    packed.set_team(side, true);
    FINANCES_PANEL_INFO books;
    read_reply(packed, books);
    CLUB_STATUS_SUMMARY status;
    status.fill(side);
    CLUB_FINANCE_SUMMARY finance;
    finance.fill(side);
    CLUB_WAGE_SUMMARY wages;
    wages.fill(side);
    EXPECT_EQ(books.status.stadium, status.stadium);
    EXPECT_EQ(books.status.capacity, status.capacity);
    EXPECT_EQ(books.status.club_status, status.club_status);
    EXPECT_EQ(books.status.training_level, status.training_level);
    EXPECT_EQ(books.finance.balance, finance.balance);
    EXPECT_EQ(books.finance.wage_budget, finance.wage_budget);
    EXPECT_EQ(books.finance.loan_count, finance.loan_count);
    EXPECT_EQ(books.finance.sponsor_id, finance.sponsor_id);
    int32_t players_paid = 0;
    for (int32_t s = 1; s < CLUB_WAGE_SUMMARY::status_count; ++s) {
        EXPECT_EQ(books.wages.rows[s].players, wages.rows[s].players) << s;
        EXPECT_EQ(books.wages.rows[s].total, wages.rows[s].total) << s;
        players_paid += wages.rows[s].players;
    }
    EXPECT_GT(players_paid, 0) << "the side's players are on the bill";
    EXPECT_EQ(books.wages.rows[0].players, players_paid);
    EXPECT_NE(books.finance.balance, 0);
    packed.set_team(side, false);
    FINANCES_PANEL_INFO not_his;
    read_reply(packed, not_his);
    EXPECT_EQ(not_his.status.stadium, status.stadium);
    EXPECT_EQ(not_his.finance.balance, 0);
    EXPECT_EQ(not_his.wages.rows[0].players, 0);

    KEY_STAFF_PANEL_INFO staff_packed;
    staff_packed.set_team(side);
    KEY_STAFF_PANEL_INFO staff;
    read_reply(staff_packed, staff);
    ASSERT_GT(staff.staff.get_count(), 0);

    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *screen = new CLUB_PAGES_SCREEN(side);
    auto *squad = dynamic_cast<SQUAD_PANEL *>(create_widget_by_code(SQUAD_PANEL::class_code));
    auto *finances = dynamic_cast<FINANCES_PANEL *>(create_widget_by_code(FINANCES_PANEL::class_code));
    auto *key_staff = dynamic_cast<KEY_STAFF_PANEL *>(create_widget_by_code(KEY_STAFF_PANEL::class_code));
    ASSERT_TRUE(squad && finances && key_staff);
    screen->stage(squad);
    screen->stage(finances);
    screen->stage(key_staff);
    offscreen.open(screen, 1280, 1024);
    ASSERT_NE(offscreen.window, nullptr);
    offscreen.step();
    auto picture = [&](WIDGET *page, const char *name) {
        screen->show_only(page);
        offscreen.step();
        offscreen.step();
        EXPECT_TRUE(write_png(offscreen.temp.path / name, *offscreen.window)) << name;
    };

    // The books of the human's own team.
    finances->fill(side, true, &books);
    picture(finances, "club_finances.png");
    auto *general = dynamic_cast<TABLE *>(finances->find_child(FINANCES_PANEL::general_table_id));
    auto *income = dynamic_cast<TABLE *>(finances->find_child(FINANCES_PANEL::income_table_id));
    auto *by_status = dynamic_cast<TABLE *>(finances->find_child(FINANCES_PANEL::wages_table_id));
    ASSERT_TRUE(general && income && by_status) << "the layout was loaded";
    EXPECT_NE(text_at(*general, 1, 4), "Unknown") << "the side's ground";
    EXPECT_EQ(text_at(*general, 0, 6), "Training Ground");
    EXPECT_EQ(income->count_data_rows(), 12);
    EXPECT_EQ(text_at(*income, 1, -1), "This Month") << "the layout's period headings";
    EXPECT_EQ(text_at(*income, 4, -1), "Last Season");
    EXPECT_EQ(text_at(*by_status, 0, 8), "Overall (" + std::to_string(players_paid) + ")");
    // Someone else's view of the club: the books hidden.
    finances->fill(side, false, &not_his);
    EXPECT_FALSE(finances->find_child(FINANCES_PANEL::wages_id)->is_shown());
    finances->fill(side, true, &books);
    EXPECT_TRUE(finances->find_child(FINANCES_PANEL::wages_id)->is_shown());

    key_staff->attach(side);
    key_staff->set_info(&staff);
    picture(key_staff, "club_key_staff.png");
    auto *contracted = dynamic_cast<TABLE *>(key_staff->find_child(KEY_STAFF_PANEL::contract_table_id));
    auto *board = dynamic_cast<TABLE *>(key_staff->find_child(KEY_STAFF_PANEL::no_contract_table_id));
    ASSERT_TRUE(contracted && board);
    EXPECT_GT(contracted->count_data_rows() + board->count_data_rows(), 0);
    EXPECT_LE(contracted->count_data_rows() + board->count_data_rows(), staff.staff.get_count());
    // The authored popup's choice reaches the panel.
    auto *views = dynamic_cast<POPUP_BUTTON *>(key_staff->find_child(KEY_STAFF_PANEL::view_popup_id));
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->get_selection(), KEY_STAFF_PANEL::attributes_view);
    views->select_by_id(KEY_STAFF_PANEL::contracts_view, false, true);
    EXPECT_EQ(key_staff->get_view(), KEY_STAFF_PANEL::contracts_view);
    EXPECT_EQ(contracted->get_current_layout()->count_columns(), 5);
    picture(key_staff, "club_key_staff_contracts.png");

    // The side picked by dragging: the goalkeeper's cell onto the defender's.
    squad->set_options(false, true, true);
    SQUAD_PANEL::FILL fill;
    fill.rows = rows.data();
    fill.row_count = int16_t(rows.size());
    fill.selection = selection;
    fill.selection_count = 2;
    const SQUAD_COLUMN chosen[] = {{squad_columns::age, 0}, {squad_columns::wage, 0}, {squad_columns::squad_number, 0}};
    squad->fill_columns(fill, chosen, 3);
    picture(squad, "club_squad.png");
    auto *table = dynamic_cast<TABLE *>(squad->find_child(SQUAD_PANEL::column_view_id));
    ASSERT_NE(table, nullptr);
    auto *keeper = dynamic_cast<PICKED_BUTTON *>(table->get_cell(0, 0));
    auto *defender = dynamic_cast<PICKED_BUTTON *>(table->get_cell(0, 1));
    ASSERT_TRUE(keeper && defender);
    EXPECT_EQ(text_at(*table, 0, 0), "GK");
    const POINT from = centre_in_window(offscreen, *keeper, 1280, 1024);
    const POINT to = centre_in_window(offscreen, *defender, 1280, 1024);
    screen->place(0, rows[0].person);
    screen->place(1, rows[1].person);
    EXPECT_EQ(screen->get_selection_from(), -100);
    host::advance_manual_ticks(1000);
    offscreen.move(from.x, from.y);
    offscreen.press(true);
    offscreen.move(from.x + 6, from.y);
    offscreen.move(to.x, to.y);
    ASSERT_TRUE(write_png(offscreen.temp.path / "club_squad_dragging.png", *offscreen.window));
    offscreen.press(false);
    // The dragged goalkeeper takes the defender's place, and the defender his.
    EXPECT_EQ(screen->get_selection_from(), rows[0].person->get_index());
    EXPECT_EQ(screen->get_selection_to(), rows[1].person->get_index());
    EXPECT_EQ(screen->get_selection_place(), 0);

    offscreen.close();
    unload_all_state_images();
    clear_resources();
}
