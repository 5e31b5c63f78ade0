// The hall of fame in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world: the list comes from the game's own hall of fame through the
// screen server, eight entries of the test's own at its top above the built-in ones. The
// view menu narrows the table to a nation (keeping each entry's place in the whole list),
// the layout's club action to a club; "All" shows everything again. A reply that breaks
// off, or counts outside the list's limit, and a request of another code are tested
// without a window.
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "club_side.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/hall_of_fame_screen.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using fame = HALL_OF_FAME_SCREEN;

// The test's entries, best first, all above the built-in list.
struct OWN_ENTRY
{
    const char *name;
    const char *club;
    const char *nation;
};
constexpr OWN_ENTRY own_entries[] = {
    {"Ann Lee", "Brackwater Harriers", "Norland"},  {"Bo Kerr", "Eastfold Town", "Norland"},
    {"Cy Moss", "Eastfold Town", "Vestria"},        {"Di Hart", "Brackwater Harriers", "Norland"},
    {"Ed Pike", "Lowmere Vale", "Great Vestria"},   {"Fay Orr", "Lowmere Vale", "Norland"},
    {"Gus Tam", "Brackwater Harriers", "Vestria"},  {"Hal Wye", "Eastfold Town", "Norland"},
};

class WATCHED_SCREEN : public HALL_OF_FAME_SCREEN
{
public:
    void read_data(int32_t code, MESSAGE &message) override
    {
        replies.push_back(code);
        HALL_OF_FAME_SCREEN::read_data(code, message);
    }
    std::vector<int32_t> replies;
};

std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

std::vector<std::string> column(const TABLE &table, int32_t index)
{
    std::vector<std::string> texts;
    for (int32_t row = 0; row < table.count_data_rows(); ++row)
        texts.push_back(cell_text(table, index, row));
    return texts;
}

// The nations' sub-menu of the view button.
MENU_ITEM_SOURCE *nations_of(POPUP_BUTTON &button, MENU_ITEM_REF &source)
{
    button.get_menu_source(source);
    return source ? dynamic_cast<MENU_ITEM_SOURCE *>(source->find_item_by_id(fame::nations_menu_id, false))
                  : nullptr;
}

std::vector<std::string> ticked_nations(MENU_ITEM_SOURCE &nations)
{
    std::vector<std::string> ticked;
    for (int32_t i = 0; i < nations.count_items(); ++i)
        if (const MENU_ITEM *item = nations.get_item(i); item && item->get_value(MENU_ITEM::tick_key).get_long() == 1)
            ticked.push_back(text_of(item->get_text()));
    return ticked;
}

int32_t tick_of(const MENU_ITEM *item)
{
    return item ? item->get_value(MENU_ITEM::tick_key).get_long() : -1;
}

std::string panel_title(CONTAINER &screen)
{
    TYPED_VALUE value;
    WIDGET *panel = screen.find_child(fame::panel_id);
    return panel && panel->get_property(TITLED_BOX::title_key, value) ? text_of(value.get_string()) : "(none)";
}

class HallOfFameScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side);
        HALL_OF_FAME_MANAGER *hall = made ? HALL_OF_FAME_MANAGER::get() : nullptr;
        made = hall != nullptr;
        int32_t score = 9000000;
        for (const OWN_ENTRY &entry : own_entries)
            if (hall)
                hall->add_entry(RAW_STRING(entry.name), RAW_STRING(entry.club), RAW_STRING(entry.nation), score -= 1000);
        if (hall)
            hall->sort_and_limit();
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

std::unique_ptr<TINY_WORLD> HallOfFameScreen::world;
std::unique_ptr<HEADLESS_GAME> HallOfFameScreen::driver;
bool HallOfFameScreen::made = false;
TEAM *HallOfFameScreen::side = nullptr;

} // namespace

