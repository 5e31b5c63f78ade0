// A window's screens on SDL's offscreen driver: the pending screen replaces the shown one
// once it has its data, the history is walked by events, keys and the wheel, and the
// program's own keys and actions are handled by the window.
#include "screen_framework/screen_client.h"

#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/os_menu.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_history.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL("Hosting Test") {}
    bool run_step() override { return false; }
};

constexpr uint32_t number_key = 0x6E756D62u; // 'numb'

std::vector<int32_t> abandoned;

// A screen known by its number, which its request and its arguments carry; it shows once
// ready is set.
class HOSTED_SCREEN : public SCREEN
{
public:
    HOSTED_SCREEN(int32_t number, bool ready = true) : SCREEN(12), number(number), ready(ready) {}
    bool ensure_data_requested() override { return ready; }
    void write_arguments(PROPERTY_LIST &arguments) override
    {
        arguments.set_value(number_key, TYPED_VALUE::construct_long(number));
    }
    void write_request(MESSAGE &message) override
    {
        ++requests_written;
        message.write_long(number);
    }
    bool restore_children_state(const TYPED_VALUE &saved) override
    {
        ++restored;
        return SCREEN::restore_children_state(saved);
    }
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == abandoned_type)
            abandoned.push_back(number);
        return SCREEN::handle_event(type, event);
    }

    int32_t number;
    bool ready;
    int32_t requests_written = 0;
    int32_t restored = 0;
};

// Mode 2 builds the numbered screen from its request; an empty request gives number 0.
intptr_t hosting_factory(uint32_t id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *)
{
    if (mode != screen_factory_modes::client || id != 12)
        return 0;
    int32_t number = 0;
    if (message)
        message->read_long(number);
    return reinterpret_cast<intptr_t>(new HOSTED_SCREEN(number));
}

class ScreenHosting : public testing::Test
{
protected:
    ScreenHosting()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str())
    {
        abandoned.clear();
        SCREEN_GEOMETRY settings;
        settings.design_width = 320;
        settings.design_height = 240;
        settings.minimum_width = 320;
        settings.minimum_height = 240;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        SCREEN_SETTINGS::store(settings, hosting_factory);
        manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        manager->setup();
        manager->open_window(new HOSTED_SCREEN(1));
        client = manager->get_client(0)->client;
    }
    ~ScreenHosting() override
    {
        manager.reset();
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
    }

    int32_t shown() const
    {
        auto *screen = dynamic_cast<HOSTED_SCREEN *>(client->get_current());
        return screen ? screen->number : -1;
    }
    // A new screen handed over ready-made, shown at the next step.
    void visit(int32_t number)
    {
        EVENT event(WIDGET::goto_type, 0);
        event.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new HOSTED_SCREEN(number)));
        ASSERT_TRUE(client->go_to(event));
        client->tick();
    }
    bool key(uint32_t code, uint8_t modifiers, uint8_t character = 0)
    {
        EVENT event(0x6B657970u, 0); // 'keyp'
        event.set_value(0x636F6465u, TYPED_VALUE::construct_unsigned_long(code));
        event.set_value(0x6D6F6473u, TYPED_VALUE::construct_unsigned_char(modifiers));
        event.set_value(0x6B657920u, TYPED_VALUE::construct_unsigned_char(character));
        const bool handled = client->handle_event(event.get_type(), event);
        client->tick();
        return handled;
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    TEST_CONTROL control;
    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager;
    SCREEN_CLIENT *client = nullptr;
};

} // namespace

