// The join screen in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world. That game's kernel is this machine's discovery: its discovery is
// off, so a search asks nobody, and the games it finds come as answers from a loopback peer
// to a datagram socket the test opens for it. Joining goes over loopback, to listeners and
// a SOCKS5 proxy of the test's own, and to the game program started as a console server on a
// free port, whose jobs list the joined window then shows.
#include "png_writer.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "club_side.h"

#include "database/clubs/team_container.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/job_screen.h"
#include "game_screens/join_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/socks5.h"
#include "platform/host/host.h"
#include "platform/host/host_socket.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "tests/helpers/child_process.h"
#include "tests/kernel/loopback_peer.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;
constexpr uint32_t id_key = 0x69642020u; // 'id  '

std::string property_text(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    return widget && widget->get_property(key, value) ? text_of(value.get_string()) : "(none)";
}

TABLE *table_of(CONTAINER &screen)
{
    for (int32_t i = 0; i < screen.count_children(); ++i)
        if (auto *table = dynamic_cast<TABLE *>(screen.get_child(i)))
            return table;
    return nullptr;
}

// The games a row shows: its name, ping and address, and the place its click names.
struct JOIN_ROW
{
    std::string name;
    std::string ping;
    std::string address;
    int32_t place;
    bool operator==(const JOIN_ROW &) const = default;
};

std::vector<JOIN_ROW> rows_of(CONTAINER &screen)
{
    std::vector<JOIN_ROW> rows;
    const TABLE *table = table_of(screen);
    for (int32_t row = 0; table && row < table->count_data_rows(); ++row) {
        const auto *name = dynamic_cast<const BASIC_BUTTON *>(table->get_cell(0, row));
        const EVENT *click = name ? name->get_click_event() : nullptr;
        EXPECT_EQ(table->get_cell(3, row), nullptr) << "the Type column stays empty";
        rows.push_back({property_text(table->get_cell(0, row), WIDGET::text_key),
                        property_text(table->get_cell(1, row), WIDGET::text_key),
                        property_text(table->get_cell(2, row), WIDGET::text_key),
                        click ? click->get_value(MENU_ITEM::info_1_key).get_long() : -1});
        EXPECT_TRUE(click && click->get_value(ACTION_EVENT::action_key).get_unsigned_long() == 49);
    }
    return rows;
}

// Answers to this machine's discovery, from a loopback peer to a socket opened for it.
class FOUND_GAMES
{
public:
    explicit FOUND_GAMES(GAME_DISCOVERY &discovery) : discovery(discovery)
    {
        for (int tries = 0; tries < 10 && !opened; ++tries) {
            port = loopback::find_free_port(true);
            opened = port != 0 && discovery.open_datagram(port, false);
        }
        peer = host::open_datagram_socket(loopback::address, 0, 0);
    }
    ~FOUND_GAMES()
    {
        if (opened)
            discovery.close_datagram(port);
        host::close_socket(peer);
    }
    FOUND_GAMES(const FOUND_GAMES &) = delete;
    FOUND_GAMES &operator=(const FOUND_GAMES &) = delete;

    // A game answering itself (kind 2, at the peer's address) or named by a server (kind 1).
    void answer(const char *name, uint8_t kind, uint16_t game_port, uint8_t flags, const char *address = "")
    {
        QVOS_MSG message;
        message.write_bytes(GAME_DISCOVERY::signature, GAME_DISCOVERY::signature_length);
        RAW_STRING("Benchwright 4").pack(message);
        message.write_char(GAME_DISCOVERY::type_answer);
        message.write_char(kind);
        RAW_STRING(name).pack(message);
        message.write_unsigned_short(game_port);
        message.write_char(flags);
        if (kind == NETWORK_GAME::kind_server)
            RAW_STRING(address).pack(message);
        message.write_header(0, 0);
        ASSERT_TRUE(host::send_datagram_to(peer, message.get_header(),
                                           QVOS_MSG::kernel_header_length + message.get_length(), loopback::address,
                                           port));
    }

    GAME_DISCOVERY &discovery;
    uint16_t port = 0;
    bool opened = false;
    int peer = host::NO_SOCKET;
};

