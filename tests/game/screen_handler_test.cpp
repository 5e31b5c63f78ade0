// The requests every game screen shares, served by the game's common handler in a game
// the headless driver made of the tiny world, with one human manager at the driver's
// window; and the same requests from a remote client over loopback.
#include "game/screen_handler.h"

#include "client_state_reader.h"
#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_state_writer.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/shared_screen_state.h"
#include "kernel/kernel.h"
#include "kernel/loopback_peer.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/human_non_players.h"
#include "open_test_rules.h"
#include "platform/dynlib.h"
#include "screen_framework/screen_server.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// The driver's window.
constexpr uint32_t window_key = 1;
// Both key_of() and make_request() use this id, so a request and the key a test looks its window
// up by agree on the screen unless the test passes another.
constexpr uint32_t status_screen = 6;

// One recorded answer. The window and code come from the head of the message, the connection from
// the call that delivered it, and the body is whatever followed the head.
struct REPLY
{
    int16_t connection = 0;
    uint32_t window = 0;
    int32_t code = 0;
    BYTES body;
};

// The list lives in a function-local static, so it outlasts any one recorder; take_replies()
// empties it and TearDown() clears it between tests.
std::vector<REPLY> &replies()
{
    static std::vector<REPLY> kept;
    return kept;
}

// The windows' side of this machine, keeping every reply.
class REPLY_RECORDER : public PROCESS
{
public:
    // It takes the process id that request() names as the sender, so what the server answers to
    // this machine's windows is delivered here.
    REPLY_RECORDER() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_message(MESSAGE &message, uint8_t, int16_t connection) override
    {
        REPLY reply;
        reply.connection = connection;
        // Reading starts from the beginning wherever the sender left the position. The head is
        // four 32-bit values: window, serial, screen and code.
        message.seek(0);
        uint32_t serial = 0, screen = 0;
        // A message too short for its head is dropped without being recorded, so it does not count
        // in the tests that expect an exact number of replies.
        if (!message.read_unsigned_long(reply.window) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(screen) || !message.read_long(reply.code))
            return;
        // The failing read at the end of the message ends the loop; a reply with nothing after its
        // head keeps an empty body.
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies().push_back(reply);
    }
};

