/*
 * Drives a real game object through its client windows and checks both the state it keeps and the
 * replies it sends. Windows are keyed by client and window identifier, with client -1 for the
 * local one and connected peers using the slot that connect_peer returns. Each fixture test starts
 * the game, sets up windows or humans, calls the operation under test and then reads the replies
 * with take_replies. Adding a window sends replies of its own, so tests that count exact replies
 * take and drop those first. The last tests close sockets to see when windows of a lost link go.
 */
#include "game/client_window.h"

#include "database/persons/human_non_player.h"
#include "database/persons/person_name.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game_fixture.h"
#include "managers/client_records/client_human.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

using game_fixture::window_key;

namespace {

// The registry belongs to the fixture, and GoogleTest builds a new fixture for each test, so
// counts such as the one human left after a lost client see only that test's humans.
class ClientWindows : public game_fixture::GAME_TEST
{
protected:
    // Enrols a human already in the game under the given client. An empty password stands for
    // none. He is not put into any window: one added later may take him, otherwise the test
    // attaches him itself.
    HUMAN_NON_PLAYER *add_human(int16_t client, const char *password = "")
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->client_id = client;
        human->in_game = 1;
        human->set_password(RAW_STRING(password));
        return human;
    }

    HUMAN_NON_PLAYERS registry;
};

// Adds nothing to the set-up. The tests that connect a peer over a socket run under this suite
// name, so a filter can select them apart from the rest.
class NetClientWindows : public ClientWindows
{
};

} // namespace

// The client decides first, so -1/9 sorts before 3/1. Within one client a zero window equals any
// other, which makes equality non-transitive: 0 matches both 2 and 5, though 2 sorts before 5.
TEST(ClientWindowKeys, OrderByClientThenWindowWithZeroMatchingAny)
{
    // The last two rows need an unsigned comparison: read as signed, 0xFFFFFFFF would be -1 and
    // sort before 1. The results must be exactly -1, 0 or 1, not just any negative or positive
    // number.
    const struct
    {
        int16_t client_a;
        uint32_t window_a;
        int16_t client_b;
        uint32_t window_b;
        int32_t order;
    } cases[] = {
        {-1, 1, -1, 2, -1},         {-1, 2, -1, 1, 1},         {-1, 9, 3, 1, -1}, {3, 1, -1, 9, 1},
        {-1, 0, -1, 7, 0},          {-1, 7, -1, 0, 0},         {-1, 0, 3, 7, -1}, {-1, 5, -1, 5, 0},
        {2, 1, 2, 0xFFFFFFFFu, -1}, {2, 0x80000000u, 2, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CLIENT_WINDOW::compare_keys(window_key(c.client_a, c.window_a),
                                              window_key(c.client_b, c.window_b)),
                  c.order)
            << c.client_a << "/" << c.window_a << " against " << c.client_b << "/" << c.window_b;
}

TEST_F(ClientWindows, AreKeptInKeyOrderAndFoundWithTheWildcard)
{
    start();
    // Added as 5, 2, 9, so the index order 2, 5, 9 below cannot come from the order of insertion.
    add_window(-1, 5);
    add_window(-1, 2);
    add_window(-1, 9);
    ASSERT_EQ(game.get_window_count(), 3);
    EXPECT_EQ(game.get_window(0)->get_window_id(), 2u);
    EXPECT_EQ(game.get_window(1)->get_window_id(), 5u);
    EXPECT_EQ(game.get_window(2)->get_window_id(), 9u);
    // A request without a window identifier is taken as the client's first window.
    ASSERT_NE(game.find_window(window_key(-1, 0)), nullptr);
    EXPECT_EQ(game.find_window(window_key(-1, 0))->get_window_id(), 2u);
    // 7 falls between the held windows 5 and 9 and must not match a neighbour. The wildcard stays
    // within its client, so client 4 finds nothing.
    EXPECT_EQ(game.find_window(window_key(-1, 7)), nullptr);
    EXPECT_EQ(game.find_window(window_key(4, 0)), nullptr);

    // A second request of a window brings its screen up to date instead of adding one.
    game.add_or_update_window(window_key(-1, 9, 22));
    EXPECT_EQ(game.get_window_count(), 3);
    EXPECT_EQ(game.get_window(2)->get_screen_id(), 22u);
    // No window 3 is held, so the same call now adds one and the count goes from 3 to 4.
    game.add_or_update_window(window_key(-1, 3, 6));
    EXPECT_EQ(game.get_window_count(), 4);
}

TEST_F(ClientWindows, ScreenMessagesReachEachWindowOnce)
{
    start();
    add_window(-1, 1, 6);
    add_window(-1, 2, 14);
    add_window(-1, 3, 6);
    // Drops the replies caused by adding the windows, so the counts below hold screen messages
    // only.
    take_replies();
    QVOS_MSG body;
    body.write_long(77);
    // Screen 0 reaches every window, whether it shows 6 or 14. The long 77 arrives as the bytes
    // 77, 0, 0, 0, lowest first.
    game.send_screen_message(-500, 0, &body, nullptr);
    std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(sent.size(), 3u);
    std::vector<uint32_t> windows;
    for (const game_fixture::REPLY &reply : sent) {
        EXPECT_EQ(reply.code, -500);
        EXPECT_EQ(reply.body, (std::vector<uint8_t>{77, 0, 0, 0}));
        windows.push_back(reply.window);
    }
    EXPECT_EQ(windows, (std::vector<uint32_t>{1, 2, 3}));

    // A screen given by number narrows the message to the windows showing it: 1 and 3, added with
    // screen 6, but not 2 with 14. A null body is sent as an empty one.
    game.send_screen_message(-501, game_status_screen_id, nullptr, nullptr);
    sent = take_replies();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].window, 1u);
    EXPECT_EQ(sent[1].window, 3u);
    EXPECT_TRUE(sent[0].body.empty());
}

