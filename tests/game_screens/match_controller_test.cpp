// The match controller over a real session of the game's match server: a screen whose
// requests go through the screen server to the match server, and whose replies the test
// hands back to the controller as the screen would, on the local connection and on a
// network one. Time comes from the host's settable tick source.
#include "game_screens/match_controller.h"

#include "report_capture.h"
#include "text_helpers.h"

#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/match_panel.h"
#include "match/event_type.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_server_world.h"
#include "match/match_team.h"
#include "platform/host/host.h"
#include "platform/sound_player.h"
#include "screen_framework/screen.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"
#include "widgets/pitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The screen's half of the protocol: requests begin with the screen head and go to the
// screen server over the screen's connection; the codes sent are kept.
class VIEWER_SCREEN : public SCREEN
{
public:
    // The connection and the key together name this viewer: pump() hands over a reply only when
    // both match. A connection of -1 is the local one.
    VIEWER_SCREEN(SCREEN_SERVER &screens, int16_t connection, uint32_t key)
        : SCREEN(MATCH_SERVER::match_screen_id), screens(screens), connection(connection), key(key)
    {
    }
    // Writes a head of three four-byte values, the key, the screen's serial and the screen id, and
    // then the request code. The code therefore starts at byte 12, which send_message() relies on.
    // The first write that fails ends the chain and gives false.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(key) && message.write_unsigned_long(get_screen_serial()) &&
               message.write_unsigned_long(MATCH_SERVER::match_screen_id) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // Skips the head to read the code, then goes back to the start, because the server has to
        // read the whole message from its first byte.
        message.seek(12);
        int32_t code = 0;
        message.read_long(code);
        sent.push_back(code);
        message.seek(0);
        // The server handles the request inside this call, so a test can check the session's state
        // straight after a request. Its replies are held by the test server until pump() takes
        // them.
        screens.receive_message(message, process_ids::screen_client_manager, connection);
        return true;
    }
    // A missing property reads "(none)", which keeps it apart from one that was published as an
    // empty text, as after a refused join.
    std::string property_text(uint32_t property) const
    {
        TYPED_VALUE value;
        if (!get_property(property, value))
            return "(none)";
        return text_of(value.get_string());
    }
    // Gives false for a missing property as well as for one set to false.
    bool property_bool(uint32_t property) const
    {
        TYPED_VALUE value;
        return get_property(property, value) && value.get_bool();
    }
    // Counts over the screen's whole life, so a test that looks at one step takes the count before
    // it and compares with that count plus the requests expected.
    int count_sent(int32_t code) const
    {
        int n = 0;
        for (int32_t each : sent)
            n += each == code;
        return n;
    }

    SCREEN_SERVER &screens;
    int16_t connection;
    uint32_t key;
    std::vector<int32_t> sent;
};

// What the viewer's sounds asked of the device: "play <file> <channel>" or "stop <channel>".
class RECORDING_PLAYER : public SOUND_PLAYER
{
public:
    // The list belongs to the controller and is shared by reference through RECORDED_SOUNDS, so it
    // has to outlive both objects that write to it.
    explicit RECORDING_PLAYER(std::vector<std::string> &heard) : heard(heard) {}
    void stop(int32_t channel) override { heard.push_back("stop " + std::to_string(channel)); }
    // Keeps the file name and the channel and drops the other arguments; true tells the caller
    // that the sound was started.
    bool play(int32_t channel, const FILE_NAME &name, int32_t, int32_t, bool) override
    {
        heard.push_back("play " + std::string(name.get_text()) + " " + std::to_string(channel));
        return true;
    }
    bool is_playing(int32_t) const override { return false; }
    std::vector<std::string> &heard;
};

// Replaces the output device alone. The table of sounds and the choice of row and channel stay
// those of MATCH_VIEWER_SOUNDS, so the recorded lines show what the game's own code asked for.
class RECORDED_SOUNDS : public MATCH_VIEWER_SOUNDS
{
public:
    explicit RECORDED_SOUNDS(std::vector<std::string> &heard) : heard(heard) {}
    std::unique_ptr<SOUND_PLAYER> make_player() override { return std::make_unique<RECORDING_PLAYER>(heard); }
    std::vector<std::string> &heard;
};

// The game's controller with its ties to the outside replaced: whether the connection is local,
// the sound device and the report's progress display. Everything else the tests see comes from
// MATCH_CONTROLLER itself.
class VIEWER_CONTROLLER : public MATCH_CONTROLLER
{
public:
    explicit VIEWER_CONTROLLER(bool local) : local(local) {}
    bool is_local_connection() const override { return local; }
    std::unique_ptr<MATCH_VIEWER_SOUNDS> make_sounds() override { return std::make_unique<RECORDED_SOUNDS>(heard); }
    void show_report_progress(int32_t percent) override { progress.push_back(percent); }
    void end_report_progress() override { progress.push_back(-1); }
    bool local;
    std::vector<std::string> heard;
    // The report's progress shown, -1 where it ended.
    std::vector<int32_t> progress;
};


// A page of the panels box that tells the controller when it is shown.
class PAGE_PANEL : public MATCH_PANEL
{
public:
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        class INFO : public PERSISTANT_CLASS_INFO
        {
        public:
            INFO() : PERSISTANT_CLASS_INFO(0x746D7070u, widget_category, "TEST_PAGE_PANEL") {}
            PERSISTENT *create() const override { return new PAGE_PANEL; }
        };
        // Made at the first call and kept until the program ends, so the reference handed out
        // stays valid for any panel, however late it is destroyed.
        static const INFO *info = new INFO;
        return *info;
    }
};

// The controls panel's stand-in: counts the times the controller asks it for the Actions
// menu's match options.
class OPTIONS_PANEL : public PAGE_PANEL, public MATCH_OPTIONS_OWNER
{
public:
    void refresh_match_options(MATCH_CONTROLLER &) override { ++refreshed; }
    int refreshed = 0;
};

// One viewer: a screen with the controller that works through it. The screen is declared first, so
// it is destroyed after the controller, and a connection of -1 makes the controller a local one.
struct VIEWER
{
    VIEWER(SCREEN_SERVER &screens, int16_t connection, uint32_t key)
        : screen(std::make_unique<VIEWER_SCREEN>(screens, connection, key)), controller(connection == -1)
    {
        // The screen says hello first, so the screen server knows it.
        QVOS_MSG hello;
        // This greeting goes straight to the screen server and not through send_message(), so it
        // does not appear among the screen's sent codes. The message is rewound before it is
        // handed over, since writing left the position at its end.
        start_request(hello, key, -1);
        hello.seek(0);
        screens.receive_message(hello, process_ids::screen_client_manager, connection);
    }
    // Detaching may still send a leave request, which goes through the screen to the server, so it
    // has to happen while both exist.
    ~VIEWER() { controller.detach(); }

    std::unique_ptr<VIEWER_SCREEN> screen;
    VIEWER_CONTROLLER controller;
    int replies = 0;
};