KERNEL *kernel()
{
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

// Connection -1 stands for this machine, and a remote client is named by its kernel slot. The
// serial 1 is the same that make_request() writes by default.
SELECT_SCREEN_INFO key_of(int16_t connection, uint32_t window)
{
    SELECT_SCREEN_INFO key;
    key.connection = connection;
    key.client_key = window;
    key.screen_serial = 1;
    key.screen_id = status_screen;
    return key;
}

// A request as its window writes it: the head, then the values the writer puts.
template <class WRITER>
void make_request(QVOS_MSG &message, uint32_t window, int32_t code, WRITER write, uint32_t serial = 1,
                  uint32_t screen = status_screen)
{
    // The head goes out in the order REPLY_RECORDER reads it back: window, serial, screen, code.
    // The writer then appends the values that belong to this code.
    message.reset();
    message.write_unsigned_long(window);
    message.write_unsigned_long(serial);
    message.write_unsigned_long(screen);
    message.write_long(code);
    write(message);
}

// For requests that consist of the head alone.
void no_values(MESSAGE &) {}

// One world and one game serve the whole suite, so what a test changes stays for the next. Tests
// therefore measure against a count taken at their start or put back what they borrowed, and the
// one that removes the manager comes last. Only the pointers, the recorder and the reply list are
// renewed for each test.
class ScreenHandler : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        // The rules are registered before the driver exists, under the same nation code that
        // create_new_game() is given below.
        DYNLIB::register_table({world_ids::test_nation_code, open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks,
                                                 nullptr);
        // Mid-season, so that the association's leagues run and its clubs may be taken.
        const QV_SHORT_DATE start(15, 3, 2002, 0);
        // If the world could not be written, no game is attempted and made stays false, which
        // SetUp() reports for every test.
        made = world->written && driver->create_new_game({{world_ids::test_nation_code, true, -1}}, &start);
        if (made)
            suite_sides = club_sides(running_comp());
        // All three sides are needed: the first is the manager's own, the second and third serve
        // as other clubs, and the third also goes to the remote manager. With fewer, no manager is
        // added and the suite counts as not made.
        made = made && suite_sides.size() >= 3 && driver->add_human("Ann Lee", suite_sides[0]->get_unique_id());
    }

    static void TearDownTestSuite()
    {
        // The order runs backwards through the setup: first the pointers into the game's tables,
        // then the game itself, then the rules it was created with, and last the world whose
        // program path the driver was given.
        suite_sides.clear();
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        // The number of sides is printed as well, because too few clubs leave made false without
        // the driver having failed at anything.
        ASSERT_TRUE(made) << driver->get_failure() << " (" << suite_sides.size() << " clubs to take)";
        sides = suite_sides;
        // The window and its manager are looked up again for each test, since an earlier test may
        // have detached the manager and attached him again.
        window = game().find_window(key_of(-1, window_key));
        ASSERT_NE(window, nullptr);
        human = window->current_human;
        ASSERT_NE(human, nullptr);
        ASSERT_EQ(human->get_club_team(), sides[0]);
        server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
        ASSERT_NE(server, nullptr);
        server->set_screen_factory(create_screen);
        // The recorder exists only while a test runs; TearDown() destroys it before clearing the
        // list, so nothing can be added after the clearing.
        recorder = std::make_unique<REPLY_RECORDER>();
        set_client_tracking(true);
        // Throws away whatever was still waiting, so that a test counts only the replies to its
        // own requests.
        take_replies();
    }

    void TearDown() override
    {
        set_client_tracking(false);
        recorder.reset();
        replies().clear();
    }

    static GAME &game() { return driver->get_game(); }

    // Returns the first active competition in table order, or null when none runs. club_sides()
    // turns that null into an empty list, which leaves the suite not made.
    static ACTUAL_COMP *running_comp()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                return comp;
        return nullptr;
    }

    // Three first teams of clubs a new manager may take, in table order. The world's clubs
    // keep the divisions it gave them, which no rule group of the game runs: a human takes
    // only a team of a running competition, so these play in the one given.
    static std::vector<TEAM *> club_sides(ACTUAL_COMP *running)
    {
        std::vector<TEAM *> found;
        if (!running)
            return found;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Once three are found the rest of the table is passed over untouched, so no further
            // team has its division changed. National teams, teams without a club, teams that are
            // not their club's first and teams of another nation than the competition's are
            // skipped; a competition without a nation accepts teams of any.
            if (found.size() >= 3 || !team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // This must come before the check below, which would otherwise judge the team by the
            // division the world gave it. A team that then fails the check keeps the new division.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                found.push_back(team);
        }
        return found;
    }

    // The request is handed straight to the server, as if it came from a window on connection -1.
    // It is served before this returns, so a test can check the manager at once; only the replies
    // need the kernel tick in take_replies().
    template <class WRITER> void request(int32_t code, WRITER write, uint32_t from = window_key)
    {
        QVOS_MSG message;
        make_request(message, from, code, write);
        server->receive_message(message, process_ids::screen_client_manager, -1);
    }
    void request(int32_t code) { request(code, no_values); }

    // The tick delivers the queued replies to the recorder. Swapping with an empty list hands each
    // reply out once, so two calls in a row separate the answers of two requests.
    std::vector<REPLY> take_replies()
    {
        kernel()->tick();
        std::vector<REPLY> taken;
        taken.swap(replies());
        return taken;
    }

    // Gives the first reply with the code, or null. The pointer points into the caller's list, so
    // that list must be kept in a variable while the result is used.
    static const REPLY *find_reply(const std::vector<REPLY> &list, int32_t code)
    {
        for (const REPLY &reply : list)
            if (reply.code == code)
                return &reply;
        return nullptr;
    }

    // Returns a writer for request(). The reference is written only when make_request() calls it,
    // after the head, so the person must still exist by then.
    static auto person(const PERSON *who)
    {
        return [who](MESSAGE &message) { get_database()->write_person_reference(who, message, 0); };
    }
    static auto team(const TEAM_BASE *side)
    {
        return [side](MESSAGE &message) { DATABASE::write_team_reference(side, message, 0, false); };
    }

    // A person who is no human manager: a player of the human's club.
    PERSON *a_player() const
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            // The first record that is a player but no human manager is taken; the callers need
            // somebody the server can find but must refuse.
            if (person && PERSON::as_player(person) && !dynamic_cast<HUMAN_NON_PLAYER *>(person))
                return person;
        }
        return nullptr;
    }

    // These are static because SetUpTestSuite() fills them once for all tests; the members from
    // sides on are set again by each SetUp().
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static std::vector<TEAM *> suite_sides;
    std::vector<TEAM *> sides;
    // This pointer, the manager and the server belong to the game and the process table, not to
    // the test; only the recorder is owned here.
    CLIENT_WINDOW *window = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    SCREEN_SERVER *server = nullptr;
    std::unique_ptr<REPLY_RECORDER> recorder;
};