TEST_F(ClientWindows, TheLocalWindowTakesTheLocalHumansWithoutPasswords)
{
    // The humans are enrolled before the window is added, because that is when it takes them. Of
    // the four, the one with a password and the one of client 3 end up absent, and the other two
    // keep their order of enrolment.
    HUMAN_NON_PLAYER *guarded = add_human(-1, "secret");
    HUMAN_NON_PLAYER *remote = add_human(3);
    HUMAN_NON_PLAYER *first = add_human(-1);
    HUMAN_NON_PLAYER *second = add_human(-1);
    // Being away does not keep him out of the window, only out of the active count: two humans in
    // the window, one active.
    second->away = 1;
    start();
    CLIENT_WINDOW *window = add_window(-1, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guarded->client_id, HUMAN_NON_PLAYER::absent_client);
    EXPECT_EQ(remote->client_id, HUMAN_NON_PLAYER::absent_client);
    ASSERT_EQ(window->get_human_count(), 2);
    EXPECT_EQ(window->get_human(0), first);
    EXPECT_EQ(window->get_human(1), second);
    EXPECT_EQ(window->current_human, first);
    EXPECT_EQ(game.get_active_humans(), 1);
    EXPECT_FALSE(game.is_running());

    // Each of these four codes must come exactly once, although the window took two humans.
    // Replies with other codes are not checked.
    const std::vector<game_fixture::REPLY> sent = take_replies();
    EXPECT_EQ(count_code(sent, game_server_codes::client_state), 1);
    EXPECT_EQ(count_code(sent, game_server_codes::continue_state), 1);
    EXPECT_EQ(count_code(sent, game_server_codes::game_state), 1);
    EXPECT_EQ(count_code(sent, game_server_codes::competition_list), 1);

    // The window shows humans from then on.
    EXPECT_EQ(game.get_human_for_client(window_key(-1, 0)), first);
    EXPECT_EQ(game.get_client_window(first), window);
    EXPECT_EQ(game.get_client_window(remote), nullptr);
    EXPECT_TRUE(game.is_window_showing(first, game_status_screen_id));
    EXPECT_FALSE(game.is_window_showing(first, 14));
}

TEST_F(ClientWindows, AHumanWhoMustActFirstIsNotMadeReady)
{
    HUMAN_NON_PLAYER *human = add_human(-1);
    start();
    add_window(-1, 1);
    // Set after the window is added, so that the press below is the first to meet the pending
    // news.
    human->news_pending = 1;
    take_replies();
    // The refused press is answered with the client state and then the continue state, in that
    // order, and leaves him unready.
    EXPECT_FALSE(game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr));
    EXPECT_FALSE(human->continue_ready);
    EXPECT_FALSE(game.is_running());
    const std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].code, game_server_codes::client_state);
    EXPECT_EQ(sent[1].code, game_server_codes::continue_state);
    // Sending the state handed it over: the next press goes through.
    EXPECT_EQ(human->continue_state, 0);
    // He is the only human, so his being ready is enough to start the game running.
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 1, 0, 0, nullptr);
    EXPECT_TRUE(human->continue_ready);
    EXPECT_TRUE(human->confirmed);
    EXPECT_TRUE(game.is_running());
}

