// The windows' side of the screen protocol: keys, requests and the routing of replies to
// the screen that asked, with windows on SDL's offscreen driver and a kernel of the test's
// own; connections over loopback.
#include "screen_framework/screen_client_manager.h"
#include "staged_screen.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "kernel/kernel_fixture.h"
#include "platform/os_menu.h"
#include "platform/qv_window.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_settings.h"
#include "widgets/event.h"
#include "widgets/widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kernel_fixture::RECORDER;

namespace {

constexpr uint32_t child_id = 0x6B696420u; // 'kid '

// A screen that logs what the manager hands it, so tests can compare lists. Replies with codes
// such as 4, 2 and 0 end in data, while -1000 and -991 end in messages. The 12 given to the base
// is the screen number that requests carry and that reply() writes back.
class ANSWERED_SCREEN : public STAGED_SCREEN
{
public:
    explicit ANSWERED_SCREEN(bool has_data = true) : STAGED_SCREEN(12), has_data(has_data) {}
    // The answer decides whether a screen is shown at once or waits as the pending one. A test can
    // flip has_data between ticks to let a waiting screen through.
    bool ensure_data_requested() override { return has_data; }
    // Takes exactly one long after the code, so whatever builds a reply for this screen must write
    // one there.
    void read_data(int32_t code, MESSAGE &message) override
    {
        int32_t value = 0;
        message.read_long(value);
        data.push_back({code, value});
    }
    // The code is logged first, then the base still handles the message, because a child's event
    // travels on to the child from there.
    void receive_server_message(int32_t code, MESSAGE &message) override
    {
        messages.push_back(code);
        SCREEN::receive_server_message(code, message);
    }

    bool has_data;
    std::vector<std::pair<int32_t, int32_t>> data;
    std::vector<int32_t> messages;
};

// A child that keeps the value its event's reply carries.
class CHILD : public WIDGET
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(0x6B696477u, widget_category, "CHILD") {}
        PERSISTENT *create() const override { return new CHILD; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Made on the first call and never deleted, so the returned reference stays valid for the
        // rest of the run.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    // An event without a message is left to the ordinary widget handling. With one, the child's id
    // and event type have already been read, so the next long is the child's own value: an event
    // 77 followed by 5 is kept as {77, 5}.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        auto *message = static_cast<MESSAGE *>(event.get_value(SCREEN::message_key).get_pointer());
        if (!message)
            return WIDGET::handle_event(type, event);
        int32_t value = 0;
        message->read_long(value);
        seen.push_back({static_cast<int32_t>(type), value});
        return true;
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
};

// Each test opens windows through a fresh manager and then plays the server, either by feeding
// replies straight into receive_message or by registering a recorder in the kernel. Clients and
// screens are reached through raw pointers that the tests never delete, so they must not be used
// once their window or screen has gone.
class ScreenClientManager : public kernel_fixture::KERNEL_TEST
{
protected:
    void SetUp() override
    {
        KERNEL_TEST::SetUp();
        SCREEN_GEOMETRY settings;
        settings.design_width = 320;
        settings.design_height = 240;
        settings.minimum_width = 320;
        settings.minimum_height = 240;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        // The geometry is stored globally and must be in place before a test opens a window, since
        // open() passes none.
        SCREEN_SETTINGS::store(settings, nullptr);
        manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        build_kernel();
    }
    void TearDown() override
    {
        // The base teardown runs before the manager is released, the reverse of the last two steps
        // in SetUp. The default geometry then replaces this fixture's, so later tests do not
        // inherit it.
        KERNEL_TEST::TearDown();
        manager.reset();
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
    }

    // A new window's record goes to the end of the list, so the last record is the one just
    // opened.
    SCREEN_CLIENT *open(SCREEN *screen)
    {
        manager->open_window(screen);
        return manager->get_client(manager->get_client_count() - 1)->client;
    }
    // The index is a position in the current list, not a lasting name for a window: read the key
    // before clearing or closing anything.
    uint32_t key_of(int32_t index) const { return manager->get_client(index)->client_key; }