// Runs a match server, a screen server and any number of viewers in one process and one thread. A
// test makes a viewer, joins it, and then alternates between letting the controller act and
// calling pump(), which carries the server's replies back. Nothing reaches a controller from the
// server without pump() or a message the test builds by hand, which lets a test stop between a
// request and its answer.
class MatchController : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        // From here time stands still except where a test advances it, so the number of steps
        // played does not depend on the speed of the machine.
        host::set_manual_ticks(50000);
        // A fatal failure here keeps the test's body from running, so no test goes on in a world
        // without its templates.
        ASSERT_TRUE(server.world.templates_written);
        screens.set_screen_factory(forward_to_match_server);
    }
    void TearDown() override
    {
        // The viewers go first: their destructors detach the controllers, which may send leave
        // requests to the servers that are still there, and may still read the clock that is
        // released next.
        viewers.clear();
        host::clear_manual_ticks();
    }

    // Each viewer is held by a pointer of its own, so the returned reference stays valid when a
    // second viewer makes the vector grow.
    VIEWER &add_viewer(int16_t connection, uint32_t key)
    {
        viewers.push_back(std::make_unique<VIEWER>(screens, connection, key));
        return *viewers.back();
    }

    // Hands every reply the server sent to the viewer it names; replies lead to requests,
    // which lead to replies, until none is left (bounded).
    void pump()
    {
        for (int round = 0; round < 50; ++round) {
            // Takes the replies gathered so far; those caused by handling them are picked up in
            // the next round. A join needs several rounds, as its list, join and ready requests
            // each wait for an answer.
            std::vector<SENT_REPLY> replies = server.take_replies();
            if (replies.empty())
                return;
            for (const SENT_REPLY &reply : replies)
                for (auto &viewer : viewers)
                    if (viewer->screen->key == reply.client_key && viewer->screen->connection == reply.connection) {
                        QVOS_MSG body;
                        reply.fill(body);
                        // With several viewers the current screen may be another one's, so the
                        // receiving viewer's screen is made current before its controller acts on
                        // the reply.
                        viewer->screen->make_current();
                        viewer->controller.receive_server_message(reply.code, body);
                        ++viewer->replies;
                    }
        }
    }

    // Joins the match the fixture's date key and team index name, and pumps until the exchange has
    // settled. An accepted join ends with the controller paused; a refused one returns in the same
    // way, so the caller checks the state.
    void join(VIEWER &viewer, uint8_t control = 1)
    {
        viewer.screen->make_current();
        viewer.controller.attach(viewer.screen.get(), static_cast<int32_t>(server.fixture.get_date_key()),
                                 server.fixture.get_team_index(), control, nullptr);
        pump();
    }

    // Idle steps with time going on, until the match has reached the tick or the bound.
    void play_until(VIEWER &viewer, int32_t tick, int steps)
    {
        // Running out of steps is not reported, so callers check what was reached. With INT32_MAX
        // as the tick the loop simply uses up its steps, which the tests use to play on until
        // something else stops the match.
        for (int i = 0; i < steps; ++i) {
            const MATCH *match = viewer.controller.get_match_object();
            if (match && match->now >= tick)
                return;
            host::advance_manual_ticks(200);
            viewer.screen->make_current();
            viewer.controller.idle_step();
            pump();
        }
    }

    // The tests run one session at a time, so the first live one is the session meant.
    MATCH_SESSION *session() const { return server.get_live_sessions().get(0); }

    // The order of these three matters at destruction: the viewers go before the screen server
    // they send to, and that one before the match server it forwards to.
    SEEDED_MATCH_SERVER server;
    SCREEN_SERVER screens;
    std::vector<std::unique_ptr<VIEWER>> viewers;
};

// The game's own sounds, configuration and recordings, in the test world's data folder.
void place_game_sounds()
{
    const FOLDER data(FOLDER::data_folder);
    const std::filesystem::path into = std::filesystem::path(data.get_path()) / "sounds";
    std::filesystem::create_directories(into);
    // Existing files are overwritten, so a second test that places the sounds in the same folder
    // does not fail on those of the first.
    for (const auto &file : std::filesystem::directory_iterator(std::filesystem::path(BW4_DATA_FOLDER) / "sounds"))
        std::filesystem::copy_file(file.path(), into / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Builds an update as the session would send it. Equal from and target ticks change the mode or
// the state without playing anything, and the last argument marks the answer to a resync. The
// message is reset first, so that one can be used again, and rewound at the end for its reader.
void step_message(QVOS_MSG &message, uint8_t kind, int32_t from, int32_t target, uint8_t finished = 0,
                  uint8_t resync = 0)
{
    MATCH_STEP_MESSAGE body;
    body.kind = kind;
    body.from_tick = from;
    body.target_tick = target;
    body.finished = finished;
    body.not_advancing = resync;
    message.reset();
    body.write(message);
    message.seek(0);
}

} // namespace

TEST_F(MatchController, ALocalJoinUsesTheSessionsOwnMatchAndClosingDeletesNothing)
{
    VIEWER &viewer = add_viewer(-1, 31);
    join(viewer);
    ASSERT_EQ(server.get_session_count(), 1);
    MATCH_SESSION *live = session();
    MATCH_CONTROLLER &controller = viewer.controller;
    EXPECT_EQ(viewer.screen->count_sent(MATCH_CONTROLLER::request_match_list), 1);
    EXPECT_EQ(viewer.screen->count_sent(MATCH_CONTROLLER::request_join_code), 1);
    // The session's own match, found by the session's handle; nothing read, nothing owned.
    ASSERT_NE(live->get_match(), nullptr);
    EXPECT_EQ(controller.get_match_object(), live->get_match());
    EXPECT_FALSE(controller.owns_match());
    EXPECT_EQ(controller.get_session(), live->get_handle());
    EXPECT_EQ(controller.get_snapshot().get_length(), live->get_start_message().get_length());
    // The resync report's answer gives the requested state: paused, with the play text.
    EXPECT_EQ(viewer.screen->count_sent(MATCH_CONTROLLER::request_ready), 1);
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused);
    EXPECT_EQ(viewer.screen->property_text(MATCH_CONTROLLER::play_text_key), "Play");
    EXPECT_FALSE(viewer.screen->property_bool(MATCH_CONTROLLER::play_disabled_key));
    TYPED_VALUE published;
    ASSERT_TRUE(viewer.screen->get_property(MATCH_PANEL::controller_key, published));
    EXPECT_EQ(published.get_pointer(), static_cast<void *>(&controller));

    // Play: the session runs, the button reads "Pause", and steps are shown.
    controller.toggle_play();
    pump();
    EXPECT_EQ(live->state, session_states::running);
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);
    EXPECT_EQ(viewer.screen->property_text(MATCH_CONTROLLER::play_text_key), "Pause");
    play_until(viewer, 200, 400);
    EXPECT_GE(live->get_match()->now, 200);

    // Joining another match leaves this one first: its session would wait for this
    // viewer's ready report.
    const size_t before = viewer.screen->sent.size();
    // The request is handled at once, so the order of the two codes and the pause can be checked
    // before pump(): the leave has to come first, and it alone has paused the session here.
    controller.request_join(static_cast<int32_t>(server.fixture.get_date_key()), server.fixture.get_team_index());
    ASSERT_EQ(viewer.screen->sent.size(), before + 2);
    EXPECT_EQ(viewer.screen->sent[before], MATCH_CONTROLLER::request_leave);
    EXPECT_EQ(viewer.screen->sent[before + 1], MATCH_CONTROLLER::request_join_code);
    EXPECT_EQ(live->state, session_states::paused) << "the leave is this viewer's pause wish";
    pump();
    ASSERT_EQ(controller.get_session(), live->get_handle());

    // Closing the controlling viewer's screen leaves, which pauses the session; the
    // session's match lives on.
    controller.toggle_play();
    pump();
    ASSERT_EQ(live->state, session_states::running);
    controller.detach();
    // One leave came from joining again and the other from detaching.
    EXPECT_EQ(viewer.screen->count_sent(MATCH_CONTROLLER::request_leave), 2);
    EXPECT_EQ(controller.get_match_object(), nullptr);
    EXPECT_EQ(live->state, session_states::paused);
    ASSERT_EQ(session(), live);
    ASSERT_NE(live->get_match(), nullptr);
    EXPECT_TRUE(live->get_match()->is_usable());
}

