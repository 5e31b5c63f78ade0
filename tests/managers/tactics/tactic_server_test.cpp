/*
 * Tests the tactic server from two sides. The first group calls the game's server directly: begin
 * opens an edit session for a team the human runs, update checks the sheet, stores it and closes
 * the session, and cancel drops it, so an update counts only between a begin and its end. The
 * server knows the caller by his window key, which is why each human is tied to a window of his
 * own. The second group packs requests as messages and checks which operation handle_request picks
 * from the code, the match handle and the view index, using servers that note down their calls.
 */
#include "managers/tactics/tactic_server_game.h"

#include "tactics_world.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "match/match_server.h"
#include "match/match_session.h"
#include "match/match_tactic_edit_session.h"
#include "match/ts_substitution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t tactics_screen = 25;

// Each window on a connection of its own: the local one would take every local human.
SELECT_SCREEN_INFO window_key(uint32_t client_key)
{
    SELECT_SCREEN_INFO key;
    key.connection = static_cast<int16_t>(client_key);
    key.client_key = client_key;
    key.screen_serial = 1;
    key.screen_id = tactics_screen;
    return key;
}

// Two clubs, each run by a human who plays through a window of his own, with players
// under contract; a third club no human runs; a window with no human.
class TacticServer : public ::testing::Test
{
protected:
    // The default tactics are loaded before attach hands the humans to the tactics manager. Keys 1
    // and 2 get a human each and key 3 a window without one; the tests use 77 as a key with no
    // window at all.
    void SetUp() override
    {
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        club = world.add_club(1);
        other_club = world.add_club(1);
        computer_club = world.add_club(1);
        team = TACTICS_WORLD::side(club, 0);
        other_team = TACTICS_WORLD::side(other_club, 0);
        human = attach(world.add_human(club), 1);
        other_human = attach(world.add_human(other_club), 2);
        game.add_window(window_key(3));
        own = world.add_players(4);
        foreign = world.add_players(2);
        // An update accepts just players of the caller's own club, so the two groups need
        // different teams.
        for (PLAYER *player : own)
            player->set_club_team(team);
        for (PLAYER *player : foreign)
            player->set_club_team(other_team);
    }

    // Makes a person a playing human: known to the tactics manager, marked as in the game under
    // his client id, and current in a window with the same key.
    HUMAN_NON_PLAYER *attach(HUMAN_NON_PLAYER *person, uint32_t client_key)
    {
        world.tactics.add_human(person);
        person->client_id = static_cast<int16_t>(client_key);
        person->in_game = 1;
        game.add_window(window_key(client_key));
        CLIENT_WINDOW *window = game.find_window(window_key(client_key));
        // An EXPECT with a check is used because ASSERT cannot return from a function that gives
        // back a value.
        EXPECT_NE(window, nullptr);
        if (window) {
            window->add_human(person);
            // The current human is how the server gets from a window to a person; the window with
            // key 3 has none and gets nothing.
            window->current_human = person;
        }
        return person;
    }

    // Gives the live set, not a copy. Tests write through it to change what is stored, and must
    // dereference it to take a snapshot.
    TACTICS_INFO *stored(const TEAM_BASE *side) const { return world.tactics.get_tactics_info(side, -1); }
    int32_t open_count(const HUMAN_NON_PLAYER *person) const { return person->edit_sessions.get_count(); }

    // His sheet with the players (their person indices) in the first slots.
    TACTICS_INFO sheet(std::vector<int32_t> picked) const
    {
        // Starting from a copy of the stored set leaves the picks as the sole difference; an empty
        // list gives the stored set unchanged. A -1 among the picks would empty a slot.
        TACTICS_INFO info = *stored(team);
        for (size_t slot = 0; slot < picked.size(); ++slot)
            info.set_selected_player(int32_t(slot), picked[slot]);
        return info;
    }

    // Sends a sheet without real substitutions. The result is a refusal text or null, and null
    // also comes back when the update was silently dropped, so tests must look at the stored set
    // to tell.
    const char *update(const TEAM_BASE *side, const TACTICS_INFO &info, uint32_t client_key = 1)
    {
        TS_SUBSTITUTION none[TACTIC_SERVER::substitution_count];
        return server.update_tactic(const_cast<TEAM_BASE *>(side), info, none, TACTIC_SERVER::substitution_count,
                                    window_key(client_key));
    }
    // False means that there is nothing to show. The set and the read-only mark come back through
    // the references; key 1 is the first club's human.
    bool begin(TEAM_BASE *side, TACTICS_INFO &info, uint8_t &read_only, uint32_t client_key = 1)
    {
        return server.begin_tactic(side, info, window_key(client_key), read_only);
    }