    // Writes a reply in the order the manager reads it: window key, screen serial, screen number,
    // code, then one value. It goes directly to the manager, so no tick is needed. The default
    // connection of -1 is that of a window playing the local game.
    void reply(uint32_t key, uint32_t serial, int32_t code, int32_t value, int16_t connection = -1)
    {
        QVOS_MSG message;
        message.write_unsigned_long(key);
        message.write_unsigned_long(serial);
        message.write_unsigned_long(12);
        message.write_long(code);
        message.write_long(value);
        manager->receive_message(message, process_ids::screen_server, connection);
    }

    static void go_to(SCREEN_CLIENT *client, SCREEN *screen)
    {
        EVENT event(WIDGET::goto_type, 0);
        event.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(screen));
        // A failed ASSERT leaves only this helper, not the test that called it, which carries on
        // with the next line.
        ASSERT_TRUE(client->go_to(event));
    }

    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager;
};

using PAIRS = std::vector<std::pair<int32_t, int32_t>>;

} // namespace

TEST_F(ScreenClientManager, EachWindowsRequestsCarryAKeyOfItsOwnToTheServer)
{
    EXPECT_NE(manager->get_history_menu(), nullptr);
    EXPECT_EQ(std::string(manager->get_history_menu()->get_title().get_text()), "Screen History");

    auto *first = new ANSWERED_SCREEN;
    auto *second = new ANSWERED_SCREEN;
    open(first);
    open(second);
    ASSERT_EQ(manager->get_client_count(), 2);
    EXPECT_NE(key_of(0), 0u);
    EXPECT_NE(key_of(1), 0u);
    EXPECT_NE(key_of(0), key_of(1));

    RECORDER server(process_ids::screen_server);
    std::vector<std::vector<uint32_t>> heads;
    // Runs when the kernel delivers a message to the recorder. The four head fields must be read
    // in the order begin_message wrote them, starting from position 0.
    server.on_message = [&](MESSAGE &message, uint8_t, int16_t connection) {
        uint32_t key = 0, serial = 0, screen = 0, code = 0;
        message.seek(0);
        message.read_unsigned_long(key);
        message.read_unsigned_long(serial);
        message.read_unsigned_long(screen);
        message.read_unsigned_long(code);
        // The signed connection is widened to unsigned, so -1 becomes 4294967295 and matches
        // uint32_t(-1) in the expected row. The code -981 is compared in the same way, as
        // 4294966315.
        heads.push_back({key, serial, screen, code, uint32_t(connection)});
    };
    QVOS_MSG request;
    // begin_message writes the head, the caller adds its own values, and send_message passes the
    // whole on. Sending from the second window shows that the key is taken from the window hosting
    // the screen, not from the first in the list.
    ASSERT_TRUE(second->begin_message(request, -981));
    request.write_char(1);
    ASSERT_TRUE(second->send_message(request, process_ids::screen_server));
    kernel->tick();
    EXPECT_EQ(heads, (std::vector<std::vector<uint32_t>>{
                         {key_of(1), second->get_screen_serial(), 12, uint32_t(-981), uint32_t(-1)}}));

    // A screen no window hosts writes no request, and a key no window has sends nothing.
    ANSWERED_SCREEN loose;
    EXPECT_FALSE(loose.begin_message(request, -981));
    QVOS_MSG stray;
    stray.write_unsigned_long(key_of(1) + 100);
    EXPECT_FALSE(manager->send(stray, process_ids::screen_server));

    // A closed window's key is not given again.
    const uint32_t closed = key_of(1);
    // The key was copied beforehand because clear() removes the record it is read from. The next
    // key must be greater, so numbering runs on across a clear, and a late reply to a closed
    // window cannot match a new one.
    manager->clear();
    open(new ANSWERED_SCREEN);
    EXPECT_NE(key_of(0), closed);
    EXPECT_GT(key_of(0), closed);
}

