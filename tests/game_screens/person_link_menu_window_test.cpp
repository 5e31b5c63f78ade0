// A person's link on the club screen of a game in a window: the first right-press on his
// name opens his menu of the manager's actions once the game has answered, at both window
// sizes.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "game/widget_classes.h"
#include "game_screens/team_screen.h"
#include "platform/control.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/embeddable_button.h"
#include "widgets/modal_menu.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The suite fills these once through make_tiny_managed_game and keeps them for all its tests.
// listed_player compares against side to leave that club's own people out.
std::unique_ptr<TINY_WORLD> world;
std::unique_ptr<HEADLESS_GAME> driver;
TEAM *side = nullptr;
bool made = false;

class PersonLinkMenuWindow : public testing::Test
{
protected:
    // The result is stored here and not asserted; SetUp checks it before a test body runs and
    // prints the driver's reason.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }
};

// A player of the world's own, not a generated one (whose menu the game leaves empty), at
// another club's first team, and that team.
PERSON *listed_player(TEAM *&team)
{
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PERSON *person = persons->get_person(i);
        // The cast gives null both for a person without a club team and for one whose club team is
        // not a TEAM, so the next condition drops either.
        auto *at = person && !person->is_virtual() ? dynamic_cast<TEAM *>(person->get_club_team()) : nullptr;
        // Comparing clubs as well as teams also passes over the other teams of side's own club.
        if (at && at != side && !at->is_national() && at->get_club() && at->get_club() != side->get_club() &&
            person->is_player()) {
            // team is written only on a hit, so after a null return the caller's pointer still has
            // its old value.
            team = at;
            return person;
        }
    }
    return nullptr;
}

// The shown link of the person.
EMBEDDABLE_BUTTON *find_person_link(CONTAINER &container, const PERSON *person)
{
    for (int32_t i = 0; i < container.count_children(); ++i) {
        WIDGET *child = container.get_child(i);
        // A hidden child is skipped together with everything inside it, so a link in a hidden
        // container is not found even if the link itself counts as shown.
        if (!child || !child->is_shown())
            continue;
        if (auto *link = dynamic_cast<EMBEDDABLE_BUTTON *>(child);
            link && link->get_object() == person)
            return link;
        // The search goes depth first and the first match ends it. A button for some other object
        // is searched as well if it is a container.
        if (auto *inner = dynamic_cast<CONTAINER *>(child))
            if (EMBEDDABLE_BUTTON *found = find_person_link(*inner, person))
                return found;
    }
    return nullptr;
}

// Pushes one half of a right click. The event's x and y stay zero, so the caller has to move the
// pointer onto the target beforehand.
void right_press(GAME_SCREEN_WINDOW &window, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // A zeroed event belongs to no window; the ID ties the press to the window under test.
    event.button.windowID = host::get_window_id(window.offscreen.window->get_handle());
    event.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&event);
    window.settle(2);
}

} // namespace

TEST_F(PersonLinkMenuWindow, TheFirstRightPressOnAPlayersNameOpensHisActions)
{
    // Each size gets a new window and a new screen, so the second pass tests a first press too,
    // though the world is shared.
    for (const auto &[width, height] : {std::pair<int16_t, int16_t>{800, 600}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width));
        GAME_SCREEN_WINDOW window(true, width, height);
        ASSERT_NE(window.offscreen.window, nullptr);
        TEAM *team = nullptr;
        const PERSON *player = listed_player(team);
        ASSERT_NE(player, nullptr);
        auto *screen = new TEAM_SCREEN(team, nullptr);
        window.first->goto_screen(screen);
        EMBEDDABLE_BUTTON *link = nullptr;
        // The squad may not be listed at once, so the search is repeated after each settle, up to
        // 60 times, and stops at the first hit.
        for (int i = 0; i < 60 && !(link = find_person_link(*screen, player)); ++i)
            window.settle(1);
        ASSERT_NE(link, nullptr) << "the squad lists its players";
        const int32_t layers = screen->count_layers();
        const RECTANGLE box = link->get_rectangle();
        // Two moves end the pointer's path inside the link: a box at left 100 with width 80 gets x
        // 140 and then 141.
        window.offscreen.move(box.left + box.width / 2, box.top + box.height / 2);
        window.offscreen.move(box.left + box.width / 2 + 1, box.top + box.height / 2);
        right_press(window, true);
        right_press(window, false);
        // Waits up to 40 rounds for the game's answer and leaves at the first change in the layer
        // count; the assertion then accepts exactly one added layer.
        for (int i = 0; i < 40 && screen->count_layers() == layers; ++i)
            window.settle(1);
        ASSERT_EQ(screen->count_layers(), layers + 1) << "the menu opened the first time";
        // The sheet on top holds the menu, which lists his actions.
        auto *sheet = dynamic_cast<CONTAINER *>(screen->get_top_layer());
        ASSERT_NE(sheet, nullptr);
        MODAL_MENU *menu = nullptr;
        // Looks at the sheet's direct children only, so a menu nested deeper would not be found.
        for (int32_t i = 0; sheet && !menu && i < sheet->count_children(); ++i)
            menu = dynamic_cast<MODAL_MENU *>(sheet->get_child(i));
        ASSERT_NE(menu, nullptr);
        TYPED_VALUE items;
        ASSERT_TRUE(menu->get_property(MODAL_MENU::items_key, items));
        // The property hands over an untyped pointer and the cast is unchecked, so this relies on
        // items_key holding a MENU_ITEM_SOURCE.
        auto *source = static_cast<MENU_ITEM_SOURCE *>(items.get_pointer());
        ASSERT_NE(source, nullptr);
        EXPECT_GT(source->count_items(), 0);
        screen->invalidate_window();
        window.settle(2);
        // An unset or empty variable sends the picture to the window's temporary folder. The width
        // in the name keeps the 800 and 1024 pictures apart.
        const char *kept = std::getenv("BW4_TEST_PICTURES");
        const std::filesystem::path folder =
            kept && *kept ? std::filesystem::path(kept) : window.offscreen.temp.path;
        EXPECT_TRUE(write_png(folder / ("person_link_menu_" + std::to_string(width) + ".png"),
                              *window.offscreen.window));
    }
}