// A SOCKS5 proxy for one connection: it grants the greeting without a login and a CONNECT
// to an IPv4 address, keeping what the CONNECT asked for. With a port to relay to, it then
// carries the bytes both ways between its client and that port on loopback; without, it
// holds the connection. Either until a side closes or the proxy goes.
class SOCKS_PROXY
{
public:
    explicit SOCKS_PROXY(uint16_t relay_port = 0)
        : listener(host::open_stream_listener(loopback::address, 0, 4, 0)), port(host::get_local_port(listener)),
          relay_port(relay_port)
    {
        thread = std::thread([this] { serve(); });
    }
    ~SOCKS_PROXY()
    {
        stopping = true;
        thread.join();
        host::close_socket(listener);
    }
    SOCKS_PROXY(const SOCKS_PROXY &) = delete;
    SOCKS_PROXY &operator=(const SOCKS_PROXY &) = delete;

    BYTES get_request() const
    {
        std::lock_guard<std::mutex> lock(guard);
        return request;
    }

    int listener;
    uint16_t port;

private:
    void serve()
    {
        int client = host::NO_SOCKET;
        while (!stopping && client == host::NO_SOCKET)
            client = loopback::accept_waiting(listener, 50);
        if (client == host::NO_SOCKET)
            return;
        const uint8_t method[2] = {5, 0};
        const uint8_t granted[10] = {5, 0, 0, 1, 0, 0, 0, 0, 0, 0};
        if (loopback::read_bytes(client, 3) == BYTES{5, 1, 0} && loopback::write_all(client, method, 2)) {
            const BYTES asked = loopback::read_bytes(client, 10);
            {
                std::lock_guard<std::mutex> lock(guard);
                request = asked;
            }
            const int target =
                relay_port ? host::open_stream_connection(loopback::address, relay_port, 0) : host::NO_SOCKET;
            if (asked.size() == 10 && (!relay_port || target != host::NO_SOCKET) &&
                loopback::write_all(client, granted, 10))
                relay(client, target);
            if (target != host::NO_SOCKET)
                host::close_socket(target);
        }
        host::close_socket(client);
    }
    void relay(int client, int target)
    {
        uint8_t buffer[4096];
        while (!stopping) {
            std::vector<int> readers{client};
            if (target != host::NO_SOCKET)
                readers.push_back(target);
            if (!host::wait_for_any(readers, {}, 50))
                continue;
            for (size_t i = 0; i < readers.size(); ++i) {
                const int32_t received = host::receive_bytes(readers[i], buffer, sizeof(buffer));
                if (received == 0 || received == host::SOCKET_FAILED)
                    return;
                const int to = readers.size() > 1 ? readers[1 - i] : host::NO_SOCKET;
                if (received > 0 && to != host::NO_SOCKET && !loopback::write_all(to, buffer, received))
                    return;
            }
        }
    }

    uint16_t relay_port;
    std::atomic<bool> stopping{false};
    mutable std::mutex guard;
    BYTES request;
    std::thread thread;
};

// The CONNECT a client of the proxy sends for 127.0.0.1 and the port.
BYTES connect_request(uint16_t port)
{
    return {5, 1, 0, 1, 127, 0, 0, 1, static_cast<uint8_t>(port >> 8), static_cast<uint8_t>(port)};
}

ACTION_EVENT sub_option_event(uint32_t option)
{
    ACTION_EVENT event(GLOBAL_SCREEN::sub_option_action);
    event.set_value(id_key, TYPED_VALUE::construct_unsigned_long(option));
    return event;
}

ACTION_EVENT click_on(int32_t place)
{
    ACTION_EVENT event(JOIN_SCREEN::join_listed_action);
    event.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_unsigned_short(static_cast<uint16_t>(place)));
    return event;
}

class JoinScreen : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        clear_captured_reports();
    }
    void TearDown() override { NETWORK::set_proxy(RAW_STRING(), 0, RAW_STRING(), RAW_STRING()); }

    // The join screen as the game opens it once the client's world is loaded.
    static JOIN_SCREEN *open_join_screen(GAME_SCREEN_WINDOW &game_window)
    {
        game_window.settle(2);
        GLOBAL_SCREEN::show_join();
        game_window.settle(4);
        return dynamic_cast<JOIN_SCREEN *>(SCREEN::get_current_screen());
    }

    // Lets the discovery take the answers sent until it holds the count, and the screen
    // rebuild at its next idle step.
    static bool heard(GAME_SCREEN_WINDOW &game_window, int32_t count)
    {
        const bool all = loopback::retry([&] {
            game_window.settle(1);
            return game_window.kernel->get_found_game_count() == count;
        });
        game_window.settle(2);
        return all;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> JoinScreen::world;
std::unique_ptr<HEADLESS_GAME> JoinScreen::driver;
bool JoinScreen::made = false;
TEAM *JoinScreen::side = nullptr;

class NetJoinScreen : public JoinScreen
{
};

} // namespace