TEST_F(MatchController, ANetworkViewerBuildsItsOwnMatchAndEndsWithTheSessionsScore)
{
    VIEWER &viewer = add_viewer(4, 32);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    ASSERT_NE(controller.get_match_object(), nullptr);
    EXPECT_TRUE(controller.owns_match());
    EXPECT_NE(controller.get_match_object(), session()->get_match());
    EXPECT_GT(controller.get_snapshot().get_length(), 0);
    // The session's result is there before the viewer has played a tick, which lets the end of
    // this test compare the viewer's own match with it.
    ASSERT_EQ(server.results.size(), 1u);

    controller.toggle_play();
    pump();
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);
    // The session stops at breaks in play; each time the viewer plays on.
    for (int guard = 0; guard < 60 && controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time; ++guard) {
        play_until(viewer, INT32_MAX, 4000);
        if (controller.get_play_state() == MATCH_CONTROLLER::play_state_paused) {
            controller.toggle_play();
            pump();
        }
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    // The viewer's match is an object of its own that ran through the updates, so the same last
    // tick and the same goals show that it followed the session's match exactly.
    EXPECT_EQ(controller.get_match_object()->now, server.results[0].last_tick);
    const MATCH *own = controller.get_match_object();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->stats->result.home.goals, server.results[0].home_goals);
    EXPECT_EQ(own->stats->result.away.goals, server.results[0].away_goals);
    EXPECT_EQ(viewer.screen->property_text(MATCH_CONTROLLER::play_text_key), "Play");
    EXPECT_TRUE(viewer.screen->property_bool(MATCH_CONTROLLER::play_disabled_key)) << "disabled at full time";
}

TEST_F(MatchController, WithTwoViewersNoStepGoesOutBeforeBothAreReadyAndAPlayWishWaits)
{
    VIEWER &first = add_viewer(4, 33);
    VIEWER &second = add_viewer(5, 34);
    join(first);
    join(second);
    ASSERT_EQ(session()->counted_clients, 2);
    // The session counts both, but the first viewer's own number still reads 1 after the second
    // has joined.
    EXPECT_EQ(first.controller.get_counted_viewers(), 1);
    EXPECT_EQ(second.controller.get_counted_viewers(), 2);

    // The first wants play while the second pauses: "Waiting...".
    first.controller.toggle_play();
    pump();
    EXPECT_EQ(first.controller.get_play_state(), MATCH_CONTROLLER::play_state_waiting);
    EXPECT_EQ(first.screen->property_text(MATCH_CONTROLLER::play_text_key), "Waiting...");
    // The second wish completes the agreement, and the session runs only then. The replies reach
    // both controllers, so the first leaves its waiting state without another click.
    second.controller.toggle_play();
    pump();
    ASSERT_EQ(session()->state, session_states::running);
    ASSERT_EQ(first.controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);

    // Only the first reports: the session sends nothing until the second has too.
    const int32_t before = session()->current_tick;
    const int replies_before = first.replies;
    // Only the first controller gets idle steps, though pump() serves both. The second therefore
    // plays nothing and reports nothing, and the first ends up awaiting an update.
    play_until(first, INT32_MAX, 30);
    EXPECT_EQ(session()->current_tick, before);
    EXPECT_EQ(first.replies, replies_before);
    EXPECT_EQ(first.controller.get_play_state(), MATCH_CONTROLLER::play_state_awaiting);
    play_until(second, INT32_MAX, 30);
    EXPECT_GT(session()->current_tick, before);
}

TEST_F(MatchController, ARefusedJoinLeavesNothingAndAPeersAddressIsNeverRead)
{
    server.refuse_builds = true;
    VIEWER &refused = add_viewer(4, 35);
    join(refused);
    EXPECT_EQ(refused.controller.get_play_state(), MATCH_CONTROLLER::play_state_refused);
    // The text is published but empty, unlike the "(none)" of a property that was not set.
    EXPECT_EQ(refused.screen->property_text(MATCH_CONTROLLER::play_text_key), "");
    refused.controller.detach();
    EXPECT_EQ(refused.screen->count_sent(MATCH_CONTROLLER::request_leave), 0) << "a refused join is not left";

    // A network join reply with a non-zero match address fails the join; nothing is
    // taken from the local game either.
    server.refuse_builds = false;
    VIEWER &network = add_viewer(4, 36);
    join(network);
    ASSERT_EQ(server.get_session_count(), 1);
    // The head carries the real session's handle, date and team, so the address that follows it is
    // the one thing a network viewer must turn down. Both values of has_match are tried, since the
    // refusal may not depend on that flag.
    MATCH_SESSION_START head;
    head.date_key = server.fixture.get_date_key();
    head.team_index = server.fixture.get_team_index();
    head.session = session()->get_handle();
    head.client = 99;
    head.has_match = 1;
    for (uint8_t full : {uint8_t(1), uint8_t(0)}) {
        VIEWER_CONTROLLER remote(false);
        VIEWER_SCREEN screen(screens, 4, 36);
        screen.make_current();
        remote.attach(&screen, -2, -2, 1, nullptr);
        head.has_match = full;
        QVOS_MSG reply;
        ASSERT_TRUE(head.write(reply));
        reply.write_unsigned_long(0x12345678u);
        reply.write_long(-1);
        reply.seek(0);
        EXPECT_TRUE(remote.receive_server_message(MATCH_CONTROLLER::reply_joined, reply));
        EXPECT_EQ(remote.get_play_state(), MATCH_CONTROLLER::play_state_refused) << int(full);
        EXPECT_EQ(remote.get_match_object(), nullptr);
        EXPECT_EQ(remote.get_match_stats(), nullptr);
        // The session counted the viewer: it is told at once that the viewer is gone.
        EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_leave), 1);
        // The screen is declared after the controller and is destroyed before it at the end of
        // each round, so the controller has to let go of it here.
        remote.detach();
    }
}