std::unique_ptr<TINY_WORLD> ScreenHandler::world;
std::unique_ptr<HEADLESS_GAME> ScreenHandler::driver;
bool ScreenHandler::made = false;
std::vector<TEAM *> ScreenHandler::suite_sides;

} // namespace

TEST_F(ScreenHandler, ReadyHolidayAndTimeRequestsChangeOnlyWhatTheyName)
{
    // Continue pressed, then withdrawn.
    for (const uint8_t ready : {1, 0}) {
        request(game_request_codes::set_ready, [ready](MESSAGE &m) { m.write_char(ready); });
        EXPECT_EQ(human->continue_ready, ready);
    }

    // A holiday with options keeps them and the date; negative options keep nothing.
    const QV_SHORT_DATE back(20, 2, 2002, 0);
    // The body is the options as a short, followed by the packed date of return.
    request(game_request_codes::go_on_holiday, [&](MESSAGE &m) {
        m.write_short(3);
        back.pack(m);
    });
    EXPECT_TRUE(human->is_away());
    EXPECT_EQ(human->away_options, 3);
    EXPECT_EQ(human->away_until.get_value(), back.get_value());
    // The body names the person, then a byte and a packed string. All three parts are sent, so the
    // request is complete.
    request(game_request_codes::back_from_holiday, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(0);
        RAW_STRING().pack(m);
    });
    ASSERT_FALSE(human->is_away());
    // Options of -1 still send him away, but neither the options nor the date of this request is
    // stored. The values checked below are those of the first holiday, 3 and its date, which also
    // shows that coming back does not erase them.
    request(game_request_codes::go_on_holiday, [&](MESSAGE &m) {
        m.write_short(-1);
        QV_SHORT_DATE(1, 5, 2002, 0).pack(m);
    });
    EXPECT_TRUE(human->is_away());
    EXPECT_EQ(human->away_options, 3);
    EXPECT_EQ(human->away_until.get_value(), back.get_value());
    // Brings him back so that the rest of this test, and the tests after it, start with a manager
    // who is present.
    request(game_request_codes::back_from_holiday, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(0);
        RAW_STRING().pack(m);
    });
    ASSERT_FALSE(human->is_away());

    // Naming someone who is no human manager changes nothing.
    PERSON *player = a_player();
    ASSERT_NE(player, nullptr);
    // Drops the answers to the holiday requests, so that the empty list expected below speaks only
    // of the two requests naming the player.
    take_replies();
    request(game_request_codes::select_human, person(player));
    request(game_request_codes::back_from_holiday, [&](MESSAGE &m) {
        get_database()->write_person_reference(player, m, 0);
        m.write_char(0);
        RAW_STRING().pack(m);
    });
    EXPECT_TRUE(take_replies().empty());
    EXPECT_EQ(window->current_human, human);

    // Only the time code the game waits on is counted.
    const int32_t counted = game().get_acknowledged_windows();
    const auto now_code = static_cast<int16_t>(get_database()->get_current_date().get_time_code());
    // One past the current time code, so it cannot match. Neither the game's count nor the
    // window's own mark may move.
    request(game_request_codes::acknowledge_mark, [&](MESSAGE &m) { m.write_short(int16_t(now_code + 1)); });
    EXPECT_EQ(game().get_acknowledged_windows(), counted);
    EXPECT_EQ(window->acknowledged, 0);
}