TEST_F(ScreenHosting, WalksTheHistoryByEventsKeysTheWheelAndTheServer)
{
    ASSERT_EQ(shown(), 1);
    visit(2);
    visit(3);
    ASSERT_EQ(shown(), 3);
    SCREEN_HISTORY *history = client->get_history();
    ASSERT_EQ(history->get_count(), 3);
    EXPECT_TRUE(client->get_current()->can_go_back());
    EXPECT_FALSE(client->get_current()->can_go_forward());

    // 'prev' builds the second again; the third stays ahead of it until a new visit.
    ACTION_EVENT previous(0x70726576u); // 'prev'
    EXPECT_TRUE(client->handle_event(previous.get_type(), previous));
    client->tick();
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(history->get_current_index(), 1);
    EXPECT_EQ(history->get_count(), 3);
    visit(4);
    ASSERT_EQ(history->get_count(), 3);
    EXPECT_EQ(history->get(2)->get_arguments().get_value(number_key).get_long(), 4);

    // Shift and F1 is the newest entry, F2 the one before; without Shift nothing.
    EXPECT_TRUE(key(32, 1));
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(key(31, 1));
    EXPECT_EQ(shown(), 4);
    EXPECT_FALSE(key(32, 0));
    EXPECT_EQ(shown(), 4);

    // The wheel with Shift: back for a step down, forward for one up; alone not taken.
    EVENT wheel(0x77686C6Du, 0); // 'whlm'
    wheel.set_value(0x646C7461u, TYPED_VALUE::construct_long(-1));
    wheel.set_value(0x6D6F6473u, TYPED_VALUE::construct_unsigned_char(0));
    EXPECT_FALSE(client->handle_event(wheel.get_type(), wheel));
    wheel.set_value(0x6D6F6473u, TYPED_VALUE::construct_unsigned_char(1));
    EXPECT_TRUE(client->handle_event(wheel.get_type(), wheel));
    client->tick();
    EXPECT_EQ(shown(), 2);
    wheel.set_value(0x646C7461u, TYPED_VALUE::construct_long(1));
    EXPECT_TRUE(client->handle_event(wheel.get_type(), wheel));
    client->tick();
    EXPECT_EQ(shown(), 4);

    // The server's -999 finds the entry of that screen with those arguments.
    MESSAGE reply(0);
    reply.write_unsigned_long(12);
    PROPERTY_LIST(number_key, TYPED_VALUE::construct_long(1)).pack(reply);
    reply.seek(0);
    client->get_current()->receive_server_message(SCREEN_SERVER::code_goto_screen, reply);
    client->tick();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(history->get_current_index(), 0);

    // The history menu lists the entries, newest first, the one shown marked.
    client->tick();
    OS_MENU *menu = client->get_history_menu();
    ASSERT_EQ(menu->count_items(), 3);
    EXPECT_EQ(menu->get_item(0)->get_value(), 31u);
    EXPECT_TRUE(menu->get_item(2)->is_ticked());
    EXPECT_FALSE(menu->get_item(0)->is_ticked());

    // Names of nothing change nothing.
    EVENT nothing(WIDGET::goto_type, 0);
    nothing.set_value(WIDGET::history_index_key, TYPED_VALUE::construct_long(9));
    EXPECT_FALSE(client->go_to(nothing));
    EXPECT_EQ(client->get_pending(), nullptr);
}

TEST_F(ScreenHosting, AReplacedPendingScreenIsAbandonedAndANewWindowTakesItsOwn)
{
    auto *slow = new HOSTED_SCREEN(5, false);
    EVENT first(WIDGET::goto_type, 0);
    first.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(slow));
    ASSERT_TRUE(client->go_to(first));
    client->tick();
    EXPECT_EQ(client->get_pending(), slow);
    EXPECT_EQ(shown(), 1);
    // The screen shown is the program's current one while the next waits.
    EXPECT_EQ(SCREEN::get_current_screen(), client->get_current());

    EVENT by_id(WIDGET::goto_type, 0);
    by_id.set_value(0x73636964u, TYPED_VALUE::construct_unsigned_long(12)); // 'scid'
    ASSERT_TRUE(client->go_to(by_id));
    EXPECT_EQ(abandoned, (std::vector<int32_t>{5}));
    client->tick();
    EXPECT_EQ(shown(), 0);

    // 'neww' opens the screen in a window of its own.
    EVENT elsewhere(WIDGET::goto_type, 0);
    elsewhere.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new HOSTED_SCREEN(6)));
    elsewhere.set_value(0x6E657777u, TYPED_VALUE::construct_bool(true)); // 'neww'
    ASSERT_TRUE(client->go_to(elsewhere));
    ASSERT_EQ(manager->get_client_count(), 2);
    EXPECT_EQ(shown(), 0);
    auto *other = dynamic_cast<HOSTED_SCREEN *>(manager->get_client(1)->client->get_current());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->number, 6);
}