TEST_F(MatchController, UpdatesDriveStepModesPanelsAndPendingClicks)
{
    VIEWER &viewer = add_viewer(4, 37);
    // The panels box: the pitch, the highlights and the debug pitch.
    VIEWER_SCREEN &screen = *viewer.screen;
    screen.make_current();
    auto *box = new MULTI_BOX;
    box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::panels_container_id));
    screen.add_child(box, true, -1);
    for (uint32_t id : {code("mpit"), MATCH_CONTROLLER::highlights_panel, MATCH_CONTROLLER::debug_pitch_panel}) {
        auto *page = new PAGE_PANEL;
        page->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        box->add_child(page, true, -1);
    }
    // The pages are in place and initialised before the join, because the panels' set-up that
    // follows it looks the container up on the screen.
    screen.send_init();
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    ASSERT_EQ(controller.get_panels_container(), box);
    controller.panel_shown(code("mpit"));
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused);

    // A click while an update is awaited acts when the update comes.
    controller.toggle_play();
    pump();
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);
    const int wishes = screen.count_sent(MATCH_CONTROLLER::request_wish);
    // There is no pump() here, so the server's replies stay where they are: the controller plays
    // to the end of its last update, reports, and is left awaiting the next one.
    for (int i = 0; i < 50 && controller.get_play_state() != MATCH_CONTROLLER::play_state_awaiting; ++i) {
        host::advance_manual_ticks(200);
        controller.idle_step();
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_awaiting);
    controller.toggle_play();
    EXPECT_TRUE(controller.is_toggle_pending());
    // The click is only remembered for now. It becomes exactly one wish request once pump()
    // delivers the awaited update, and the pending mark is cleared with it.
    EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_wish), wishes);
    pump();
    EXPECT_FALSE(controller.is_toggle_pending());
    EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_wish), wishes + 1);
    EXPECT_EQ(session()->state, session_states::paused);

    // Fed updates: step mode 0 keeps the mode; skip to play selects the highlights panel,
    // and back restores the one shown before.
    const int32_t at = controller.get_match_object()->now;
    // The state decides whether an update is taken, so it is put back to playing before each
    // message fed by hand.
    controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
    QVOS_MSG skip;
    step_message(skip, MATCH_CONTROLLER::step_skip, at, at);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, skip);
    EXPECT_EQ(controller.get_step_mode(), MATCH_CONTROLLER::step_skip);
    QVOS_MSG keep;
    step_message(keep, 0, at, at);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, keep);
    EXPECT_EQ(controller.get_step_mode(), MATCH_CONTROLLER::step_skip);
    controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
    QVOS_MSG play;
    step_message(play, MATCH_CONTROLLER::step_play, at, at + 5);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, play);
    EXPECT_EQ(controller.get_step_mode(), MATCH_CONTROLLER::step_play);
    // The switch to a played step brings up the highlights and remembers the page shown before as
    // the last panel; the skip step that follows uses it to go back.
    EXPECT_EQ(box->get_selected(), MATCH_CONTROLLER::highlights_panel);
    EXPECT_EQ(controller.get_shown_panel(), MATCH_CONTROLLER::highlights_panel);
    EXPECT_EQ(controller.get_last_panel(), code("mpit"));
    controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
    QVOS_MSG back;
    step_message(back, MATCH_CONTROLLER::step_skip, at + 5, at + 5);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, back);
    EXPECT_EQ(box->get_selected(), code("mpit"));
    EXPECT_EQ(controller.get_shown_panel(), code("mpit"));

    // With the debug pitch shown, a highlight does not switch panels.
    box->set_property(MULTI_BOX::enable_page_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::debug_pitch_panel));
    box->set_property(MULTI_BOX::selected_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::debug_pitch_panel));
    ASSERT_EQ(controller.get_shown_panel(), MATCH_CONTROLLER::debug_pitch_panel);
    controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
    QVOS_MSG again;
    step_message(again, MATCH_CONTROLLER::step_play, at + 5, at + 6);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, again);
    EXPECT_EQ(box->get_selected(), MATCH_CONTROLLER::debug_pitch_panel);

    // During a jump updates are ignored.
    controller.request_jump_to_tick(at + 100);
    ASSERT_EQ(screen.count_sent(MATCH_CONTROLLER::request_jump), 1);
    // The jump request is not pumped, so the jumping state is set by hand. The update that follows
    // spans now + 400 to now + 440, and an unchanged clock shows that none of it was played.
    controller.set_play_state(MATCH_CONTROLLER::play_state_jumping);
    const int32_t now = controller.get_match_object()->now;
    QVOS_MSG ignored;
    step_message(ignored, MATCH_CONTROLLER::step_skip, now + 400, now + 440);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, ignored);
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_jumping);
    EXPECT_EQ(controller.get_match_object()->now, now);

    // Full time: state 5, "Play", disabled.
    QVOS_MSG finished;
    step_message(finished, MATCH_CONTROLLER::step_skip, now, now, 1);
    controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, finished);
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    EXPECT_EQ(screen.property_text(MATCH_CONTROLLER::play_text_key), "Play");
    EXPECT_TRUE(screen.property_bool(MATCH_CONTROLLER::play_disabled_key));
}

TEST_F(MatchController, AReplayEndsMoreThanThreeTicksAfterItsEndAndGoesOnToTheNextShownIncident)
{
    VIEWER &viewer = add_viewer(4, 38);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    ASSERT_NE(controller.get_match_object(), nullptr);
    // Importance 7, 3 and 6: the "Key" mode (2) shows the first and the last.
    MATCH_INCIDENT_LIST &incidents = controller.get_incidents();
    // The first tick given is the incident's start and the one after the -1 its end, so this one
    // is replayed from 100 to 140.
    incidents.add(new MATCH_KEY_INCIDENT(RAW_STRING("Goal"), 100, -1, 140, 130, 7, -1, 8142, 0, 1));
    incidents.add(new MATCH_KEY_INCIDENT(RAW_STRING("Corner"), 200, -1, 220, 215, 3, -1, 8100, 0, 2));
    incidents.add(new MATCH_KEY_INCIDENT(RAW_STRING("Save"), 300, -1, 330, 320, 6, -1, 8047, 0, 3));
    EXPECT_EQ(controller.get_incident(3), nullptr) << "out of range";

    // An index of -1 leaves the choice to the controller, which takes the first incident that mode
    // 2 shows, index 0.
    controller.replay_incident(-1, 2);
    ASSERT_EQ(controller.get_replay_index(), 0);
    EXPECT_EQ(controller.get_next_replay(), 2) << "the corner is not shown in the Key mode";
    EXPECT_EQ(controller.get_highlight_mode(), 2);
    EXPECT_EQ(controller.get_step_mode(), MATCH_CONTROLLER::step_play);
    EXPECT_EQ(controller.get_match_object()->now, 100);
    EXPECT_EQ(controller.get_current_incident().start_tick, 100);

    // Played on tick by tick: the first replay ends once the match is more than 3 ticks
    // past its end, and the next one starts at once.
    int32_t ended_at = -1;
    // The replay runs on the viewer's own match, so it needs no pump(). The tick is noted before
    // each step because the step that ends the replay has already moved the clock to the next
    // incident. With an end at 140, the replay is over at 144, the first tick more than 3 past it.
    for (int i = 0; i < 400 && controller.get_replay_index() == 0; ++i) {
        const int32_t before = controller.get_match_object()->now;
        host::advance_manual_ticks(200);
        controller.idle_step();
        if (controller.get_replay_index() != 0)
            ended_at = before;
    }
    ASSERT_EQ(controller.get_replay_index(), 2);
    EXPECT_GE(ended_at, 143);
    EXPECT_LE(ended_at, 144);
    EXPECT_EQ(controller.get_match_object()->now, 300);
    EXPECT_EQ(controller.get_next_replay(), -1);
    // An end tick of -1 means that no replay is running. The incident ends at 330 and no further
    // one is shown, so the match stops at 330 + 4 = 334.
    for (int i = 0; i < 400 && controller.get_replay_end_tick() != -1; ++i) {
        host::advance_manual_ticks(200);
        controller.idle_step();
    }
    EXPECT_EQ(controller.get_replay_end_tick(), -1);
    EXPECT_EQ(controller.get_match_object()->now, 334);

    controller.exit_replay();
    // Leaving the replay drops the match it ran on, so a caller has to expect null from here until
    // a match is made again.
    EXPECT_EQ(controller.get_match_object(), nullptr);
    EXPECT_EQ(controller.get_replay_index(), -1);
}

TEST_F(MatchController, TheIncidentMenuTakesOnlyACountTheListCanHold)
{
    VIEWER_CONTROLLER controller(false);
    VIEWER_SCREEN screen(screens, 4, 39);
    screen.make_current();
    controller.attach(&screen, -2, -2, 1, nullptr);
    // The count announced and the number of incidents really written are separate arguments, so a
    // reply can claim more than it holds.
    const auto menu = [&](int32_t count, int32_t written) {
        QVOS_MSG reply;
        reply.write_long(count);
        for (int32_t i = 0; i < written; ++i) {
            // Incident i starts at tick 1000 * (i + 1): the second one starts at 2000, which is
            // the id checked for item 1.
            MATCH_KEY_INCIDENT incident(RAW_STRING("Shot"), 1000 * (i + 1), -1, 1000 * (i + 1) + 50, -1, 5, -1, 8047,
                                        0, static_cast<uint8_t>(i));
            incident.write(reply);
        }
        reply.seek(0);
        controller.receive_server_message(MATCH_CONTROLLER::reply_incident_menu, reply);
    };
    menu(-1, 0);
    EXPECT_FALSE(controller.get_incident_menu()) << "a negative count reads nothing";
    // The largest signed 16-bit number is 32767, so this is the first count that is too large. Two
    // incidents are written with it to show that the count alone refuses the reply.
    menu(32768, 2);
    EXPECT_FALSE(controller.get_incident_menu()) << "beyond the list's 16-bit index";
    menu(2, 2);
    ASSERT_TRUE(controller.get_incident_menu());
    ASSERT_EQ(controller.get_incident_menu()->count_items(), 2);
    EXPECT_EQ(controller.get_incident_menu()->get_item(1)->get_id(), 2000u) << "the start tick is the id";
    TYPED_VALUE published;
    ASSERT_TRUE(screen.get_property(MATCH_CONTROLLER::incident_menu_key, published));
    // The screen holds the same pointer as the controller, so anything that reads the property
    // shares the controller's list and has no copy of its own.
    EXPECT_EQ(published.get_pointer(), controller.get_incident_menu().get());
    // A count beyond what came stops at the message's end.
    menu(5, 1);
    EXPECT_EQ(controller.get_incident_menu()->count_items(), 1);
    controller.detach();
}