TEST_F(ScreenHandler, TheHolidayDialogAndTheCompetitionsAnswerTheAskingWindowOnly)
{
    // A second window of this machine, showing the same manager, which must not hear the
    // first one's answers.
    game().add_window(key_of(-1, 3));
    ASSERT_NE(game().find_window(key_of(-1, 3)), nullptr);
    // A new window is told its state at once, so that message is dropped before the answers are
    // counted.
    take_replies();

    request(game_request_codes::holiday_dialog);
    std::vector<REPLY> sent = take_replies();
    // Both windows are on connection -1 and would be heard by the same recorder. An answer sent to
    // both would make two replies here.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, game_server_codes::holiday_dialog_data);
    EXPECT_EQ(sent[0].window, window_key);
    // The bytes are copied into a fresh message so that the game's own readers can take them
    // apart; writing leaves the position at the end, hence the rewind.
    QVOS_MSG dialog;
    dialog.write_bytes(sent[0].body.data(), int32_t(sent[0].body.size()));
    dialog.seek(0);
    PERSON *manager = nullptr;
    TEAM_BASE *side = nullptr;
    int16_t options = 0;
    QV_SHORT_DATE today;
    uint8_t has_fixture = 0;
    ASSERT_TRUE(get_database()->read_person_reference(manager, dialog));
    ASSERT_TRUE(get_database()->read_team_reference(side, dialog));
    // The fixed part is read in its written order: manager, team, options, today's date, and a
    // byte telling whether a fixture's date follows.
    ASSERT_TRUE(dialog.read_short(options) && today.unpack(dialog) && dialog.read_char(has_fixture));
    EXPECT_EQ(manager, human);
    EXPECT_EQ(side, sides[0]);
    EXPECT_EQ(options, human->away_options);
    EXPECT_EQ(today.get_value(), QV_SHORT_DATE(get_database()->get_current_date()).get_value());
    // The caller owns the fixture it is given, so it is held in a unique_ptr; null means he has no
    // next fixture.
    const std::unique_ptr<FIXTURE> next(get_manager_next_fixture(human));
    // This has to stop the test on a mismatch, because the flag decides whether there is a date to
    // read. With a fixture the byte is 1 and one date follows; without one it is 0 and the data
    // ends.
    ASSERT_EQ(has_fixture, next ? 1 : 0);
    if (next) {
        QV_SHORT_DATE date;
        ASSERT_TRUE(date.unpack(dialog));
        EXPECT_EQ(date.get_value(), QV_SHORT_DATE(next->date).get_value());
    }
    // Nothing may follow the parts read above.
    EXPECT_TRUE(dialog.at_end());

    request(game_request_codes::competition_data);
    sent = take_replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, game_server_codes::competition_list);
    EXPECT_EQ(sent[0].window, window_key);
    // The same writer is called directly, and the whole body must match it byte for byte; its
    // layout is checked in the next test.
    QVOS_MSG expected;
    ASSERT_TRUE(write_competition_data(expected));
    EXPECT_EQ(sent[0].body, BYTES(expected.get_body(), expected.get_body() + expected.get_length()));

    // A window the game does not know is sent no dialog.
    QVOS_MSG none;
    // Called directly rather than through a request, since a request from key 99 could itself make
    // that window known.
    send_holiday_dialog_data(none, key_of(-1, 99));
    EXPECT_TRUE(take_replies().empty());
}