TEST_F(ScreenHosting, EscapeWithAModifierClosesTheWindowAndTheLastOneEndsTheProgram)
{
    // Escape alone is taken and does nothing.
    EXPECT_TRUE(key(1, 0));
    EXPECT_EQ(client->get_status(), SCREEN_CLIENT::running);
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    // A second window closes with Control and Escape; the program goes on.
    manager->open_window(new HOSTED_SCREEN(7));
    SCREEN_CLIENT *second = manager->get_client(1)->client;
    EVENT escape(0x6B657970u, 0);
    escape.set_value(0x636F6465u, TYPED_VALUE::construct_unsigned_long(1));
    escape.set_value(0x6D6F6473u, TYPED_VALUE::construct_unsigned_char(2));
    EXPECT_TRUE(second->handle_event(escape.get_type(), escape));
    EXPECT_EQ(manager->tick(), tick_results::go_on);
    EXPECT_EQ(manager->get_client_count(), 1);
    // The last one with Shift and Escape ends the program rather than leaving it unseen.
    EXPECT_TRUE(key(1, 1));
    EXPECT_EQ(manager->tick(), tick_results::end_program);
}

TEST_F(ScreenHosting, TheCachingMenuNamesWhatItsItemWillDo)
{
    auto *items = new MENU_ITEM_SOURCE(false, 0x71766462u); // 'qvdb'
    items->add_reference();
    MENU_ITEM *item = items->add_item(RAW_STRING("?"), 0x44726C78u); // 'Drlx'
    EVENT opens(0x6D757069u, 0); // 'mupi'
    opens.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x71766462u));
    opens.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
    EXPECT_TRUE(client->handle_event(opens.get_type(), opens));
    const std::string label = text_of(item->get_value(MENU_ITEM::text_key).get_string());
    EXPECT_TRUE(label == "Disable XML Caching" || label == "Enable XML Caching") << label;
    opens.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x6F746872u));
    EXPECT_FALSE(client->handle_event(opens.get_type(), opens));
    items->release();
}

TEST_F(ScreenHosting, ARebuildKeepsTheSerialAndSavesAndRestoresTheStateUnlessAskedNot)
{
    auto *screen = static_cast<HOSTED_SCREEN *>(client->get_current());
    const uint32_t serial = screen->get_screen_serial();
    // Screens made in a row take the next numbers; none is given twice.
    auto *made = new HOSTED_SCREEN(8);
    auto *after = new HOSTED_SCREEN(9);
    EXPECT_EQ(after->get_screen_serial(), made->get_screen_serial() + 1);
    delete made;
    auto *third = new HOSTED_SCREEN(10);
    EXPECT_EQ(third->get_screen_serial(), after->get_screen_serial() + 1);
    delete after;
    delete third;

    // The children's state is restored when a descendant keeps one.
    screen->add_flags(WIDGET_FLAGS::descendant_saves_state);
    screen->get_state()->get_current_state().set_value(
        CONTAINER::children_state_key, TYPED_VALUE::construct_property_list(PROPERTY_LIST()));
    const struct
    {
        bool keep_state;
        int32_t saved;
        int32_t restored;
    } cases[] = {{true, 1, 1}, {false, 0, 0}};
    for (const auto &c : cases) {
        const int32_t written = screen->requests_written;
        const int32_t restored = screen->restored;
        screen->request_rebuild(c.keep_state);
        client->tick();
        EXPECT_EQ(screen->requests_written - written, c.saved) << c.keep_state;
        EXPECT_EQ(screen->restored - restored, c.restored) << c.keep_state;
        EXPECT_EQ(client->get_current(), screen);
        EXPECT_EQ(screen->get_screen_serial(), serial);
        EXPECT_EQ(screen->get_screen_flags() & (SCREEN::rebuild_flag | SCREEN::no_state_flag), 0u);
    }
}