TEST_F(MatchController, APickOnThePitchSelectsItsFigureAndTheBallNone)
{
    VIEWER &viewer = add_viewer(4, 40);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    PITCH_WITH_PLAYERS pitch;
    controller.set_pitch(&pitch);
    // Eleven players a side. With the ball in front they fill slots 1 to 22, and the officials
    // follow.
    ASSERT_EQ(controller.get_player_count(), 22);
    EXPECT_EQ(pitch.count_icons(), controller.count_slots());
    // The ball, then the players, then the officials; each slot's icon is its index.
    EXPECT_EQ(controller.get_slot(0).figure, nullptr);
    EXPECT_EQ(controller.get_ball_icon(), 0);
    // Sends the event the pitch would send for a click, with the icon as a 16-bit value, and
    // expects the controller to take it whatever was picked.
    const auto pick = [&](int32_t icon) {
        EVENT event(MATCH_CONTROLLER::pick_type, 0);
        event.set_value(PITCH_WITH_PLAYERS::select_key, TYPED_VALUE::construct_short(static_cast<int16_t>(icon)));
        EXPECT_TRUE(controller.handle_event(MATCH_CONTROLLER::pick_type, event));
    };
    pick(5);
    EXPECT_EQ(controller.get_selected_slot(), 5);
    pick(controller.get_ball_icon());
    EXPECT_EQ(controller.get_selected_slot(), -1) << "the ball is no figure";
    pick(-1);
    EXPECT_EQ(controller.get_selected_slot(), -1);
    // A reset empties the pitch under the slots: handed over again, it is filled again.
    const int16_t slots = controller.count_slots();
    // The controller's slots outlive the pitch's icons. Handing over an emptied pitch must fill it
    // from the slots without adding new ones, while a full pitch must not get a second set.
    pitch.remove_all_icons();
    controller.set_pitch(&pitch);
    EXPECT_EQ(controller.count_slots(), slots);
    EXPECT_EQ(pitch.count_icons(), slots);
    controller.set_pitch(&pitch);
    EXPECT_EQ(pitch.count_icons(), slots) << "a full pitch handed over again is left alone";
    // A pitch made again, as on coming back from the tactics while the match waits, shows
    // the match's clock at once: it stood blank until play went on.
    {
        PITCH_WITH_PLAYERS again;
        TYPED_VALUE minutes;
        ASSERT_TRUE(again.get_property(PITCH_WITH_PLAYERS::minutes_key, minutes));
        EXPECT_EQ(minutes.get_short(), -1) << "a new pitch has no clock of its own";
        controller.set_pitch(&again);
        ASSERT_TRUE(again.get_property(PITCH_WITH_PLAYERS::minutes_key, minutes));
        EXPECT_GE(minutes.get_short(), 0);
        // The inner pitch is destroyed at the end of this block, so the controller is given the
        // outer one back first.
        controller.set_pitch(&pitch);
    }
    // The pitch is a local object and is gone before the fixture detaches its viewers, so the
    // controller has to drop it here.
    controller.detach();
    EXPECT_EQ(controller.get_pitch(), nullptr);
}

// Channels apart by more than 155 in all, as the pitch tells colours apart.
bool colours_apart(COLOUR a, COLOUR b)
{
    // Adds up the differences of the three channels. The blue and the white used below differ by
    // 239 + 223 + 95 = 557 and are apart, while two whites give 0.
    return std::abs(a.get_red() - b.get_red()) + std::abs(a.get_green() - b.get_green()) +
               std::abs(a.get_blue() - b.get_blue()) >
           155;
}

TEST_F(MatchController, EverySideKeeperAndTheOfficialsAreDressedApartWithNumbersThatRead)
{
    VIEWER &viewer = add_viewer(4, 44);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    MATCH *match = controller.get_match_object();
    ASSERT_NE(match, nullptr);
    MATCH_TEAM &home = *match->teams[0];
    MATCH_TEAM &away = *match->teams[1];
    const COLOUR blue(0xFF1020A0u), white(0xFFFFFFFFu), yellow(0xFFFFF000u), black(0xFF000000u);
    struct CASE
    {
        const char *name;
        // The home and away shirts the match gives (fill, number), and which are kept.
        COLOUR home_fill, home_text, away_fill, away_text;
        bool home_kept, away_kept;
    };
    // The first row copies the sides' colours here, before the loop overwrites them in the match.
    const CASE cases[] = {
        // The clubs have no colours: both sides come in the default white on black.
        {"the world's own", home.kit_background, home.kit_foreground, away.kit_background, away.kit_foreground,
         true, false},
        {"two sides in one colour", blue, white, blue, white, true, false},
        {"numbers the shirt swallows", white, white, blue, white, false, true},
        {"two kits that differ", blue, white, yellow, black, true, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        home.kit_background = c.home_fill;
        home.kit_foreground = c.home_text;
        away.kit_background = c.away_fill;
        away.kit_foreground = c.away_text;
        // Each case needs a new pitch, because one that already has its icons is left alone when
        // it is handed over again.
        PITCH_WITH_PLAYERS pitch;
        controller.set_pitch(&pitch);
        ASSERT_EQ(pitch.count_icons(), controller.count_slots());
        // The sets are the home players, the home keeper, the away players, the away keeper and
        // the officials. Colour 0 of a set is the shirt and colour 2 the number. Each set is
        // compared with those before it, which covers all ten pairs.
        for (int32_t set = 0; set < 5; ++set) {
            EXPECT_TRUE(colours_apart(pitch.get_kit_colour(set, 0), pitch.get_kit_colour(set, 2)))
                << "kit " << set << "'s number reads on its shirt";
            for (int32_t other = 0; other < set; ++other)
                EXPECT_TRUE(colours_apart(pitch.get_kit_colour(set, 0), pitch.get_kit_colour(other, 0)))
                    << "kits " << other << " and " << set;
        }
        EXPECT_EQ(pitch.get_kit_colour(0, 0).get_value() == c.home_fill.get_value(), c.home_kept);
        EXPECT_EQ(pitch.get_kit_colour(2, 0).get_value() == c.away_fill.get_value(), c.away_kept);
        // The players wear their sides' sets: each keeper his side's second one.
        for (int32_t i = 0; i < controller.get_player_count(); ++i) {
            // Slot 0 is the ball, so player i stands in slot i + 1. An away keeper, for example,
            // has side 1 and wears set 2 * 1 + 1 = 3.
            const int32_t slot = i + 1;
            const auto *player = static_cast<const MATCH_PLAYER *>(controller.get_slot(slot).figure);
            const int32_t side = player->team == match->teams[0] ? 0 : 1;
            EXPECT_EQ(pitch.get_icon_kit(controller.get_slot(slot).icon), 2 * side + (player->is_goalkeeper() ? 1 : 0));
        }
        // This round's pitch is about to be destroyed, so the controller must not keep it.
        controller.set_pitch(nullptr);
    }
    controller.detach();
}

TEST_F(MatchController, AManWhoComesOnTakesTheSlotOfTheOneWhoWentOff)
{
    VIEWER &viewer = add_viewer(4, 42);
    viewer.screen->make_current();
    // The info container is added before the join, so that it is there when the panels are set up.
    auto *info = new GROUP_BOX;
    info->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::info_container_id));
    viewer.screen->add_child(info, true, -1);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    PITCH_WITH_PLAYERS pitch;
    controller.set_pitch(&pitch);
    ASSERT_EQ(controller.get_player_count(), 22);
    MATCH *match = controller.get_match_object();
    MATCH_TEAM &home = *match->teams[0];
    ASSERT_NE(home.manager, nullptr);
    // The first home player's slot, and a man on the bench.
    const int32_t slot = 1;
    auto *gone = dynamic_cast<MATCH_PLAYER *>(controller.get_slot(slot).figure);
    ASSERT_NE(gone, nullptr);
    MATCH_PLAYER *coming = nullptr;
    // Empty places in the list are skipped. The loop does not stop at the first match, so it
    // settles on the last man who is not in play.
    for (MATCH_PLAYER *player : home.players)
        if (player && !player->is_in_play() && player != gone)
            coming = player;
    ASSERT_NE(coming, nullptr);
    controller.set_step_mode(MATCH_CONTROLLER::step_play);
    host::advance_manual_ticks(200);
    // One round of animation before the change, to make sure the slot shows the first man and that
    // the later swap comes from the substitution.
    controller.animate();
    ASSERT_EQ(controller.get_slot(slot).figure, gone);

    // Does by hand what a substitution changes: both men's status, the new man's number and the
    // manager's remaining count. The animation has to pick the swap up from these.
    gone->pitch_status = pitch_statuses::substituted;
    coming->pitch_status = pitch_statuses::on_pitch;
    coming->shirt_number = 14;
    --home.manager->substitutions_left;
    for (int i = 0; i < 4; ++i) {
        host::advance_manual_ticks(200);
        controller.animate();
    }
    EXPECT_EQ(controller.get_slot(slot).figure, coming);
    EXPECT_EQ(pitch.get_icon_kit(controller.get_slot(slot).icon), coming->is_goalkeeper() ? 1 : 0);
    int shown = 0;
    // Looks through all slots and not only the one that changed, so a man moved to another place
    // would be found too.
    for (int32_t i = 0; i < controller.count_slots(); ++i)
        shown += controller.get_slot(i).figure == gone;
    EXPECT_EQ(shown, 0) << "the man who went off is shown nowhere";
    controller.detach();
}