    // Members are destroyed in reverse order, so the world outlives the server, the game and the
    // session manager declared after it.
    TACTICS_WORLD world;
    EDIT_SESSION_MANAGER sessions;
    GAME game;
    TACTIC_SERVER_GAME server;
    CLUB *club = nullptr;
    CLUB *other_club = nullptr;
    CLUB *computer_club = nullptr;
    TEAM *team = nullptr;
    TEAM *other_team = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    HUMAN_NON_PLAYER *other_human = nullptr;
    std::vector<PLAYER *> own;
    std::vector<PLAYER *> foreign;
};

TEST_F(TacticServer, OpeningTwiceMakesOneSessionRefreshedFromTheStoredSet)
{
    TACTICS_INFO info;
    // Neither 0 nor 1, so the check below proves that begin writes the mark.
    uint8_t read_only = 9;
    ASSERT_TRUE(begin(team, info, read_only));
    EXPECT_EQ(read_only, 0);
    ASSERT_EQ(open_count(human), 1);
    auto *session = dynamic_cast<TACTIC_EDIT_SESSION *>(human->edit_sessions.get(0));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->get_team(), team);

    // The stored set and the open session are changed in different slots. The second begin must
    // bring slot 0 from the stored set and lose slot 5, which existed in the session alone.
    stored(team)->set_selected_player(0, own[1]->get_index());
    session->tactic.set_selected_player(5, own[2]->get_index());
    ASSERT_TRUE(begin(team, info, read_only));
    EXPECT_EQ(open_count(human), 1);
    EXPECT_EQ(info.get_selected_player(0), own[1]->get_index());
    EXPECT_EQ(info.get_selected_player(5), -1);
}

TEST_F(TacticServer, AnUpdateCommitsAtOnceAndAgainWhenGameTimeStarts)
{
    TACTICS_INFO info;
    uint8_t read_only = 0;
    ASSERT_TRUE(begin(team, info, read_only));
    const TACTICS_INFO picked = sheet({own[0]->get_index(), own[1]->get_index()});
    EXPECT_EQ(update(team, picked), nullptr);
    EXPECT_EQ(stored(team)->get_selected_player(1), own[1]->get_index());
    EXPECT_EQ(open_count(human), 0);
    // The session is not thrown away after storing but moves to the committed list, where the
    // start of game time finds it.
    EXPECT_EQ(human->committed_sessions.get_count(), 1);

    // The stored pick is wiped by hand; without this the second commit would leave no visible
    // trace.
    stored(team)->set_selected_player(1, -1);
    sessions.receive_process_event(process_events::game_time_started, nullptr);
    EXPECT_EQ(stored(team)->get_selected_player(1), own[1]->get_index());
}

// Both ways of losing the session are tried: a cancel, and a first update that used it up. The
// dropped update gives no refusal, just an unchanged set.
TEST_F(TacticServer, WithoutAnOpenSessionUpdatesAreDropped)
{
    const TACTICS_INFO first = sheet({own[0]->get_index()});
    const TACTICS_INFO second = sheet({own[3]->get_index()});
    TACTICS_INFO info;
    uint8_t read_only = 0;
    const struct
    {
        const char *what;
        bool cancel;
        bool update_first;
    } cases[] = {
        {"an update after a cancel", true, false},
        {"a second update without a fetch", false, true},
    };
    for (const auto &c : cases) {
        // The cases share one stored set, so the pick left by an earlier case has to go first.
        stored(team)->clear_selection();
        ASSERT_TRUE(begin(team, info, read_only)) << c.what;
        if (c.cancel)
            server.cancel_tactic(team, window_key(1));
        if (c.update_first) {
            EXPECT_EQ(update(team, first), nullptr) << c.what;
        }
        // This is -1 after the cancel and the first player after an update; in neither case may
        // the fourth player replace it.
        const std::vector<int32_t> before = {stored(team)->get_selected_player(0)};
        EXPECT_EQ(update(team, second), nullptr) << c.what;
        EXPECT_EQ(stored(team)->get_selected_player(0), before[0]) << c.what;
        EXPECT_EQ(open_count(human), 0) << c.what;
    }
}