TEST_F(ClientWindows, ReturningHumansAreAskedForTheirPassword)
{
    HUMAN_NON_PLAYER *human = add_human(-1);
    start();
    CLIENT_WINDOW *window = add_window(-1, 1);
    // With no password set the state is 8, with one set but none given 9, with a wrong one 10, and
    // with the right one 0. In the first three the 3 passed to the call comes back as the
    // argument.
    const struct
    {
        const char *password;
        const char *given;
        uint8_t state;
        int32_t argument;
    } cases[] = {{"", nullptr, 8, 3}, {"pw", nullptr, 9, 3}, {"pw", "other", 10, 3}, {"pw", "pw", 0, 0}};
    for (const auto &c : cases) {
        human->set_password(RAW_STRING(c.password));
        // Cleared for each case, since the 10 and 3 of the wrong password could otherwise still
        // stand when the right one is expected to give 0 and 0.
        human->continue_state = 0;
        human->continue_argument = 0;
        // Not shown by the window, so the client state sent leaves his state to be seen.
        window->current_human = nullptr;
        const RAW_STRING given(c.given ? c.given : "");
        // A null pointer means that no password was given, which differs from giving an empty one,
        // so the string built above is passed only when the case has one.
        game.set_manager_ready(window_key(-1, 1), 0, human, 0, 0, 3, c.given ? &given : nullptr);
        EXPECT_EQ(human->continue_state, c.state) << c.password << "/" << (c.given ? c.given : "none");
        EXPECT_EQ(human->continue_argument, c.argument) << c.password << "/" << (c.given ? c.given : "none");
    }
}

TEST_F(ClientWindows, ClientStateHandsTheContinueStateOver)
{
    HUMAN_NON_PLAYER *human = add_human(-1);
    PERSON_NAME name;
    name.set_text(RAW_STRING("Ann"));
    human->set_first_name(&name);
    start();
    CLIENT_WINDOW *window = add_window(-1, 1);
    take_replies();
    // Values unlike the defaults, so the test can tell that they were sent and then cleared from
    // the human.
    human->continue_state = 4;
    human->continue_argument = 99;
    human->resume = 1;
    game.set_continue_game_timeout(30);
    // The 30 seen in the countdown byte below is the timeout set above, sent because the window is
    // waiting.
    window->waiting = 1;
    game.send_client_state(window, 1);
    EXPECT_EQ(human->continue_state, 0);
    EXPECT_EQ(human->continue_argument, 0);
    EXPECT_EQ(human->resume, 0);
    EXPECT_EQ(human->state_sent, 1);
    const std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].code, game_server_codes::client_state);
    // Built field by field in the order on the wire, the same order in which read_client_state
    // reads it. Moving one write shifts everything after it.
    QVOS_MSG expected;
    expected.write_char(1); // reset flag
    database.write_person_reference(human, expected, 0);
    expected.write_char(0);  // no add-manager session open
    expected.write_char(0);  // running
    expected.write_char(0);  // window ready
    expected.write_char(30); // countdown while waiting
    expected.write_char(4);  // his screen choice
    expected.write_char(0);  // sheet hold
    // The team reference and the argument are in the message because the state is 4:
    // read_client_state reads them only for a nonzero state.
    DATABASE::write_team_reference(nullptr, expected, 0, false);
    expected.write_long(99);
    // The window's managers, each as his client record and his changed byte, then a person
    // of none.
    write_client_human(expected, human);
    expected.write_char(0);
    database.write_person_reference(nullptr, expected, 0);
    EXPECT_EQ(sent[0].body,
              std::vector<uint8_t>(expected.get_body(), expected.get_body() + expected.get_length()));
    // The continue state follows the client state, and its body is -1 as a long.
    EXPECT_EQ(sent[1].code, game_server_codes::continue_state);
    EXPECT_EQ(sent[1].body, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
}

// In these rows 4 is set when the human's client is the key's, 2 when he is also not ready, 1 when
// he is away or his client is -2, and 8 for -2 alone. So client 3, away, not ready and asked for
// by client 3 gives 7.
TEST_F(ClientWindows, StatusFlagsOfAHuman)
{
    start();
    HUMAN_NON_PLAYER *human = add_human(-1);
    const struct
    {
        int16_t client;
        uint8_t holiday;
        uint8_t ready;
        int16_t key_client;
        uint8_t flags;
    } cases[] = {
        {-2, 0, 0, -1, 8 | 1}, {-1, 0, 0, -1, 2 | 4},   {-1, 0, 1, -1, 4},
        {3, 1, 1, -1, 1},      {3, 1, 0, 3, 2 | 4 | 1},
    };
    for (const auto &c : cases) {
        human->client_id = c.client;
        human->away = c.holiday;
        human->continue_ready = c.ready;
        EXPECT_EQ(game.human_status_flags(human, window_key(c.key_client, 1)), c.flags) << c.client;
    }
}