TEST_F(MatchController, TheCrowdIsHeardWhenPlayGoesOnAndSilencedWhenItStops)
{
    place_game_sounds();
    // The crowd's recording is one the sound player takes.
    FOLDER sounds(FOLDER::data_folder);
    ASSERT_TRUE(sounds.enter_subfolder("sounds"));
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open_without_header(sounds, FILE_NAME("crowd"), FILE_TYPE(".wav"), 0, FILE_STREAM::read_binary));
    SOUND crowd_sound;
    EXPECT_EQ(read_wave_file(stream, crowd_sound), WAVE_READ::read);
    stream.close();
    EXPECT_GT(crowd_sound.get_frame_count(), 44100) << "a second of sound at the least";
    VIEWER &viewer = add_viewer(4, 48);
    join(viewer);
    VIEWER_CONTROLLER &controller = viewer.controller;
    ASSERT_NE(controller.get_sounds(), nullptr);
    // The crowd's row, looping at both ends.
    ASSERT_GT(controller.get_sounds()->get_row_count(), MATCH_VIEWER_SOUNDS::crowd_row);
    // Sends one state reply and returns the sounds it caused. The list is cleared just before, so
    // sounds of the join or of an earlier case do not count.
    const auto session_state = [&](int32_t state, uint8_t stopped) {
        MATCH_STATE_MESSAGE body;
        body.session_state = state;
        body.client_state = 1;
        body.stop_kind = stopped;
        QVOS_MSG message;
        body.write(message);
        message.seek(0);
        controller.heard.clear();
        EXPECT_TRUE(controller.receive_server_message(MATCH_CONTROLLER::reply_session_state, message));
        return controller.heard;
    };
    // Each end's channel is stopped and the crowd started on it.
    const std::vector<std::string> crowd = {"stop 0", "play crowd 0", "stop 1", "play crowd 1"};
    // The outcome depends on both values: stop kinds 1 and 5 start the crowd when the state is
    // playing and silence every channel, written as -1, when it is paused or full time. Kinds 0
    // and 4 cause no sound at all.
    const struct
    {
        int32_t state;
        uint8_t stopped;
        std::vector<std::string> heard;
    } cases[] = {
        {MATCH_CONTROLLER::play_state_playing, 1, crowd},
        {MATCH_CONTROLLER::play_state_playing, 5, crowd},
        {MATCH_CONTROLLER::play_state_paused, 1, {"stop -1"}},
        {MATCH_CONTROLLER::play_state_full_time, 5, {"stop -1"}},
        // Play that did not stop by itself changes nothing.
        {MATCH_CONTROLLER::play_state_playing, 0, {}},
        {MATCH_CONTROLLER::play_state_paused, 4, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session_state(c.state, c.stopped), c.heard) << c.state << " " << int(c.stopped);

    // An update that answers a resync in a half of play brings the crowd back.
    QVOS_MSG update;
    // One tick takes the match past the kick-off into a period of play, which the resync answer
    // needs to bring the crowd back; the next line confirms the period.
    controller.get_match_object()->run(run_modes::one_tick, 0, 0, 0, 0);
    ASSERT_EQ(controller.get_match_object()->get_period_code(), 2);
    const int32_t now = controller.get_match_object()->now;
    step_message(update, MATCH_CONTROLLER::step_skip, now, now, 0, 1);
    controller.heard.clear();
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, update);
    EXPECT_EQ(controller.heard, crowd);
    // An ordinary update with ticks to play must not start the crowd again over itself.
    step_message(update, MATCH_CONTROLLER::step_skip, now, now + 40);
    controller.heard.clear();
    controller.receive_server_message(MATCH_CONTROLLER::reply_update, update);
    EXPECT_TRUE(controller.heard.empty());

    // A replay starts with the crowd.
    controller.get_incidents().add(new MATCH_KEY_INCIDENT(RAW_STRING("Goal"), 100, -1, 140, 130, 7, -1, 8142, 0, 1));
    controller.heard.clear();
    controller.replay_incident(0, -1);
    ASSERT_EQ(controller.get_replay_index(), 0);
    // The panels' set-up silences everything first.
    ASSERT_GE(controller.heard.size(), crowd.size());
    EXPECT_EQ(controller.heard.front(), "stop -1");
    // Only the last four lines are compared, because the panels' set-up puts its own "stop -1" in
    // front of the crowd's.
    EXPECT_EQ(std::vector<std::string>(controller.heard.end() - 4, controller.heard.end()), crowd);
}