TEST_F(TacticServer, OthersSeeAStoredSetReadOnlyAndNobodyElseGetsOne)
{
    stored(other_team)->set_selected_player(2, foreign[0]->get_index());
    TACTICS_INFO info;
    uint8_t read_only = 0;
    ASSERT_TRUE(begin(other_team, info, read_only));
    // Another human's set is shown as a copy to look at, and no session is opened for either of
    // the two.
    EXPECT_EQ(read_only, 1);
    EXPECT_EQ(info.get_selected_player(2), foreign[0]->get_index());
    EXPECT_EQ(open_count(human), 0);
    EXPECT_EQ(open_count(other_human), 0);

    // A team no human runs has no set to show; a window without a human gets nothing.
    EXPECT_FALSE(begin(TACTICS_WORLD::side(computer_club, 0), info, read_only));
    // Key 3 has a window but no human, and key 77 has no window.
    EXPECT_FALSE(begin(team, info, read_only, 3));
    EXPECT_FALSE(begin(team, info, read_only, 77));
    EXPECT_EQ(open_count(human), 0);
    // An update from a window without a human is ignored, not refused, so no text comes back.
    EXPECT_EQ(update(team, sheet({own[0]->get_index()}), 3), nullptr);
}

TEST_F(TacticServer, AnUpdateOfAForeignSheetOrTeamIsRefusedAndChangesNothing)
{
    TACTICS_INFO with_outsider_captain = sheet({own[0]->get_index()});
    // The captain is a player of the right club who was not picked, so the refusal can come from
    // the captain rule alone. The penalty taker below is chosen the same way.
    with_outsider_captain.roles.captain = own[1]->get_index();
    TACTICS_INFO with_outsider_taker = sheet({own[0]->get_index()});
    ASSERT_TRUE(with_outsider_taker.roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, own[2]->get_index()));
    // A staff member has a valid person index but is no player, which separates this case from the
    // index past the table.
    TACTICS_INFO with_staff = sheet({world.add_staff()->get_index()});
    // Each row breaks one rule. The sheet for the other human's team names one of that team's own
    // players, so what is refused there is the team and not the pick.
    const struct
    {
        const char *what;
        const TEAM_BASE *side;
        TACTICS_INFO info;
        const char *refusal;
    } cases[] = {
        {"another club's player", team, sheet({own[0]->get_index(), foreign[1]->get_index()}),
         "You can only pick players of your own club."},
        {"someone who is no player", team, with_staff, "You can only pick players of your own club."},
        {"a person past the table", team, sheet({1000000}), "You can only pick players of your own club."},
        {"a player named twice", team, sheet({own[0]->get_index(), own[1]->get_index(), own[0]->get_index()}),
         "A player can be picked only once."},
        {"a captain outside the 23", team, with_outsider_captain,
         "The captain and the set-piece takers must be picked in the team."},
        {"a taker outside the 23", team, with_outsider_taker,
         "The captain and the set-piece takers must be picked in the team."},
        {"another human's team", other_team, sheet({foreign[0]->get_index()}),
         "You can only make changes for a team you manage."},
        {"a computer club's team", TACTICS_WORLD::side(computer_club, 0), sheet({}),
         "You can only make changes for a team you manage."},
    };
    for (const auto &c : cases) {
        TACTICS_INFO info;
        uint8_t read_only = 0;
        // A session on his own team is open in each case, also when the update aims at another
        // team, so the refusals do not come from having none.
        ASSERT_TRUE(begin(team, info, read_only)) << c.what;
        // Copies, because the stored sets could change under a pointer and the comparison would
        // then prove nothing.
        const TACTICS_INFO before_own = *stored(team);
        const TACTICS_INFO before_other = *stored(other_team);
        const char *refusal = update(c.side, c.info);
        // A null here would mean an accepted sheet, and the text comparison after it needs a real
        // string.
        ASSERT_NE(refusal, nullptr) << c.what;
        EXPECT_STREQ(refusal, c.refusal) << c.what;
        EXPECT_TRUE(*stored(team) == before_own) << c.what;
        EXPECT_TRUE(*stored(other_team) == before_other) << c.what;
        // The session stays open for a sheet he may store.
        EXPECT_EQ(open_count(human), 1) << c.what;
        // Closing the session lets the next case open a fresh one.
        server.cancel_tactic(team, window_key(1));
    }
}