TEST_F(ScreenHandler, TheCompetitionDataListsEachActiveGroupsCompetitions)
{
    // The game's running competitions, given for the test to an active group of a nation
    // and to a group that is not active.
    std::vector<ACTUAL_COMP *> running;
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    for (int32_t i = 0; i < comps->get_count(); ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
            running.push_back(comp);
    ASSERT_FALSE(running.empty());
    RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    RULE_GROUP *shown = nullptr;
    RULE_GROUP *idle = nullptr;
    for (int32_t g = 0; g < groups->get_group_count(); ++g) {
        RULE_GROUP *group = groups->get_group(g);
        // Only groups without competitions are borrowed, so that emptying them afterwards restores
        // them exactly.
        if (group->get_comps().get_count() != 0)
            continue;
        if (!shown && group->active && group->get_kind() == 9)
            shown = group;
        if (!idle && !group->active)
            idle = group;
    }
    ASSERT_TRUE(shown && idle);
    for (ACTUAL_COMP *comp : running)
        shown->get_comps().add(comp);
    // This competition is also in the active group. Were the idle group written too, a second
    // group would appear in the data and the comparison would fail.
    idle->get_comps().add(running[0]);

    QVOS_MSG data;
    // The result is kept and asserted only after both groups are emptied; a failed assertion
    // returns at once and would leave the borrowed competitions in the game the other tests share.
    const bool written = write_competition_data(data);
    shown->get_comps().clear(false, true);
    idle->get_comps().clear(false, true);
    ASSERT_TRUE(written);

    // The kind, each competition with its type byte and no children, a none reference;
    // the byte -1 after the last group.
    QVOS_MSG expected;
    // With two running competitions the bytes are 9, then reference, type and 0 for the first, the
    // same for the second, then the none reference and 0xFF.
    expected.write_char(9);
    for (ACTUAL_COMP *comp : running) {
        get_database()->write_comp_reference(comp, expected);
        expected.write_char(comp->get_type_code());
        expected.write_char(0);
    }
    get_database()->write_comp_reference(nullptr, expected);
    expected.write_char(0xFF);
    EXPECT_EQ(BYTES(data.get_body(), data.get_body() + data.get_length()),
              BYTES(expected.get_body(), expected.get_body() + expected.get_length()));

    // Without competitions in an active group the data is the end byte alone.
    QVOS_MSG empty;
    ASSERT_TRUE(write_competition_data(empty));
    EXPECT_EQ(BYTES(empty.get_body(), empty.get_body() + empty.get_length()), BYTES{0xFF});
}

TEST_F(ScreenHandler, FollowingAFixtureTogglesItAndOneDateHoldsOneFixture)
{
    const QV_SHORT_DATE day(10, 3, 2002, 0);
    const auto follow = [&](int32_t team_index) {
        request(game_request_codes::follow_fixture,
                [&](MESSAGE &m) { FIXTURE_ID(day.get_value(), team_index).pack(m); });
    };
    // Tests share the manager, so the counts are compared with the number he follows at the start
    // rather than with zero.
    const int32_t before = human->get_followed_count();
    follow(sides[1]->get_index());
    EXPECT_EQ(human->get_followed_count(), before + 1);
    follow(sides[1]->get_index());
    EXPECT_EQ(human->get_followed_count(), before);
    // Starting from none followed, the counts run 1, 0, 1, 1: the last request names another team
    // on the same day, so it replaces the entry instead of adding a second.
    follow(sides[1]->get_index());
    follow(sides[2]->get_index());
    ASSERT_EQ(human->get_followed_count(), before + 1);
    // Positions start at 0, so with one entry more than before, the index of the last one equals
    // the old count.
    EXPECT_EQ(human->get_followed_fixture(before)->get_team_index(), sides[2]->get_index());
}

TEST_F(ScreenHandler, GivingUpAndTakingControlAgainNeedTheManagersOwnBytes)
{
    request(game_request_codes::detach_human, [](MESSAGE &m) { m.write_char(1); });
    EXPECT_FALSE(human->is_present());
    EXPECT_TRUE(human->is_away());
    EXPECT_EQ(window->current_human, nullptr);

    // A cut request takes nobody.
    request(game_request_codes::attach_human, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(1);
    });
    EXPECT_FALSE(human->is_present());
    request(game_request_codes::attach_human, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(1);
        m.write_char(0);
        RAW_STRING().pack(m);
    });
    // -1 is this machine's connection, as in key_of(). Having him back at the window is also what
    // SetUp() of the next test asserts.
    EXPECT_EQ(human->client_id, -1);
    EXPECT_EQ(window->current_human, human);
}