namespace {

BASIC_BUTTON *button_named(CONTAINER &screen, const char *text)
{
    for (int32_t i = 0; i < screen.count_children(); ++i) {
        auto *box = dynamic_cast<CONTAINER *>(screen.get_child(i));
        for (int32_t j = 0; box && j < box->count_children(); ++j)
            if (auto *button = dynamic_cast<BASIC_BUTTON *>(box->get_child(j));
                button && property_text(button, WIDGET::text_key) == text)
                return button;
    }
    return nullptr;
}

// A click on the button, as its press raises it.
void press(BASIC_BUTTON &button)
{
    ASSERT_NE(button.get_click_event(), nullptr);
    EVENT clicked(*button.get_click_event());
    button.route_event_to_target(clicked);
}

EDIT_BOX_DIALOG *open_dialog(SCREEN &screen)
{
    auto *layer = dynamic_cast<CONTAINER *>(screen.get_top_layer());
    for (int32_t i = 0; layer && i < layer->count_children(); ++i)
        if (auto *dialog = dynamic_cast<EDIT_BOX_DIALOG *>(layer->get_child(i)))
            return dialog;
    return nullptr;
}

// "Join Other", the address typed into its dialog and OK.
void join_typed(JOIN_SCREEN &screen, const char *address)
{
    BASIC_BUTTON *join_other = button_named(screen, "Join Other");
    ASSERT_NE(join_other, nullptr);
    press(*join_other);
    EDIT_BOX_DIALOG *dialog = open_dialog(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(property_text(dialog, TITLED_BOX::title_key), "Join Network Game");
    EXPECT_EQ(property_text(dialog->find_child(DIALOG::text_id), WIDGET::text_key), "Enter the IP address of the server");
    ASSERT_EQ(dialog->get_ok_action(), JOIN_SCREEN::join_other_action);
    dialog->set_property(EDIT_BOX_DIALOG::entry_key, TYPED_VALUE::construct_string(RAW_STRING(address)));
    ACTION_EVENT ok(JOIN_SCREEN::join_other_action);
    dialog->handle_action(JOIN_SCREEN::join_other_action, ok);
}

} // namespace

TEST_F(JoinScreen, ListsTheGamesOfTheChosenKindInTheOrderTheyWereHeard)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768, true);
    ASSERT_NE(game_window.kernel, nullptr);
    FOUND_GAMES found(*game_window.kernel);
    ASSERT_TRUE(found.opened);
    JOIN_SCREEN *screen = open_join_screen(game_window);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->get_current_sub_option(), JOIN_SCREEN::local_games);
    TYPED_VALUE title;
    ASSERT_TRUE(SCREEN::get_current_screen_property(SCREEN::title_key, title));
    EXPECT_EQ(text_of(title.get_string()), "Join Network Game");
    SUB_OPTION_BLOCK block;
    EXPECT_TRUE(screen->get_sub_options(block));
    ASSERT_EQ(block.count, 2);
    EXPECT_EQ(text_of(block.entries[0].get_value(MENU_ITEM::text_key).get_string()), "LAN");
    EXPECT_EQ(block.entries[0].get_value(id_key).get_unsigned_long(), JOIN_SCREEN::local_games);
    EXPECT_EQ(text_of(block.entries[1].get_value(MENU_ITEM::text_key).get_string()), "Internet");
    EXPECT_EQ(block.entries[1].get_value(id_key).get_unsigned_long(), JOIN_SCREEN::internet_games);
    ASSERT_NE(table_of(*screen), nullptr);
    EXPECT_TRUE(rows_of(*screen).empty()) << "the headings only";

    // Of three games only the second is of the local network: its one row carries the
    // second's place.
    const auto answer_three = [&] {
        found.answer("Listed First", NETWORK_GAME::kind_server, 7001, 0, "127.0.0.2");
        found.answer("Local Game", NETWORK_GAME::kind_local, 7002, NETWORK_GAME::flag_answers);
        found.answer("Listed Second", NETWORK_GAME::kind_server, 7003, NETWORK_GAME::flag_answers, "127.0.0.3");
    };
    answer_three();
    ASSERT_TRUE(heard(game_window, 3));
    ASSERT_EQ(screen->get_game_count(), 3);
    const std::string answered = std::to_string(screen->get_game(1)->round_trip);
    const struct
    {
        uint32_t option;
        std::vector<JOIN_ROW> rows;
    } cases[] = {
        {JOIN_SCREEN::local_games, {{"Local Game", answered, "127.0.0.1", 1}}},
        {JOIN_SCREEN::internet_games,
         {{"Listed First", "Unavailible", "127.0.0.2", 0}, {"Listed Second", answered, "127.0.0.3", 2}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        if (c.option != screen->get_current_sub_option()) {
            // Another sub-option searches afresh: the table empties before the answers come.
            ACTION_EVENT chosen = sub_option_event(c.option);
            EXPECT_TRUE(screen->handle_action(GLOBAL_SCREEN::sub_option_action, chosen));
            EXPECT_EQ(screen->get_current_sub_option(), c.option);
            game_window.settle(2);
            EXPECT_TRUE(rows_of(*screen).empty());
            answer_three();
            ASSERT_TRUE(heard(game_window, 3));
        }
        EXPECT_EQ(rows_of(*screen), c.rows);
    }
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "join_screen.png", *game_window.offscreen.window));

    // A click naming no place of the copy joins nothing.
    const int32_t reports = static_cast<int32_t>(get_captured_reports().size());
    for (const int32_t place : {3, 200}) {
        ACTION_EVENT beyond = click_on(place);
        EXPECT_TRUE(screen->handle_action(JOIN_SCREEN::join_listed_action, beyond));
    }
    game_window.settle(2);
    EXPECT_EQ(SCREEN::get_current_screen(), screen);
    EXPECT_EQ(static_cast<int32_t>(get_captured_reports().size()), reports);

    // "Refresh" empties the table at the next idle step, before any game answers again.
    BASIC_BUTTON *refresh = button_named(*screen, "Refresh");
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(property_text(refresh, WIDGET::hint_key), "Searches network for running games");
    press(*refresh);
    game_window.settle(2);
    EXPECT_TRUE(rows_of(*screen).empty());
    EXPECT_EQ(screen->get_game_count(), 0);

    // The history keeps the sub-option.
    QVOS_MSG saved;
    screen->write_request(saved);
    saved.seek(0);
    JOIN_SCREEN again(saved);
    EXPECT_EQ(again.get_current_sub_option(), JOIN_SCREEN::internet_games);
}