// The sheet arrives with a manager and a team filled in by the sender. The picks must be stored,
// while those two fields keep the values the stored set had.
TEST_F(TacticServer, AStoredSheetKeepsItsOwnTeamAndManager)
{
    TACTICS_INFO info;
    uint8_t read_only = 0;
    ASSERT_TRUE(begin(team, info, read_only));
    PERSON *manager = stored(team)->manager;
    TEAM_BASE *own_team = stored(team)->get_team();
    TACTICS_INFO sent = sheet({own[2]->get_index()});
    sent.manager = other_human;
    sent.set_team(other_team);
    EXPECT_EQ(update(team, sent), nullptr);
    EXPECT_EQ(stored(team)->get_selected_player(0), own[2]->get_index());
    EXPECT_EQ(stored(team)->manager, manager);
    EXPECT_EQ(stored(team)->get_team(), own_team);
}

// A tactic server of the test's own, which writes down each call the decoding makes.
class PROBE_TACTIC_SERVER : public TACTIC_SERVER
{
public:
    const char *update_tactic(TEAM_BASE *side, const TACTICS_INFO &info, const TS_SUBSTITUTION *, int32_t count,
                              const SELECT_SCREEN_INFO &) override
    {
        // The first pick shows that the sheet was decoded, and the count shows how many
        // substitutions were handed over: a sheet with 42 in slot 0 gives "update 42 11".
        calls.push_back("update " + std::to_string(info.get_selected_player(0)) + " " + std::to_string(count));
        return nullptr;
    }
    void cancel_tactic(TEAM_BASE *, const SELECT_SCREEN_INFO &) override { calls.push_back("cancel"); }
    // Answers false and leaves both outputs alone, as if there were no set to show.
    bool begin_tactic(TEAM_BASE *, TACTICS_INFO &, const SELECT_SCREEN_INFO &, uint8_t &) override
    {
        calls.push_back("begin");
        return false;
    }
    std::vector<std::string> calls;
};

// Hands out one and the same record for whichever side and window is asked for, so the test can
// look at it after the request. The side asked for is noted in it.
class FAKE_MATCH_SESSION : public MATCH_SESSION
{
public:
    explicit FAKE_MATCH_SESSION(MATCH_SERVER &server) : MATCH_SESSION(server, FIXTURE_ID(), 77, nullptr, -1) {}
    MATCH_TACTIC_EDIT_SESSION *get_tactic_edit_session(TEAM_BASE *side, const SELECT_SCREEN_INFO &) override
    {
        record.team = side;
        return &record;
    }
    MATCH_TACTIC_EDIT_SESSION record;
};

// Knows a single live session, found under handle 77; other handles give null. Applied changes are
// noted as their count, or as -1 if they were meant for another session.
class FAKE_MATCH_SERVER : public MATCH_SERVER
{
public:
    MATCH *create_live_match(const FIXTURE_ID &) override { return nullptr; }
    bool write_probe_reply(MESSAGE &) override { return true; }
    MATCH_SESSION *find_session_by_handle(uint32_t handle) const override
    {
        // The lookup is const but must return a session that can be changed, hence the cast.
        return handle == live_handle ? const_cast<FAKE_MATCH_SESSION *>(&session) : nullptr;
    }
    void apply_tactic_changes(MATCH_SESSION *given, TACTIC_CHANGE_LIST &changes) override
    {
        applied.push_back(given == &session ? int32_t(changes.get_count()) : -1);
    }
    static constexpr uint32_t live_handle = 77;
    FAKE_MATCH_SESSION session{*this};
    std::vector<int32_t> applied;
};