TEST_F(ScreenHandler, TheClientStateCountsDownInASignedByteAndHandsTheChoiceOverOnce)
{
    // The timeout belongs to the shared game, so it is put back after the cases.
    const uint8_t kept_timeout = game().get_continue_game_timeout();
    const struct
    {
        uint8_t timeout;
        int8_t shown;
    } cases[] = {{30, 30}, {127, 127}, {128, 127}, {200, 127}, {254, 127}, {255, -1}};
    // Up to 127 the timeout is shown as it is. 128, 200 and 254 do not fit a signed byte and are
    // shown as 127, while 255 comes out as -1, the value also shown when the window is not
    // waiting.
    for (const auto &c : cases) {
        game().set_continue_game_timeout(c.timeout);
        window->waiting = 1;
        QVOS_MSG body;
        // The caller writes this first byte, and write_client_state() appends the rest. The rounds
        // below start theirs with 1.
        body.write_char(0);
        ASSERT_TRUE(write_client_state(*window, body));
        const SHOWN_STATE shown = read_client_state(BYTES(body.get_body(), body.get_body() + body.get_length()));
        EXPECT_TRUE(shown.read) << int(c.timeout);
        EXPECT_EQ(shown.countdown, c.shown) << int(c.timeout);
    }
    game().set_continue_game_timeout(kept_timeout);
    window->waiting = 0;

    // His choice goes out once, with its team and value; his resume bit goes while he is
    // not ready.
    human->continue_state = 4;
    human->continue_team = sides[0];
    human->continue_argument = 77;
    human->continue_ready = 0;
    human->resume = 3;
    human->changed = 1;
    // Writing the state also changes the manager. The first round carries 4, the team, 77 and the
    // changed mark; the second finds them cleared and carries 0, no team, 0 and 0.
    for (int round = 0; round < 2; ++round) {
        QVOS_MSG body;
        body.write_char(1);
        ASSERT_TRUE(write_client_state(*window, body));
        const SHOWN_STATE shown = read_client_state(BYTES(body.get_body(), body.get_body() + body.get_length()));
        ASSERT_TRUE(shown.read) << round;
        EXPECT_EQ(shown.own, human);
        EXPECT_EQ(shown.countdown, -1);
        EXPECT_EQ(shown.state, round == 0 ? 4 : 0) << round;
        EXPECT_EQ(shown.team, round == 0 ? sides[0] : nullptr) << round;
        EXPECT_EQ(shown.argument, round == 0 ? 77 : 0) << round;
        EXPECT_EQ(shown.managers, 1);
        EXPECT_EQ(shown.changed, BYTES{uint8_t(round == 0 ? 1 : 0)}) << round;
    }
    // The lowest bit is taken away and the other stays: 3 becomes 2.
    EXPECT_EQ(human->resume, 2);

    // A window without a manager of its own: choice 0 and no choice team.
    CLIENT_WINDOW lone(key_of(9, 4));
    QVOS_MSG body;
    body.write_char(0);
    ASSERT_TRUE(write_client_state(lone, body));
    const SHOWN_STATE shown = read_client_state(BYTES(body.get_body(), body.get_body() + body.get_length()));
    EXPECT_TRUE(shown.read);
    EXPECT_EQ(shown.own, nullptr);
    EXPECT_EQ(shown.state, 0);
    EXPECT_EQ(shown.sheet_hold, 0);
    EXPECT_EQ(shown.team, nullptr);
    EXPECT_EQ(shown.managers, 0);
}

namespace {

// The far end of a connection into the game's kernel: a remote client's requests, framed
// as its kernel frames them.
class REMOTE_CLIENT
{
public:
    // Takes over the socket and closes it in the destructor. Copying is deleted, so the same
    // socket is not closed twice.
    explicit REMOTE_CLIENT(int socket) : socket(socket) {}
    ~REMOTE_CLIENT()
    {
        if (socket != host::NO_SOCKET)
            host::close_socket(socket);
    }
    REMOTE_CLIENT(const REMOTE_CLIENT &) = delete;
    REMOTE_CLIENT &operator=(const REMOTE_CLIENT &) = delete;