TEST_F(MatchController, TheEffectsTheCommentaryNamesArePlayedOverTheCrowdAsTheirEventsHappen)
{
    place_game_sounds();
    // Each effect row of the game's table names recordings the sound player takes.
    MATCH_SOUNDS table;
    table.load();
    const std::vector<std::string> effects = {"whistle", "kick", "cheer", "groan", "goal_roar"};
    // Row 25 is the last one read, so the table needs at least 26 rows. Rows 21 to 25 belong to
    // the five names in order: row 21 is effects[0] and row 25 is effects[4].
    ASSERT_GE(table.get_row_count(), 26);
    FOLDER sounds(FOLDER::data_folder);
    ASSERT_TRUE(sounds.enter_subfolder("sounds"));
    for (int32_t row = 21; row <= 25; ++row) {
        ASSERT_EQ(table.get_row(row).size(), 1u) << row;
        const MATCH_SOUND_SAMPLE &sample = table.get_row(row)[0];
        EXPECT_EQ(text_of(sample.name), effects[static_cast<size_t>(row - 21)]);
        EXPECT_EQ(sample.kind, 2) << "a free channel, leaving the crowd's two alone";
        EXPECT_EQ(sample.loop, 0);
        FILE_STREAM stream;
        ASSERT_TRUE(stream.open_without_header(sounds, FILE_NAME(sample.name), FILE_TYPE(".wav"), 0,
                                               FILE_STREAM::read_binary));
        SOUND sound;
        EXPECT_EQ(read_wave_file(stream, sound), WAVE_READ::read) << row;
        stream.close();
        EXPECT_GT(sound.get_frame_count(), 1000) << row;
    }

    // The commentary in the world's language, English, whose texts name the sounds.
    auto *english = new LANGUAGE;
    english->set_unique_id(8);
    server.world.database.get_table(table_ids::languages)->add_record(english);
    server.world.database.set_current_language(english);
    // The event table is shared by all matches and loaded for the current language, so the
    // language is set first and whatever an earlier test loaded is dropped before loading.
    MATCH_EVENT_HANDLER::reset_event_table();
    ASSERT_TRUE(MATCH_EVENT_HANDLER::load_events());
    ASSERT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
    // Drops the shared table at the end of the test, and also when a failed assertion returns
    // early, so later tests do not see these events.
    struct FORGET_EVENTS
    {
        ~FORGET_EVENTS() { MATCH_EVENT_HANDLER::reset_event_table(); }
    } forget;

    VIEWER &viewer = add_viewer(4, 53);
    join(viewer);
    VIEWER_CONTROLLER &controller = viewer.controller;
    MATCH &match = *controller.get_match_object();
    const MATCH_EVENT_HANDLER &handler = *match.get_event_handler();
    // Played tick by tick until a logged event's texts name a sound row.
    controller.set_step_mode(MATCH_CONTROLLER::step_play);
    int32_t named = -1;
    std::vector<std::string> heard;
    for (int i = 0; i < 40000 && named < 0 && match.is_usable(); ++i) {
        const int32_t before = handler.get_count();
        controller.heard.clear();
        // Sets a target one tick ahead, and step_match() then plays it. One tick at a time ties
        // the sounds recorded to the events logged in that tick.
        controller.advance_to(match.now, match.now + 1);
        controller.step_match();
        // Only events logged by this tick are looked at. The end is held to log_size, the number
        // of entries that may be indexed, even if the count is larger.
        for (int32_t e = before; e < std::min(handler.get_count(), MATCH_EVENT_HANDLER::log_size) && named < 0; ++e) {
            const EVENT_TYPE *type = MATCH_EVENT_HANDLER::get_event_type(handler.get_log()[e].event_id);
            for (int32_t t = 0; type && t < type->texts.get_count() && named < 0; ++t)
                if (type->texts.get(t)->sound_row >= 0)
                    named = type->texts.get(t)->sound_row;
        }
        // Copied in each round, because the next one clears the controller's list; after the loop
        // it holds the sounds of the tick that named the row.
        heard = controller.heard;
    }
    ASSERT_GE(named, 21) << "no event of a match named a sound";
    ASSERT_LE(named, 25);
    const std::string effect = effects[static_cast<size_t>(named - 21)];
    // The space after the name belongs to the prefix, so a recording whose name merely begins with
    // the effect's name does not match.
    const auto played = std::find_if(heard.begin(), heard.end(),
                                     [&](const std::string &one) { return one.rfind("play " + effect + " ", 0) == 0; });
    ASSERT_NE(played, heard.end()) << effect;
    // "play " and the space after the name make six characters, so in "play kick 3" the channel
    // starts at 6 + 4 = 10.
    const int channel = std::stoi(played->substr(6 + effect.size()));
    EXPECT_GE(channel, MATCH_SOUNDS::first_free_channel);
    EXPECT_LT(channel, MATCH_SOUNDS::first_free_channel + MATCH_SOUNDS::free_channels);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "stop 0") + std::count(heard.begin(), heard.end(), "stop 1"), 0)
        << "the crowd's channels go on";
}

TEST_F(MatchController, InAHighlightDeadBallIsPlayedThroughButTheWholeMatchModeShowsEveryTick)
{
    VIEWER &viewer = add_viewer(4, 50);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    // Where the ball first goes dead after the kick-off, in a match of the snapshot's own.
    MATCH probe;
    // Earlier reads leave the snapshot's position elsewhere, so it is rewound before unpacking.
    // Starting from the same data, the probe takes the same course as the viewer's match, and the
    // tick it finds holds for both.
    controller.get_snapshot().seek(0);
    ASSERT_TRUE(probe.unpack(controller.get_snapshot()));
    probe.prepare_kick_off(0, true);
    int32_t dead = -1;
    // The ball is not in play before the kick-off either, so only the change from live to dead
    // counts as going dead.
    bool was_live = false;
    for (int i = 0; i < 20000 && dead < 0 && probe.is_usable(); ++i) {
        probe.run(run_modes::one_tick, 0, 0, 0, 0);
        const bool live = (probe.state_flags & match_states::ball_in_play) != 0;
        if (was_live && !live)
            dead = probe.now;
        was_live = live;
    }
    // The incident starts 60 ticks earlier, so this keeps its start above 0. It then covers 60
    // ticks of live play and a long stretch after the ball went dead.
    ASSERT_GT(dead, 60);
    controller.get_incidents().add(
        new MATCH_KEY_INCIDENT(RAW_STRING("Out"), dead - 60, -1, dead + 600, dead + 500, 7, -1, 8100, 0, 1));
    for (const uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(mode));
        controller.replay_incident(0, mode);
        ASSERT_EQ(controller.get_replay_index(), 0);
        int32_t longest = 0, steps = 0;
        for (int i = 0; i < 2000 && controller.get_replay_end_tick() != -1; ++i) {
            const int32_t before = controller.get_match_object()->now;
            // Plenty of time passes at each step, so a step of a single tick in mode 0 is not
            // caused by a clock that hardly moved.
            host::advance_manual_ticks(600);
            controller.idle_step();
            // The step that ends the replay is left out of the measure, as the replay's match may
            // no longer stand where its play stopped.
            if (controller.get_replay_end_tick() == -1)
                break;
            longest = std::max(longest, controller.get_match_object()->now - before);
            ++steps;
        }
        EXPECT_GT(steps, 0);
        if (mode == 0)
            EXPECT_EQ(longest, 1) << "every tick is shown";
        else
            EXPECT_GT(longest, 1) << "the dead ball is run through in one step";
        // Ends this replay, so that the second mode starts the same incident anew.
        controller.exit_replay();
    }
}