TEST_F(ScreenClientManager, RepliesReachTheScreenThatAskedOrAreDropped)
{
    auto *shown = new ANSWERED_SCREEN;
    auto *child = new CHILD;
    // The id is how a child's event finds its widget; it has to equal the id written into the
    // message below.
    child->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(child_id));
    shown->stage(child);
    SCREEN_CLIENT *client = open(shown);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->get_current(), shown);
    const uint32_t key = key_of(0);

    // Key and serial both match the shown screen, so code 4 goes to its read_data with the value
    // 40.
    reply(key, shown->get_screen_serial(), 4, 40);
    EXPECT_EQ(shown->data, (PAIRS{{4, 40}}));
    // A child's event names the child and the event, then the child's own values.
    QVOS_MSG child_event;
    child_event.write_unsigned_long(key);
    child_event.write_unsigned_long(shown->get_screen_serial());
    child_event.write_unsigned_long(12);
    // Code -1000 marks a child's event. After it come the id that picks the child, 77 as the event
    // type and 5 as the value the child reads.
    child_event.write_long(-1000);
    child_event.write_unsigned_long(child_id);
    child_event.write_long(77);
    child_event.write_long(5);
    manager->receive_message(child_event, process_ids::screen_server, -1);
    EXPECT_EQ(child->seen, (PAIRS{{77, 5}}));

    // The next screen waits for its data; the shown one goes on answering.
    auto *next = new ANSWERED_SCREEN(false);
    go_to(client, next);
    // Data is matched by serial, so it reaches the pending screen although another is still shown.
    // The -991 after it carries serial 0, which belongs to neither screen, and goes to the shown
    // one.
    reply(key, next->get_screen_serial(), 2, 20);
    reply(key, 0, -991, 0);
    EXPECT_EQ(next->data, (PAIRS{{2, 20}}));
    EXPECT_EQ(shown->messages, (std::vector<int32_t>{-1000, -991}));
    EXPECT_TRUE(next->messages.empty());

    // Once it has its data it replaces the shown one: that one's late data is dropped, and
    // a progress step sent with it reaches the new screen.
    next->has_data = true;
    // The tick asks the pending screen again and, now that it has its data, makes it current. The
    // old screen's pointer is not used from here on.
    client->tick();
    ASSERT_EQ(client->get_current(), next);
    // Serials are consecutive, so one less than the new screen's is the serial of the screen it
    // replaced.
    const uint32_t gone = next->get_screen_serial() - 1;
    reply(key, gone, 4, 41);
    reply(key, gone, -991, 0);
    EXPECT_EQ(next->data, (PAIRS{{2, 20}}));
    EXPECT_EQ(next->messages, (std::vector<int32_t>{-991}));

    // A key no window has, and a reply on a connection the window does not talk over.
    reply(key + 50, next->get_screen_serial(), 1, 1);
    // Key and serial are right here, but the window is on connection -1 and the reply names 3, so
    // it is dropped. The same holds for the -997 below.
    reply(key, next->get_screen_serial(), 1, 1, 3);
    reply(key, 0, -997, 0, 3);
    EXPECT_EQ(next->data, (PAIRS{{2, 20}}));
    EXPECT_EQ(next->messages, (std::vector<int32_t>{-991}));
}

TEST_F(ScreenClientManager, AWindowWithOnlyAPendingScreenHearsTheServer)
{
    auto *first = new ANSWERED_SCREEN(false);
    SCREEN_CLIENT *client = open(first);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->get_current(), nullptr);
    ASSERT_EQ(client->get_pending(), first);
    // Serial 999 belongs to no screen. The -991 still arrives, at the pending screen since none is
    // shown, but data with that serial is dropped: of the values 8 and 9, only 8 is kept.
    reply(key_of(0), 999, -991, 0);
    reply(key_of(0), first->get_screen_serial(), 0, 8);
    reply(key_of(0), 999, 0, 9);
    EXPECT_EQ(first->messages, (std::vector<int32_t>{-991}));
    EXPECT_EQ(first->data, (PAIRS{{0, 8}}));
    EXPECT_EQ(SCREEN::get_current_screen(), first);
}