    // The codes of the replies that have come, each with its body's first byte (-1 for an
    // empty body).
    std::vector<std::pair<int32_t, int32_t>> take_replies()
    {
        std::vector<std::pair<int32_t, int32_t>> codes;
        // Collects replies until none arrives within the wait, so an empty result means only that
        // nothing has come yet; callers that expect something repeat the call.
        while (host::wait_until_readable(socket, 20)) {
            uint8_t header[QVOS_MSG::kernel_header_length];
            if (!loopback::read_exactly(socket, header, sizeof(header)))
                break;
            const uint32_t length = MESSAGE::get_announced_length(header);
            // A length this large is not read; the loop ends, as the stream can no longer be
            // followed from here.
            if (length > 1000000)
                break;
            const BYTES body = loopback::read_bytes(socket, static_cast<int32_t>(length));
            if (body.size() != length || length < 16)
                continue;
            // The code is the fourth 32-bit value of the head, at bytes 12 to 15 with the lowest
            // first: the bytes 6, 1, 0, 0 give 6 + 256 = 262.
            const int32_t code = int32_t(uint32_t(body[12]) | uint32_t(body[13]) << 8 | uint32_t(body[14]) << 16 |
                                         uint32_t(body[15]) << 24);
            // Byte 16 is the first after the head; a message of exactly 16 bytes has none and
            // gives -1.
            codes.push_back({code, length > 16 ? body[16] : -1});
        }
        return codes;
    }

    bool send(QVOS_MSG &message)
    {
        // The header is filled in first, because it is sent together with the body in one write
        // that starts at the header.
        message.write_header(process_ids::screen_client_manager, process_ids::screen_server);
        return loopback::write_all(socket, message.get_header(),
                                   QVOS_MSG::kernel_header_length + message.get_length());
    }

    int socket;
};

} // namespace

TEST_F(ScreenHandler, ARemoteWindowActsOnlyForItsOwnManager)
{
    // A second human, who plays at the remote client.
    ASSERT_TRUE(driver->add_human("Bo Kent", sides[2]->get_unique_id())) << driver->get_failure();
    // Adding a human makes him the driver window's current one, which is how the test gets hold of
    // him. The first manager is then put back as current.
    HUMAN_NON_PLAYER *remote_human = window->current_human;
    ASSERT_NE(remote_human, human);
    window->current_human = human;

    const uint16_t port = loopback::find_free_port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(kernel()->listen(port));
    // The open slots are noted before connecting; the one that is open afterwards but not before
    // belongs to the remote client.
    std::vector<bool> was_open(KERNEL::message_slots);
    for (int16_t i = 0; i < KERNEL::message_slots; ++i)
        was_open[size_t(i)] = kernel()->is_open(i);
    REMOTE_CLIENT remote(host::open_stream_connection(loopback::address, port, 0));
    ASSERT_NE(remote.socket, host::NO_SOCKET);
    int16_t slot = -1;
    // The kernel takes the connection only while it ticks, so each try ticks once and looks again.
    ASSERT_TRUE(loopback::retry([&] {
        kernel()->tick();
        for (int16_t i = 0; i < KERNEL::message_slots && slot < 0; ++i)
            if (!was_open[size_t(i)] && kernel()->is_open(i))
                slot = i;
        return slot >= 0;
    }));

    // Its first request makes its window known; the second human moves over to it.
    QVOS_MSG hello;
    // No window is known yet under key 5 on this slot. The request has no values of its own and
    // serves to introduce the window.
    make_request(hello, 5, game_request_codes::stop, no_values);
    ASSERT_TRUE(remote.send(hello));
    ASSERT_TRUE(loopback::retry([&] {
        kernel()->tick();
        return game().find_window(key_of(slot, 5)) != nullptr;
    }));
    // A new window is told its state at once, a remote one too.
    bool told = false;
    EXPECT_TRUE(loopback::retry([&] {
        kernel()->tick();
        for (const auto &[reply, first] : remote.take_replies())
            told = told || (reply == game_server_codes::client_state && first == 0);
        return told;
    }));
    CLIENT_WINDOW *far_window = game().find_window(key_of(slot, 5));
    // The move is made by hand on both sides: he leaves the local window, joins the remote one,
    // becomes its current human and carries its slot as his client id. From here each window has
    // one manager of its own.
    window->remove_human(remote_human);
    far_window->add_human(remote_human);
    far_window->current_human = remote_human;
    remote_human->client_id = slot;

    CLUB *club = sides[0]->get_club();
    // Its screen from now on is none the game refreshes by itself.
    constexpr uint32_t far_screen = 40;
    uint32_t marker_serial = 100;
    // Sends a request that must be refused and returns once it has surely been served. No reply is
    // expected, so a marker with the next serial follows on the same connection: the first request
    // goes out with serial 100 and its marker with 101, the second with 101 and its marker with
    // 102. When the window's serial reaches the marker's, the request ahead of it has been
    // handled.
    const auto served = [&](int32_t code, auto write) {
        // Clears replies left from before, so that those checked at the end belong to this request
        // and its marker.
        remote.take_replies();
        QVOS_MSG message;
        make_request(message, 5, code, write, marker_serial, far_screen);
        EXPECT_TRUE(remote.send(message));
        // A request of a new screen after it: once the window has that screen, the request
        // before it was served too.
        QVOS_MSG marker;
        make_request(marker, 5, game_request_codes::acknowledge_mark, [](MESSAGE &m) { m.write_short(-5); },
                     ++marker_serial, far_screen);
        EXPECT_TRUE(remote.send(marker));
        EXPECT_TRUE(loopback::retry([&] {
            kernel()->tick();
            return far_window->get_link().screen_serial == marker_serial;
        }));
        // Its window was neither shown a new state of its manager nor refreshed.
        for (const auto &[reply, first] : remote.take_replies()) {
            // A refresh, or a client state starting with 1, would mean that the refused request
            // had taken effect for this window.
            EXPECT_NE(reply, game_server_codes::refresh) << code;
            EXPECT_FALSE(reply == game_server_codes::client_state && first == 1) << code;
        }
    };
    // Resigning from the club of the other window's manager, and choosing that manager.
    served(game_request_codes::resign_from_team, team(sides[0]));
    served(game_request_codes::select_human, person(human));
    served(game_request_codes::back_from_holiday, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(0);
        RAW_STRING().pack(m);
    });
    // This body is complete, with both bytes and the string, so it is not refused for being cut as
    // in the earlier test. The manager it names is held at the other window.
    served(game_request_codes::attach_human, [&](MESSAGE &m) {
        get_database()->write_person_reference(human, m, 0);
        m.write_char(1);
        m.write_char(0);
        RAW_STRING().pack(m);
    });

    // The first manager must still have his club, his connection and his window, and the remote
    // window must still show its own.
    EXPECT_EQ(club->get_manager(), human);
    EXPECT_EQ(human->get_club_team(), sides[0]);
    EXPECT_EQ(human->client_id, -1);
    EXPECT_EQ(window->current_human, human);
    EXPECT_FALSE(far_window->has_human(human));
    EXPECT_EQ(far_window->current_human, remote_human);
    // Closes the slot in the kernel the tests share, so that the later test runs without this
    // client.
    kernel()->disconnect(slot);
}