TEST_F(MatchController, CommentaryOnlyWaitsForTheLinesOfWhatWasPlayedButNotWithoutAStripToTellThem)
{
    VIEWER &viewer = add_viewer(4, 52);
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    MATCH &match = *controller.get_match_object();
    // Plays the match to tick 640, which fills the event log with lines to be told.
    controller.advance_to(600, 640);
    MATCH_EVENT_HANDLER &handler = *match.get_event_handler();
    ASSERT_GT(handler.get_count(), 2);
    // Without the info strip no line is told and nothing is waited for.
    handler.read_cursor = -1;
    controller.set_step_mode(MATCH_CONTROLLER::step_commentary_only);
    EXPECT_EQ(controller.step_match(), 1);
    controller.advance_to(640, 640);
    handler.read_cursor = -1;
    controller.set_step_mode(MATCH_CONTROLLER::step_play);
    EXPECT_TRUE(controller.target_reached());

    // With it, the commentary-only step runs no tick while lines of the events played are
    // still to be told, and the step is not reached.
    auto *info = new GROUP_BOX;
    info->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::info_container_id));
    viewer.screen->add_child(info, true, -1);
    // The container was added after the join, so the panels are set up once more to let the
    // controller find it.
    controller.set_up_panels();
    ASSERT_EQ(controller.get_info_container(), info);
    controller.advance_to(640, 680);
    handler.read_cursor = -1;
    controller.set_step_mode(MATCH_CONTROLLER::step_commentary_only);
    const int32_t at = match.now;
    // A result of 0 means that no tick was run, which the unchanged clock confirms. Once the
    // cursor reaches the last entry the same call plays a tick again.
    EXPECT_EQ(controller.step_match(), 0);
    EXPECT_EQ(match.now, at);
    EXPECT_FALSE(controller.target_reached());
    handler.read_cursor = handler.get_count() - 1;
    EXPECT_EQ(controller.step_match(), 1);
    // An entry that may be told only from a later tick holds nothing up.
    handler.read_cursor = handler.get_count() - 2;
    // One line is left untold and is moved 100 ticks ahead. The log is only handed out as const,
    // hence the cast.
    auto &later = const_cast<MATCH_EVENT &>(handler.get_log()[handler.get_count() - 1]);
    later.tick = match.now + 100;
    EXPECT_EQ(controller.step_match(), 1);
    // At its target a played step runs no further while it waits.
    controller.advance_to(match.now, match.now);
    controller.set_step_mode(MATCH_CONTROLLER::step_play);
    EXPECT_EQ(controller.step_match(), 0);
}

TEST_F(MatchController, TheMatchOptionsAreRefreshedHiddenOrShownAndTheActionZonesNeedTheirData)
{
    VIEWER &viewer = add_viewer(4, 54);
    VIEWER_SCREEN &screen = *viewer.screen;
    screen.make_current();
    auto *controls = new OPTIONS_PANEL;
    controls->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::controls_panel_id));
    screen.add_child(controls, true, -1);
    auto *box = new MULTI_BOX;
    box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::panels_container_id));
    screen.add_child(box, true, -1);
    auto *pitch = new PAGE_PANEL;
    pitch->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("mpit")));
    box->add_child(pitch, true, -1);
    auto *zones = new PAGE_PANEL;
    zones->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(MATCH_CONTROLLER::action_zones_panel));
    box->add_child(zones, true, -1);
    screen.send_init();
    // Hidden before the join, so the first three refreshes are those of a panel that cannot be
    // seen.
    controls->hide();
    join(viewer);
    MATCH_CONTROLLER &controller = viewer.controller;
    ASSERT_NE(controller.get_match_object(), nullptr);
    EXPECT_EQ(controls->refreshed, 1) << "at the panels' set-up";
    // Kick-off: no play counted by thirds yet, so the action zones have nothing to show.
    EXPECT_TRUE(zones->get_bool_property(MULTI_BOX::disable_page_key));

    const int32_t at = controller.get_match_object()->now;
    // Sends an update that plays no tick and repeats the controller's own highlight mode, so only
    // the speed or the finished mark can lead to a refresh.
    const auto update = [&](double speed, uint8_t finished) {
        MATCH_STEP_MESSAGE body;
        body.kind = MATCH_CONTROLLER::step_skip;
        body.from_tick = at;
        body.target_tick = at;
        body.highlight_mode = controller.get_highlight_mode();
        body.speed = speed;
        body.finished = finished;
        QVOS_MSG message;
        body.write(message);
        message.seek(0);
        controller.set_play_state(MATCH_CONTROLLER::play_state_playing);
        controller.receive_server_message(MATCH_CONTROLLER::reply_update, message);
    };
    update(controller.get_speed(), 0);
    EXPECT_EQ(controls->refreshed, 1) << "nothing changed";
    update(2.0, 0);
    EXPECT_EQ(controls->refreshed, 2) << "a new speed";
    update(2.0, 1);
    EXPECT_EQ(controls->refreshed, 3) << "full time";
    // Shown, it keeps them up to date all the same: the Actions menu is their only place.
    controls->show();
    // Two refreshes come from one update, one for the speed going from 2 to 4 and one for full
    // time, which takes the count from 3 to 5.
    update(4.0, 1);
    EXPECT_EQ(controls->refreshed, 5) << "a new speed, and full time";

    // Statistics with play counted by thirds keep the action zones.
    zones->set_property(MULTI_BOX::disable_page_key, TYPED_VALUE::construct_bool(false));
    controller.get_match_stats()->middle_third[0] = 40;
    controller.set_up_panels();
    EXPECT_FALSE(zones->get_bool_property(MULTI_BOX::disable_page_key));
}

TEST_F(MatchController, TimingTheWholeMatchRunsACopyToItsEndAndAsksForTheMatchFromItsFirstTick)
{
    VIEWER &viewer = add_viewer(4, 56);
    join(viewer);
    VIEWER_CONTROLLER &controller = viewer.controller;
    VIEWER_SCREEN &screen = *viewer.screen;
    // A league table is asked for only with a match to take its competition from.
    VIEWER_CONTROLLER bare(false);
    bare.attach(viewer.screen.get(), -2, -2, 1, nullptr);
    bare.request_league_table(1, 5);
    EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_league_table_code), 0);
    controller.request_league_table(1, 5);
    EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_league_table_code), 1);

    ASSERT_NE(controller.get_match_object(), nullptr);
    // The joins before this may have sent jump requests of their own, so the checks below count
    // from here.
    const int jumps = screen.count_sent(MATCH_CONTROLLER::request_jump);
    controller.time_whole_match();
    EXPECT_TRUE(controller.is_timing_next_join());
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_jumping);
    EXPECT_EQ(screen.count_sent(MATCH_CONTROLLER::request_jump), jumps + 1);
    // The session starts again from kick-off and joins the viewer afresh: the run is
    // timed on a copy, and the match is asked for from its first tick.
    clear_captured_reports();
    pump();
    EXPECT_FALSE(controller.is_timing_next_join());
    EXPECT_EQ(count_captured_reports("Match took "), 1);
    // One jump asked for the restart and at least one more follows the new join, which is the
    // request for the match from its first tick.
    EXPECT_GE(screen.count_sent(MATCH_CONTROLLER::request_jump), jumps + 2);
    ASSERT_NE(controller.get_match_object(), nullptr);
    EXPECT_LE(controller.get_match_object()->now, 1) << "the match shown was not run on";
    // Detached while the shared screen still exists; the viewer's own controller is detached later
    // by the fixture.
    bare.detach();
}

TEST_F(MatchController, TheReportIsBuiltUnderItsProgressDisplay)
{
    VIEWER &viewer = add_viewer(4, 58);
    join(viewer);
    VIEWER_CONTROLLER &controller = viewer.controller;
    ASSERT_TRUE(controller.prepare_report());
    // Two entries are the least there can be: the 0 that opens the display and the -1 that closes
    // it.
    ASSERT_GE(controller.progress.size(), 2u);
    EXPECT_EQ(controller.progress.front(), 0);
    EXPECT_EQ(controller.progress.back(), -1) << "ended once built";
    // Compares each percentage with the one before it and stops short of the closing -1, which
    // would break the rising order. With four entries, indexes 1 and 2 are checked; with two,
    // none.
    for (size_t i = 1; i + 1 < controller.progress.size(); ++i) {
        EXPECT_GE(controller.progress[i], controller.progress[i - 1]);
        EXPECT_LE(controller.progress[i], 100);
    }
}