TEST_F(HallOfFameScreen, TheListIsNarrowedToANationOrAClubKeepingEachPlace)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    const auto settle = [&] { game_window.settle(4); };
    auto *screen = new WATCHED_SCREEN;
    game_window.first->goto_screen(screen);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->has_received());
    EXPECT_EQ(screen->replies, std::vector<int32_t>{fame::list_reply});
    const HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
    ASSERT_EQ(screen->get_entries().get_count(), hall->get_count());

    auto *table = dynamic_cast<TABLE *>(screen->find_child(fame::table_id));
    auto *button = dynamic_cast<POPUP_BUTTON *>(screen->find_child(fame::menu_id));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(button, nullptr);
    // Everything, in the list's order, each row with its place and score.
    ASSERT_EQ(table->count_data_rows(), hall->get_count());
    EXPECT_EQ(cell_text(*table, 0, 0), "1st");
    EXPECT_EQ(cell_text(*table, 1, 0), "Ann Lee");
    EXPECT_EQ(cell_text(*table, 2, 0), "Brackwater Harriers");
    EXPECT_EQ(cell_text(*table, 3, 0), "Norland");
    EXPECT_EQ(cell_text(*table, 4, 0), "8999000");
    EXPECT_EQ(cell_text(*table, 0, 2), "3rd");
    EXPECT_EQ(cell_text(*table, 0, 10), "11th");

    // One item a nation, sorted; "All" ticked.
    MENU_ITEM_REF source;
    MENU_ITEM_SOURCE *nations = nations_of(*button, source);
    ASSERT_NE(nations, nullptr);
    std::vector<std::string> offered;
    for (int32_t i = 0; i < nations->count_items(); ++i)
        offered.push_back(text_of(nations->get_item(i)->get_text()));
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Norland"), 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "England"), 1);
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    EXPECT_EQ(offered.size(), 19u) << "the sixteen built-in nations and the test's three";
    EXPECT_EQ(tick_of(source->find_item_by_id(fame::all_view, false)), 1);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "hall_of_fame.png", *game_window.offscreen.window));

    // The nation chosen in the menu: its entries and those of a nation named around it, at
    // their places in the whole list; only its own item ticked.
    MENU_ITEM *vestria = nullptr;
    for (int32_t i = 0; i < nations->count_items(); ++i)
        if (text_of(nations->get_item(i)->get_text()) == "Vestria")
            vestria = nations->get_item(i);
    ASSERT_NE(vestria, nullptr);
    vestria->choose(*nations);
    button->select_item(vestria, false);
    settle();
    EXPECT_EQ(screen->get_view(), fame::nation_view);
    EXPECT_EQ(text_of(screen->get_selection()), "Vestria");
    EXPECT_EQ(column(*table, 0), (std::vector<std::string>{"3rd", "5th", "7th"}));
    EXPECT_EQ(column(*table, 3), (std::vector<std::string>{"Vestria", "Great Vestria", "Vestria"}));
    EXPECT_EQ(ticked_nations(*nations), std::vector<std::string>{"Vestria"});
    EXPECT_EQ(tick_of(source->find_item_by_id(fame::all_view, false)), 0);
    EXPECT_EQ(panel_title(*screen), "Vestria");
    EXPECT_EQ(screen->replies.size(), 1u) << "a view works on the list held";
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "hall_of_fame_nation.png", *game_window.offscreen.window));

    // The history keeps the view and rebuilds the menu's ticks from it.
    QVOS_MSG saved;
    screen->write_request(saved);
    saved.seek(0);
    auto *again = reinterpret_cast<HALL_OF_FAME_SCREEN *>(create_screen(fame::screen_id, 2, &saved, nullptr));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_view(), fame::nation_view);
    EXPECT_EQ(text_of(again->get_selection()), "Vestria");
    delete again;

    // A club, as the layout's action names it, case ignored.
    ACTION_EVENT club(fame::view_action);
    club.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(fame::club_view));
    club.set_value(WIDGET::text_key, TYPED_VALUE::construct_text("brackwater"));
    EXPECT_TRUE(screen->handle_action(fame::view_action, club));
    EXPECT_EQ(column(*table, 0), (std::vector<std::string>{"1st", "4th", "7th"}));
    EXPECT_EQ(tick_of(source->find_item_by_id(fame::all_view, false)), 0);

    // "All" again: every entry, no nation ticked.
    MENU_ITEM *all = source->find_item_by_id(fame::all_view, false);
    all->choose(*source.get());
    button->select_item(all, false);
    settle();
    EXPECT_EQ(screen->get_view(), fame::all_view);
    EXPECT_TRUE(screen->get_selection().is_empty());
    EXPECT_EQ(table->count_data_rows(), hall->get_count());
    EXPECT_EQ(cell_text(*table, 0, 1), "2nd");
    EXPECT_TRUE(ticked_nations(*nations).empty());
    EXPECT_EQ(panel_title(*screen), "All");

    // The global action opens the screen.
    EXPECT_TRUE(screen->handle_action(0x46414D45u, club)); // 'FAME'
    settle();
    EXPECT_NE(dynamic_cast<HALL_OF_FAME_SCREEN *>(SCREEN::get_current_screen()), nullptr);
    EXPECT_NE(SCREEN::get_current_screen(), screen);
}

TEST_F(HallOfFameScreen, OnlyAWholeListWithinTheLimitIsRead)
{
    const HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
    const auto reply_of = [&](int32_t count, int32_t entries) {
        auto message = std::make_unique<QVOS_MSG>();
        message->write_long(count);
        for (int32_t i = 0; i < entries; ++i)
            hall->get_entry(i)->pack(*message);
        message->seek(0);
        return message;
    };
    struct CASE
    {
        int32_t count;
        int32_t written;
        bool received;
        int32_t read;
    };
    const CASE cases[] = {
        {3, 3, true, 3},        // whole
        {3, 2, false, 2},       // broken off: what was read stays, the screen is not shown
        {-1, 2, true, 0},       // below the limit
        {501, 2, true, 0},      // above it
        {500, 2, false, 2},     // at it, broken off
    };
    for (const CASE &test : cases) {
        HALL_OF_FAME_SCREEN screen;
        std::unique_ptr<QVOS_MSG> reply = reply_of(test.count, test.written);
        screen.read_data(fame::list_reply, *reply);
        EXPECT_EQ(screen.has_received(), test.received) << test.count << " " << test.written;
        EXPECT_EQ(screen.get_entries().get_count(), test.read) << test.count << " " << test.written;
    }

    // Only the list request is answered.
    SELECT_SCREEN_INFO request;
    request.screen_id = fame::screen_id;
    QVOS_MSG body;
    for (const int32_t code : {0, 2, 3}) {
        request.request_code = code;
        EXPECT_FALSE(HALL_OF_FAME_SCREEN::server_receive(body, request)) << code;
    }
}