// Last: he leaves the game.
TEST_F(ScreenHandler, ResigningLeavesOnlyHisOwnClubAndRetiringTakesHimOut)
{
    // Another club's team: nothing changes.
    CLUB *other_club = sides[1]->get_club();
    // Whoever manages the other club is remembered, even if nobody does, and compared after the
    // request.
    PERSON *other_manager = other_club->get_manager();
    request(game_request_codes::resign_from_team, team(sides[1]));
    EXPECT_EQ(other_club->get_manager(), other_manager);
    EXPECT_EQ(human->get_club_team(), sides[0]);
    // A cut reference: nothing either.
    request(game_request_codes::resign_from_team, [](MESSAGE &m) { m.write_short(0); });
    EXPECT_EQ(human->get_club_team(), sides[0]);

    // His own club: he has left it, and stays in the game without a club.
    CLUB *club = sides[0]->get_club();
    // Makes sure he holds the post first; otherwise the check after resigning would pass without
    // anything having happened.
    ASSERT_EQ(club->get_manager(), human);
    request(game_request_codes::resign_from_team, team(sides[0]));
    EXPECT_NE(club->get_manager(), human);
    EXPECT_EQ(human->get_club_team(), nullptr);
    EXPECT_EQ(window->current_human, human);
    // The list is kept in a variable because the pointer from find_reply() points into it.
    const std::vector<REPLY> sent = take_replies();
    const REPLY *state = find_reply(sent, game_server_codes::client_state);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(read_client_state(state->body).state, 2);

    // Retiring takes him out of the game.
    request(game_request_codes::retire);
    // From here the window has no current human, which SetUp() would refuse, so no test of this
    // suite can follow.
    EXPECT_EQ(window->current_human, nullptr);
    EXPECT_FALSE(window->has_human(human));
}