// A request is a key of team reference, match handle and view index, followed by a sheet and then
// substitutions where the code needs them. Code 0 cancels, 1 updates, 2 fetches and 3 changes
// tactics during a match. Handle 0 stands for no match and view -1 for no view.
TEST(TacticServerRequests, EachCodeReachesItsOperation)
{
    TACTICS_WORLD world;
    CLUB *club = world.add_club(1);
    TEAM *team = TACTICS_WORLD::side(club, 0);
    PROBE_TACTIC_SERVER server;
    FAKE_MATCH_SERVER match_server;
    TACTICS_INFO sent;
    sent.set_selected_player(0, 42);
    TS_SUBSTITUTION substitution;
    // Values unlike a default substitution, so that a copied one could be recognised.
    substitution.brought_on = 12;
    substitution.taken_off = 3;

    // Says how much follows the key. An update in a match also carries the substitutions, while
    // one outside is complete with the sheet alone.
    enum PARTS { KEY_ONLY, WITH_INFO, WITH_SUBSTITUTIONS };
    // The handle alone does not decide: handle 77 with view 0 still goes to the stored set, and
    // handle 5 names no session and reaches nothing instead of falling back to it.
    const struct
    {
        const char *what;
        int32_t code;
        uint32_t handle;
        int32_t view;
        PARTS parts;
        std::vector<std::string> calls;
        bool live_record_changed;
        std::vector<int32_t> applied;
    } cases[] = {
        {"cancel outside a match", 0, 0, -1, KEY_ONLY, {"cancel"}, false, {}},
        {"cancel in a match keeps the record", 0, 77, -1, KEY_ONLY, {}, false, {}},
        {"update outside a match", 1, 0, -1, WITH_INFO, {"update 42 11"}, false, {}},
        // The fake session has no match, so no side for the team: nothing is kept (a real
        // session's copies are the game screens' tests).
        {"update in a match of a session without a match", 1, 77, -1, WITH_SUBSTITUTIONS, {}, false, {}},
        {"update in a match cut before its substitutions", 1, 77, -1, WITH_INFO, {}, false, {}},
        {"update naming no live session", 1, 5, -1, WITH_SUBSTITUTIONS, {}, false, {}},
        {"update with a view index is stored", 1, 77, 0, WITH_INFO, {"update 42 11"}, false, {}},
        {"fetch outside a match", 2, 0, -1, KEY_ONLY, {"begin"}, false, {}},
        {"fetch of a live side", 2, 77, -1, KEY_ONLY, {}, false, {}},
        {"fetch of a view", 2, 0, 0, KEY_ONLY, {}, false, {}},
        {"in-match change of a session without a match", 3, 77, -1, WITH_SUBSTITUTIONS, {}, false, {}},
        {"in-match change outside a match only fetches", 3, 0, -1, WITH_INFO, {"begin"}, false, {}},
        {"an unknown code", 9, 0, -1, WITH_SUBSTITUTIONS, {}, false, {}},
    };
    for (const auto &c : cases) {
        // Both servers serve all cases, so the notes and the live record are reset before each
        // request.
        server.calls.clear();
        match_server.applied.clear();
        match_server.session.record = MATCH_TACTIC_EDIT_SESSION();
        QVOS_MSG message;
        ASSERT_TRUE(DATABASE::write_team_reference(team, message, 0, false));
        message.write_unsigned_long(c.handle);
        message.write_long(c.view);
        if (c.parts != KEY_ONLY) {
            ASSERT_TRUE(sent.pack(message));
        }
        for (int32_t i = 0; c.parts == WITH_SUBSTITUTIONS && i < TACTIC_SERVER::substitution_count; ++i)
            ASSERT_TRUE(substitution.pack(message));
        const int32_t length = message.get_length();

        SELECT_SCREEN_INFO request = window_key(1);
        request.request_code = c.code;
        // Writing leaves the position at the end of the message, and the request is read from its
        // start.
        message.seek(0);
        server.handle_request(message, request);
        EXPECT_EQ(server.calls, c.calls) << c.what;
        EXPECT_EQ(match_server.applied, c.applied) << c.what;
        const MATCH_TACTIC_EDIT_SESSION &record = match_server.session.record;
        // A sheet that reached the live record would show 42 in slot 0. Each case here expects
        // that it did not.
        EXPECT_EQ(record.working.get_selected_player(0) == 42, c.live_record_changed) << c.what;
        // The last of the eleven substitutions is looked at, since it would match only if the
        // whole run had been read and copied.
        EXPECT_EQ(record.substitutions[10] == substitution, c.live_record_changed) << c.what;

        // The same request cut short anywhere in its key reaches nothing.
        for (int32_t cut = 0; cut < 13 && cut < length; ++cut) {
            // The cuts leave 0 to 12 bytes, which all end inside the key; the second condition
            // keeps the copy from reading past the message.
            server.calls.clear();
            QVOS_MSG part;
            // Both handling the request and copying the previous part moved the position, so each
            // cut rewinds first.
            message.seek(0);
            std::vector<uint8_t> bytes(static_cast<size_t>(cut));
            ASSERT_TRUE(message.read_bytes(bytes.data(), cut));
            part.write_bytes(bytes.data(), cut);
            part.seek(0);
            server.handle_request(part, request);
            EXPECT_TRUE(server.calls.empty()) << c.what << " cut at " << cut;
        }
    }
}

} // namespace