TEST_F(ScreenClientManager, AClosedConnectionReturnsExactlyItsWindowsToTheLocalGame)
{
    // The order of opening fixes the record indices used below: local is 0, kept is 1 and dropped
    // is 2.
    SCREEN_CLIENT *local = open(new ANSWERED_SCREEN);
    SCREEN_CLIENT *kept = open(new ANSWERED_SCREEN);
    SCREEN_CLIENT *dropped = open(new ANSWERED_SCREEN);
    ASSERT_TRUE(local && kept && dropped);

    // Two games to join, one listener each.
    std::vector<int> listeners;
    std::vector<uint16_t> ports;
    for (int i = 0; i < 2; ++i) {
        ports.push_back(loopback::find_free_port());
        listeners.push_back(host::open_stream_listener(loopback::address, ports.back(), 1, 0));
        ASSERT_NE(listeners.back(), host::NO_SOCKET);
    }
    ASSERT_TRUE(kept->connect(RAW_STRING("127.0.0.1"), ports[0], false));
    ASSERT_TRUE(dropped->connect(RAW_STRING("127.0.0.1"), ports[1], false));
    std::vector<int> peers;
    for (int listener : listeners) {
        // Accepting in listener order pairs the sockets with the windows: peers[0] is the far end
        // of kept, peers[1] that of dropped.
        peers.push_back(loopback::accept_waiting(listener));
        ASSERT_NE(peers.back(), host::NO_SOCKET);
    }
    const int16_t kept_connection = manager->get_client(1)->connection;
    ASSERT_NE(kept_connection, -1);
    ASSERT_NE(manager->get_client(2)->connection, -1);
    ASSERT_NE(kept_connection, manager->get_client(2)->connection);
    EXPECT_FALSE(kept->is_on_local_history());
    EXPECT_FALSE(dropped->is_on_local_history());
    // A history of its own for the remote game, besides the local one.
    EXPECT_EQ(kept->get_history_count(), 2);

    // Closing the far end is noticed only as the kernel runs, so the test ticks until the window
    // is back on its local history or the retries run out.
    host::close_socket(peers[1]);
    ASSERT_TRUE(loopback::retry([&] {
        kernel->tick();
        return dropped->is_on_local_history();
    }));
    EXPECT_EQ(manager->get_client(2)->connection, -1);
    EXPECT_FALSE(kept->is_on_local_history());
    EXPECT_EQ(manager->get_client(1)->connection, kept_connection);
    EXPECT_TRUE(local->is_on_local_history());
    EXPECT_EQ(manager->get_client(0)->connection, -1);

    // Leaving by hand closes the window's own connection.
    kept->disconnect();
    // No tick comes between: disconnect() has put the window back on the local game by the time it
    // returns.
    EXPECT_TRUE(kept->is_on_local_history());
    EXPECT_EQ(manager->get_client(1)->connection, -1);
    EXPECT_TRUE(loopback::sees_close(peers[0]));
    // peers[1] is left out because it was closed above.
    for (int socket : {peers[0], listeners[0], listeners[1]})
        host::close_socket(socket);
}

TEST_F(ScreenClientManager, AScreenThatAsksAsItClosesWithItsWindowsEndSendsNothing)
{
    // As the windows go, each screen closes; one that sends its state then finds no
    // window, never a record already gone.
    class ASKING_ON_CLOSE : public ANSWERED_SCREEN
    {
    public:
        // The counter is held by reference because the screens are gone by the time the test reads
        // it.
        explicit ASKING_ON_CLOSE(int &asked) : asked(asked) {}
        bool handle_event(uint32_t type, EVENT &event) override
        {
            QVOS_MSG message;
            // Asks before the base class handles the closing. begin_message must return false
            // here, as it does for a screen without a window, so the counter stays at 0.
            if (type == closed_type && begin_message(message, 1))
                ++asked;
            return ANSWERED_SCREEN::handle_event(type, event);
        }
        int &asked;
    };
    int asked = 0;
    open(new ASKING_ON_CLOSE(asked));
    open(new ASKING_ON_CLOSE(asked));
    // With two windows open, the first screen closes while another window is still listed, and the
    // second closes as the last one goes.
    manager->clear();
    EXPECT_EQ(manager->get_client_count(), 0);
    EXPECT_EQ(asked, 0);
}