TEST_F(NetJoinScreen, JoinsEachGameOnItsPortDirectlyOrThroughTheProxy)
{
    enum : uint8_t
    {
        typed = 0,
        lan = NETWORK_GAME::kind_local,
        internet = NETWORK_GAME::kind_server,
    };
    const struct
    {
        const char *what;
        uint8_t kind;
        bool proxy;
        bool listening;
        bool dropped;
        bool joined;
        // The port the proxy is asked for; 0 when it is not used.
        uint16_t proxied_port;
    } cases[] = {
        {"a game of the local network goes directly despite a proxy", lan, true, true, false, true, 0},
        {"an internet game goes through the proxy on its own port", internet, true, false, false, true, 7101},
        {"a typed address goes through the proxy on 9092", typed, true, false, false, true, JOIN_SCREEN::game_port},
        {"a game dropped since still joins its copy's address", lan, false, true, true, true, 0},
        {"a refused connection keeps the list", lan, false, false, false, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clear_captured_reports();
        GAME_SCREEN_WINDOW game_window(true, 1024, 768, true);
        FOUND_GAMES found(*game_window.kernel);
        ASSERT_TRUE(found.opened);
        std::unique_ptr<SOCKS_PROXY> proxy;
        if (c.proxy) {
            proxy = std::make_unique<SOCKS_PROXY>();
            NETWORK::set_proxy(RAW_STRING("127.0.0.1"), proxy->port, RAW_STRING(), RAW_STRING());
        } else {
            NETWORK::set_proxy(RAW_STRING(), 0, RAW_STRING(), RAW_STRING());
        }
        const int listener = c.listening ? host::open_stream_listener(loopback::address, 0, 4, 0) : host::NO_SOCKET;
        const uint16_t game_port = c.listening             ? host::get_local_port(listener)
                                   : c.kind == internet ? uint16_t(7101)
                                                          : loopback::find_free_port();
        JOIN_SCREEN *screen = open_join_screen(game_window);
        ASSERT_NE(screen, nullptr);
        if (c.kind == internet) {
            ACTION_EVENT chosen = sub_option_event(JOIN_SCREEN::internet_games);
            screen->handle_action(GLOBAL_SCREEN::sub_option_action, chosen);
            game_window.settle(2);
        }
        if (c.kind != typed) {
            found.answer("Game", c.kind, game_port, NETWORK_GAME::flag_answers, "127.0.0.1");
            ASSERT_TRUE(heard(game_window, 1));
            ASSERT_EQ(rows_of(*screen).size(), 1u);
        }
        if (c.dropped) {
            // Silent past the limit, the game leaves the discovery's list; the click comes
            // before the next idle step rebuilds the table.
            host::advance_manual_ticks(GAME_DISCOVERY::silence_limit + 1);
            game_window.kernel->tick();
            ASSERT_EQ(game_window.kernel->get_found_game_count(), 0);
        }
        if (c.kind == typed) {
            join_typed(*screen, "127.0.0.1");
        } else {
            ACTION_EVENT click = click_on(0);
            EXPECT_TRUE(screen->handle_action(JOIN_SCREEN::join_listed_action, click));
        }
        game_window.settle(4);

        if (c.joined) {
            EXPECT_NE(dynamic_cast<GAME_STATUS_SCREEN *>(SCREEN::get_current_screen()), nullptr);
            EXPECT_TRUE(get_captured_reports().empty());
        } else {
            EXPECT_EQ(SCREEN::get_current_screen(), screen);
            ASSERT_EQ(get_captured_reports().size(), 1u);
            EXPECT_EQ(get_captured_reports()[0].caption, "Error");
            EXPECT_EQ(get_captured_reports()[0].body, "Unable to connect to server");
            EXPECT_EQ(screen->get_game_count(), 1);
            EXPECT_EQ(rows_of(*screen).size(), 1u);
        }
        if (proxy) {
            EXPECT_EQ(proxy->get_request(), c.proxied_port ? connect_request(c.proxied_port) : BYTES());
        }
        if (listener != host::NO_SOCKET) {
            const int accepted = loopback::accept_waiting(listener);
            EXPECT_NE(accepted, host::NO_SOCKET) << "the game's own port was reached directly";
            host::close_socket(accepted);
            host::close_socket(listener);
        }
    }
}

TEST_F(NetJoinScreen, ATypedAddressIsJoinedOnThePortGamesListenOn)
{
    // Hosts and joiners share the port setting: a game hosted on the port it names is
    // joined there by its address.
    NETWORK::set_proxy(RAW_STRING(), 0, RAW_STRING(), RAW_STRING());
    const int listener = host::open_stream_listener(loopback::address, 0, 4, 0);
    ASSERT_NE(listener, host::NO_SOCKET);
    SCOPED_VARIABLE server_port("BW4_SERVER_PORT", std::to_string(host::get_local_port(listener)));
    GAME_SCREEN_WINDOW game_window(true, 1024, 768, true);
    JOIN_SCREEN *screen = open_join_screen(game_window);
    ASSERT_NE(screen, nullptr);
    join_typed(*screen, "127.0.0.1");
    game_window.settle(4);
    EXPECT_NE(dynamic_cast<GAME_STATUS_SCREEN *>(SCREEN::get_current_screen()), nullptr);
    EXPECT_TRUE(get_captured_reports().empty());
    const int accepted = loopback::accept_waiting(listener);
    EXPECT_NE(accepted, host::NO_SOCKET);
    host::close_socket(accepted);
    host::close_socket(listener);
}

namespace {

// The game program as a console server of the game saved in the program folder, on the
// port, with homes of its own and the test association's rules; stopped by its process id
// when the object goes.
class CONSOLE_SERVER
{
public:
    CONSOLE_SERVER(const std::filesystem::path &program, uint16_t port) : port(port)
    {
        std::error_code failed;
        std::filesystem::copy_file(BW4_OPEN_RULES_LIBRARY, program / (std::string(world_ids::test_nation_code) + ".DLL"),
                                   std::filesystem::copy_options::overwrite_existing, failed);
        if (failed)
            return;
        std::filesystem::create_directories(homes.path / "config");
        std::filesystem::create_directories(homes.path / "run");
        SCOPED_VARIABLE server_port("BW4_SERVER_PORT", std::to_string(port));
        SCOPED_VARIABLE discovery("BW4_DISCOVERY_PORT", std::to_string(GAME_DISCOVERY::no_discovery_port));
        SCOPED_VARIABLE config("XDG_CONFIG_HOME", (homes.path / "config").string());
        SCOPED_VARIABLE runtime("XDG_RUNTIME_DIR", (homes.path / "run").string());
        SCOPED_VARIABLE cache("XDG_CACHE_HOME", (homes.path / "run").string());
        pid = child_process::start_logged(BW4_GAME_PROGRAM, {"bw4", "-console_server", "-rule_libraries"}, log_path());
    }
    ~CONSOLE_SERVER()
    {
        if (pid > 0)
            child_process::stop(pid);
    }
    CONSOLE_SERVER(const CONSOLE_SERVER &) = delete;
    CONSOLE_SERVER &operator=(const CONSOLE_SERVER &) = delete;

    std::filesystem::path log_path() const { return homes.path / "server.log"; }
    std::string log() const { return child_process::read_all(log_path()); }
    bool running() const { return pid > 0 && child_process::still_running(pid); }

    TEMP_FOLDER homes;
    uint16_t port;
    int pid = -1;
};

// Steps the window until the condition holds, for a few seconds at most.
template <class CONDITION> bool settle_until(GAME_SCREEN_WINDOW &game_window, int32_t seconds, CONDITION condition)
{
    return child_process::within_seconds(seconds, [&] {
        game_window.settle(1);
        return condition();
    });
}

} // namespace

TEST_F(NetJoinScreen, JoiningAConsoleServerByAddressOpensItsGameStatus)
{
    ASSERT_TRUE(driver->save("server_game")) << driver->get_failure();
    CONSOLE_SERVER server(world->program, loopback::find_free_port());
    ASSERT_GT(server.pid, 0);

    // The typed address reaches the server through a proxy that carries the connection to
    // the server's port. The server listens again once its game is loaded; until then a
    // window that joins may be refused, dropped or left unanswered, and joins again.
    std::unique_ptr<GAME_SCREEN_WINDOW> game_window;
    std::unique_ptr<SOCKS_PROXY> proxy;
    GAME_STATUS_SCREEN *status = nullptr;
    child_process::within_seconds(90, [&] {
        if (!server.running())
            return true;
        game_window.reset();
        proxy = std::make_unique<SOCKS_PROXY>(server.port);
        NETWORK::set_proxy(RAW_STRING("127.0.0.1"), proxy->port, RAW_STRING(), RAW_STRING());
        game_window = std::make_unique<GAME_SCREEN_WINDOW>(true, 1024, 768, true);
        JOIN_SCREEN *screen = open_join_screen(*game_window);
        if (!screen)
            return false;
        join_typed(*screen, "127.0.0.1");
        if (settle_until(*game_window, 5, [&] {
                // The status of the loaded game, which has the manager.
                status = dynamic_cast<GAME_STATUS_SCREEN *>(SCREEN::get_current_screen());
                return status && status->has_received() && !status->get_managers().empty();
            }))
            return true;
        status = nullptr;
        return false;
    });
    ASSERT_NE(status, nullptr) << server.log();
    EXPECT_EQ(proxy->get_request(), connect_request(JOIN_SCREEN::game_port));
    game_window->settle(4);
    EXPECT_TRUE(write_png(game_window->offscreen.temp.path / "join_game_status.png", *game_window->offscreen.window));

    // The joined window's job list is the server's answer. In this world the test rules
    // give the game's running competition no rule group, so the server's list of its leagues'
    // nations, and with it the list of jobs, is empty.
    status->goto_screen(new JOB_SCREEN);
    JOB_SCREEN *jobs = nullptr;
    EXPECT_TRUE(settle_until(*game_window, 20, [&] {
        jobs = dynamic_cast<JOB_SCREEN *>(SCREEN::get_current_screen());
        return jobs && jobs->has_received();
    })) << server.log();
    EXPECT_TRUE(server.running()) << server.log();
}