TEST_F(ClientWindows, PropertyMessagesAnswerTheWindowOfTheKey)
{
    start();
    take_replies();
    // No window 4 has been added: the reply takes its window and screen from the key, not from the
    // list of windows.
    game.send_property_message(window_key(-1, 4, 31), 12, 0x6E616D65, TYPED_VALUE::construct_long(5));
    const std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, game_server_codes::property_message);
    EXPECT_EQ(sent[0].window, 4u);
    EXPECT_EQ(sent[0].screen, 31u);
    QVOS_MSG expected;
    expected.write_long(12);
    PROPERTY_LIST(0x6E616D65, TYPED_VALUE::construct_long(5)).pack(expected);
    EXPECT_EQ(sent[0].body,
              std::vector<uint8_t>(expected.get_body(), expected.get_body() + expected.get_length()));
}

TEST_F(ClientWindows, ALostClientsHumansLeaveOrGoOnHoliday)
{
    start();
    add_window(-1, 1);
    // Enrolled after the window was added, so both have to be attached by hand below.
    HUMAN_NON_PLAYER *playing = add_human(-1);
    HUMAN_NON_PLAYER *joining = add_human(-1);
    // Not yet in the game, so the loss removes him from the registry, while the playing human
    // stays there, absent and away.
    joining->in_game = 0;
    CLIENT_WINDOW *window = game.find_window(window_key(-1, 1));
    window->add_human(playing);
    window->add_human(joining);
    game.connection_lost(-1);
    EXPECT_EQ(game.get_window_count(), 0);
    EXPECT_EQ(playing->client_id, HUMAN_NON_PLAYER::absent_client);
    EXPECT_TRUE(playing->away);
    ASSERT_EQ(registry.get_count(), 1);
    EXPECT_EQ(registry.get_human(0), playing);
}

TEST_F(NetClientWindows, ALostLinkRunsTheClockWhenOnlyReadyWindowsRemain)
{
    game_fixture::EVENT_RECORDER watcher(20);
    start();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);
    // A window with nobody to add: no manager to wait for.
    game.add_window(window_key(-1, 1), false);
    add_window(slot, 1);
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    // The local window is ready, but the peer's is not and holds the clock.
    EXPECT_FALSE(game.is_running());
    // Cleared so that the single start counted at the end can only come from the lost link.
    game_fixture::events().clear();

    host::close_socket(peer);
    // The closed socket is noticed when the kernel polls it, which may take several ticks.
    ASSERT_TRUE(loopback::retry([&] {
        kernel->tick();
        return game.get_window_count() == 1;
    }));
    EXPECT_TRUE(game.is_running());
    EXPECT_EQ(count_events(process_events::game_time_started, 20), 1);
}

TEST_F(NetClientWindows, AWindowWhoseLinkFailsDuringASendGoesAtTheNextIdleStep)
{
    start();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    add_window(-1, 1);
    add_window(slot, 7);
    // Two windows share the slot, so one failed link has to remove both: the count goes from 3 to
    // 1.
    add_window(slot, 8);
    host::close_socket(peer);
    kernel->close(slot);
    // Every window is walked and sent to; the failed link is noted, not acted on mid-walk.
    game.send_game_state();
    EXPECT_EQ(game.get_window_count(), 3);
    game.tick();
    EXPECT_EQ(game.get_window_count(), 1);
}

TEST_F(NetClientWindows, ALossNotedDuringASendNeverTakesTheNextClientInTheSlot)
{
    start();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    add_window(-1, 1);
    add_window(slot, 7);
    host::close_socket(peer);
    kernel->close(slot);
    game.send_game_state();
    ASSERT_EQ(game.get_window_count(), 2);

    // A new client is accepted into the slot before the game's next idle step.
    int16_t next_slot = -1;
    const int next = connect_peer(next_slot);
    // The rest means something only if the slot is used again, as the loss still noted is for that
    // slot.
    ASSERT_EQ(next_slot, slot);
    // Accepting the new client already drops the old window, before the game's own tick.
    EXPECT_EQ(game.get_window_count(), 1);
    // The same key as the lost window. The tick must not apply the old loss to it.
    add_window(next_slot, 7);
    game.tick();
    EXPECT_EQ(game.get_window_count(), 2);
    EXPECT_NE(game.find_window(window_key(next_slot, 7)), nullptr);
    host::close_socket(next);
}
