// The tactics screen's requests during a live match, through the game's screen factory as a
// window on this machine sends them and as a remote one sends them over loopback: a real
// match server holds a live session of a seeded league match, and each connection may act
// for the sides the test gives it.
#include "../kernel/kernel_fixture.h"
#include "../match/match_server_world.h"

#include "database/database.h"
#include "game/screen_factory.h"
#include "game_screens/tactic_server.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_tactic_edit_session.h"
#include "match/match_team.h"
#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sits at offset 8 of requests and replies alike; the recorder in SetUp uses it to tell this
// screen's replies from the match screen's.
constexpr uint32_t tactics_screen = 25;
// The connection number of the window on this machine. A remote end gets a slot of 0 or more, so
// the two cannot collide as keys of `server.rights`.
constexpr int16_t local = -1;
constexpr uint32_t local_key = 7;
constexpr uint32_t remote_key = 31;

// One reply in a form common to both transports: the code from offset 12, and the bytes from
// offset 16 on. Because both paths cut the same 16 leading bytes, read_tactic_reply can read a
// local or a remote body.
struct ARRIVED
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

// Reply 7 as the tactics screen reads it.
struct TACTIC_REPLY
{
    TEAM_BASE *team = nullptr;
    int32_t view = 0;
    bool in_match_body = false;
    uint32_t handle = 0;
    // Starts at 255, as read_only does, so a field the reader never reached cannot pass for side 0
    // or for a flag of 0 or 1.
    uint8_t side = 255;
    uint8_t left = 0;
    uint8_t has_record = 0;
    uint8_t confirmation = 0;
    TACTICS_INFO info;
    TS_PLAYER players[TACTICS_INFO::selection_count];
    std::vector<uint8_t> queued_kinds;
    uint8_t read_only = 255;
};

// Reads the two forms of the reply. Both begin with a team, a person and a long; if exactly one
// byte is left after them it is the read-only flag, otherwise the match body follows. False means
// the bytes did not fit either form, and `out` may then be partly filled.
bool read_tactic_reply(const std::vector<uint8_t> &bytes, TACTIC_REPLY &out)
{
    QVOS_MSG body;
    // An empty vector may give a null data pointer, so nothing is written for it and the first
    // read below is left to fail.
    if (!bytes.empty())
        body.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    body.seek(0);
    DATABASE *database = get_database();
    // The person and the statistics further down are read only to move the cursor on; no test
    // looks at them.
    PERSON *adviser = nullptr;
    if (!database || !database->read_team_reference(out.team, body) || !database->read_person_reference(adviser, body) ||
        !body.read_long(out.view))
        return false;
    // Only the read-only flag: nothing of the match to show.
    if (body.get_length() - body.tell() == 1)
        return body.read_char(out.read_only);
    out.in_match_body = true;
    MATCH_STATS statistics;
    if (!body.read_unsigned_long(out.handle) || !body.read_char(out.side) || !body.read_char(out.left) ||
        !statistics.unpack(body) || !body.read_char(out.has_record))
        return false;
    // The confirmation byte is present only behind a nonzero has_record. Reading it regardless
    // would shift every later field by one byte.
    if (out.has_record && !body.read_char(out.confirmation))
        return false;
    if (!out.info.unpack(body))
        return false;
    for (TS_PLAYER &player : out.players)
        if (!player.unpack(body))
            return false;
    uint8_t more = 0;
    // Each queued record is preceded by a 1 and the list is closed by a 0, so two records arrive
    // as 1, record, 1, record, 0. Any other marker ends the loop and fails the check at the end.
    while (body.read_char(more) && more == 1) {
        TACTIC_CHANGE *record = nullptr;
        bool ended = false;
        if (!TACTIC_CHANGE::read_record(body, record, ended))
            return false;
        // The record belongs to this function once read, so its kind is copied out before it is
        // deleted.
        out.queued_kinds.push_back(record->kind);
        delete record;
    }
    // Requiring the end of the body here makes surplus bytes a failure too, so a change of layout
    // shows up even if all the earlier fields could be read.
    return more == 0 && body.read_char(out.read_only) && body.at_end();
}

// The working copy a screen sends, and its eleven substitution entries.
struct WORKING_COPY
{
    TACTICS_INFO info;
    TS_SUBSTITUTION substitutions[TACTIC_SERVER::substitution_count];

    // Takes the place brought on first and the place taken off second, the reverse of the pairs
    // the change-list test collects. Entries never planned keep the default TS_SUBSTITUTION.
    void plan(int32_t entry, uint8_t on, uint8_t off)
    {
        substitutions[entry].brought_on = on;
        substitutions[entry].taken_off = off;
    }
};

// Holds one live match and two ways to reach it: ask_locally hands a request straight to the
// screen server, while send_remote and await_remote go through a socket. Tests set `server.rights`
// per connection to decide which sides each may act for.
class TacticServerInMatch : public kernel_fixture::KERNEL_TEST
{
protected:
    void SetUp() override
    {
        KERNEL_TEST::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `live` without checking it again.
        ASSERT_TRUE(server.world.templates_written);
        server.deliver = true;
        SCREEN_GEOMETRY geometry;
        geometry.design_width = 1024;
        geometry.design_height = 768;
        kernel = new KERNEL(application_name, 0, geometry, create_screen, GAME_DISCOVERY::no_discovery_port);
        // Installed before the join, so that every reply to the local window passes through it.
        // Messages for other connections are dropped here, since the remote test reads its replies
        // from its own socket.
        client_manager.on_message = [this](MESSAGE &message, uint8_t, int16_t connection) {
            if (connection != local)
                return;
            // The tactics screen's replies; the match screen's go their own way.
            ARRIVED one;
            uint32_t screen = 0;
            // Skips the two leading 32-bit values; the screen number is at 8 and the code at 12,
            // which leaves the body to start at 16.
            message.seek(8);
            message.read_unsigned_long(screen);
            message.read_long(one.code);
            one.body.assign(message.get_body() + 16, message.get_body() + message.get_length());
            if (screen == tactics_screen)
                arrived_locally.push_back(std::move(one));
        };
        // The local window watches the match as the match screen would, which opens the
        // fixture's live session.
        QVOS_MSG join;
        // Joins under the same key and connection that ask_locally and record_of use later, so all
        // of them act as one window.
        start_request(join, local_key, match_requests::join);
        server.fixture.pack(join);
        join.seek(0);
        screens.receive_message(join, process_ids::screen_client_manager, local);
        ASSERT_EQ(server.get_session_count(), 1);
        live = server.get_live_sessions().get(0);
        ASSERT_NE(live->get_match(), nullptr);
        // The local window may act for side 0 only; the tests that need more or other rights
        // overwrite this entry.
        server.rights[local] = {server.sides[0]};
        // Lets the join's output arrive and then throws it away. Without this, the first
        // ask_locally would return leftovers, and the later check that no watcher was sent the
        // match would see the join's own replies.
        kernel->tick();
        arrived_locally.clear();
        server.take_replies();
    }
    void TearDown() override
    {
        // The socket is a bare descriptor that nothing else here closes. Only the loopback test
        // opens it; in the others it is still NO_SOCKET.
        if (peer != host::NO_SOCKET)
            host::close_socket(peer);
        KERNEL_TEST::TearDown();
    }

    // Lays out a request as key, 1, screen and code (16 bytes), then team, handle and -1, then the
    // optional working copy. Fetch and cancel pass no copy; the commit outside a session passes
    // one without its substitution entries.
    static void write_request(QVOS_MSG &message, uint32_t client_key, int32_t code, const TEAM_BASE *team,
                              uint32_t handle, const WORKING_COPY *copy, bool with_substitutions)
    {
        // Clears whatever the message held, so the key is sure to land at offset 0.
        message.reset();
        message.write_unsigned_long(client_key);
        message.write_unsigned_long(1);
        message.write_unsigned_long(tactics_screen);
        message.write_long(code);
        DATABASE::write_team_reference(team, message, 0, false);
        message.write_unsigned_long(handle);
        message.write_long(-1);
        if (copy)
            copy->info.pack(message);
        // The entries go out only behind a copy: with a null `copy` the condition is false at
        // once, whatever with_substitutions says.
        for (int32_t i = 0; copy && with_substitutions && i < TACTIC_SERVER::substitution_count; ++i)
            copy->substitutions[i].pack(message);
    }

    // A request of the local window; the replies it got, in order.
    std::vector<ARRIVED> ask_locally(int32_t code, const TEAM_BASE *team, uint32_t handle,
                                     const WORKING_COPY *copy = nullptr, bool with_substitutions = true)
    {
        QVOS_MSG message;
        write_request(message, local_key, code, team, handle, copy, with_substitutions);
        message.seek(0);
        screens.receive_message(message, process_ids::screen_client_manager, local);
        // A single pass of the kernel is given for the answer; a test that expects silence takes
        // an empty result after this pass as its proof.
        kernel->tick();
        std::vector<ARRIVED> replies;
        // Swapping empties the shared list as well, so each call returns only the replies to its
        // own request.
        replies.swap(arrived_locally);
        return replies;
    }

    // The side's working copy as reply 7 gives it to the local window.
    WORKING_COPY fetch_copy(const TEAM_BASE *team)
    {
        // Only `info` is filled in; the substitution entries stay at their defaults. For a side
        // the window may act for, the fetch also leaves a record in the session, as the loopback
        // test sees when its count goes from 1 to 2.
        WORKING_COPY copy;
        const std::vector<ARRIVED> replies = ask_locally(tactic_requests::fetch, team, live->get_handle());
        TACTIC_REPLY reply;
        // GoogleTest's ASSERT macros need a function returning void, so this one reports and
        // carries on; the check for an empty list below keeps back() valid. A reply that cannot be
        // read yields a default copy.
        EXPECT_EQ(replies.size(), 1u);
        if (!replies.empty() && read_tactic_reply(replies.back().body, reply))
            copy.info = reply.info;
        return copy;
    }

    // Reduces replies to their codes in order of arrival, so one comparison checks the number, the
    // kind and the order of the answers.
    static std::vector<int32_t> codes(const std::vector<ARRIVED> &replies)
    {
        std::vector<int32_t> out;
        for (const ARRIVED &reply : replies)
            out.push_back(reply.code);
        return out;
    }

    const MATCH_TEAM &side(int32_t s) const { return *live->get_match()->teams[s]; }
    // Looks the record up as the local window, by its connection and key. The result can be null,
    // so the tests assert it before they first dereference it. The pointer belongs to the session.
    MATCH_TACTIC_EDIT_SESSION *record_of(const TEAM_BASE *team)
    {
        SELECT_SCREEN_INFO own;
        own.connection = local;
        own.client_key = local_key;
        return live->get_tactic_edit_session(const_cast<TEAM_BASE *>(team), own);
    }

    // Writes the kernel header and then sends it with the body in one call, counting on the two
    // lying next to each other from get_header() on.
    bool send_remote(QVOS_MSG &message)
    {
        message.write_header(process_ids::screen_client_manager, process_ids::screen_server);
        return loopback::write_all(peer, message.get_header(), QVOS_MSG::kernel_header_length + message.get_length());
    }

    // Drains whole messages without waiting for a first byte. A failed read or a length outside 16
    // to max_received_length stops the loop, and the replies completed before it are still
    // returned.
    std::vector<ARRIVED> take_remote()
    {
        std::vector<ARRIVED> arrived;
        while (host::wait_until_readable(peer, 0)) {
            uint8_t header[QVOS_MSG::kernel_header_length];
            if (!loopback::read_exactly(peer, header, sizeof(header)))
                break;
            const uint32_t length = MESSAGE::get_announced_length(header);
            if (length < 16 || length > MESSAGE::max_received_length)
                break;
            ARRIVED one;
            one.body = loopback::read_bytes(peer, static_cast<int32_t>(length));
            if (one.body.size() != length)
                break;
            QVOS_MSG message;
            message.write_bytes(one.body.data(), static_cast<int32_t>(length));
            message.seek(12);
            message.read_long(one.code);
            // Cuts the leading 16 bytes to match what the local recorder stores. The code has to
            // be read before this, while its offset is still 12.
            one.body.erase(one.body.begin(), one.body.begin() + 16);
            arrived.push_back(std::move(one));
        }
        return arrived;
    }

    // Passes of the kernel until the remote end has the count of replies.
    std::vector<ARRIVED> await_remote(size_t count)
    {
        // Kept outside the lambda so that replies from one attempt still count in the next. The
        // result may hold fewer than `count` if the attempts run out.
        std::vector<ARRIVED> arrived;
        loopback::retry([&] {
            for (int32_t pass = 0; pass < 20; ++pass) {
                kernel->tick();
                for (ARRIVED &one : take_remote())
                    arrived.push_back(std::move(one));
                // One drain can bring more than was asked for. The surplus is returned too, so a
                // caller that compares the exact codes notices an unexpected reply.
                if (arrived.size() >= count)
                    return true;
            }
            return false;
        });
        return arrived;
    }

    SEEDED_MATCH_SERVER server;
    SCREEN_SERVER screens;
    // Called directly by the change-list test, which builds lists without sending a request.
    TACTIC_SERVER tactics;
    kernel_fixture::RECORDER client_manager{process_ids::screen_client_manager};
    std::vector<ARRIVED> arrived_locally;
    // Borrowed from the server's list of live sessions; the fixture never deletes it.
    MATCH_SESSION *live = nullptr;
    int peer = host::NO_SOCKET;
};

TEST_F(TacticServerInMatch, AManagersRequestsKeepHisCopyInTheSessionAndAnUnchangedApplyChangesNothing)
{
    TEAM *own = server.sides[0];
    const uint32_t handle = live->get_handle();
    WORKING_COPY copy = fetch_copy(own);
    ASSERT_NE(record_of(own), nullptr);
    ASSERT_EQ(live->get_tactic_edit_count(), 1);
    EXPECT_EQ(copy.info.get_selected_player(0), side(0).players[0]->get_person()->get_index());

    // A commit in the match stores the copy in the session and is not answered.
    copy.info.tactic.name = STRING("Held back");
    copy.plan(0, 12, 4);
    EXPECT_TRUE(ask_locally(tactic_requests::update, own, handle, &copy).empty());
    EXPECT_EQ(std::string(record_of(own)->working.tactic.name.get_text()), "Held back");
    EXPECT_EQ(record_of(own)->substitutions[0], copy.substitutions[0]);
    // The start message is used as a gauge: it stays at its kick-off length while no change has
    // reached the match and grows once one has, as the change-list test confirms.
    const int32_t start_length = live->get_start_message().get_length();
    EXPECT_EQ(start_length, live->get_kick_off_length()) << "nothing reached the match";

    // A discard in the match answers 6 and keeps the record; so does a commit without a
    // session, answered 5.
    EXPECT_EQ(codes(ask_locally(tactic_requests::cancel, own, handle)), std::vector<int32_t>{tactic_replies::cancel});
    EXPECT_EQ(std::string(record_of(own)->working.tactic.name.get_text()), "Held back");
    // Handle 0 names no session, so this commit takes the path that is answered, unlike the same
    // copy sent with the live handle above.
    EXPECT_EQ(codes(ask_locally(tactic_requests::update, own, 0, &copy, false)),
              std::vector<int32_t>{tactic_replies::update});
    EXPECT_EQ(std::string(record_of(own)->working.tactic.name.get_text()), "Held back");

    // The copy comes back with the record, the confirmation request once.
    record_of(own)->confirmation_request = 1;
    for (const uint8_t confirmation : {1, 0}) {
        const std::vector<ARRIVED> replies = ask_locally(tactic_requests::fetch, own, handle);
        ASSERT_EQ(replies.size(), 1u);
        TACTIC_REPLY reply;
        ASSERT_TRUE(read_tactic_reply(replies[0].body, reply));
        EXPECT_EQ(reply.team, own);
        EXPECT_EQ(reply.handle, handle);
        EXPECT_EQ(reply.side, 0);
        EXPECT_EQ(reply.left, side(0).manager->substitutions_left);
        EXPECT_EQ(reply.has_record, 1);
        EXPECT_EQ(reply.confirmation, confirmation);
        EXPECT_EQ(std::string(reply.info.tactic.name.get_text()), "Held back");
        EXPECT_EQ(reply.read_only, 0);
    }

    // An apply of the side as the match has it hands the match nothing and answers 4,
    // then 7; the working copy stays what was sent.
    WORKING_COPY unchanged;
    // Taken from the manager in the match and not from the working record, which is named "Held
    // back" by now and would count as a difference. The selected players are left at their
    // defaults, and no change comes of that either.
    unchanged.info.tactic = *side(0).manager->get_tactics();
    unchanged.info.roles = *side(0).manager->get_set_piece_takers();
    const std::vector<ARRIVED> replies = ask_locally(tactic_requests::match_change, own, handle, &unchanged);
    EXPECT_EQ(codes(replies), (std::vector<int32_t>{tactic_replies::match_change, tactic_replies::tactic}));
    EXPECT_EQ(live->get_start_message().get_length(), start_length);
    EXPECT_EQ(live->get_match()->tactic_changes.get_count(), 0);
    EXPECT_TRUE(server.take_replies().empty()) << "no watcher was sent the match again";
    // The entry was 12 on for 4 before the apply. It is blank now because the entries sent with
    // the apply replaced the stored ones.
    EXPECT_EQ(record_of(own)->substitutions[0], TS_SUBSTITUTION());
}

TEST_F(TacticServerInMatch, AnotherSidesOrAnOutsideTeamsRequestsGetTheMatchsStateReadOnlyAndStoreNothing)
{
    TEAM *other = server.sides[1];
    TEAM *outside = server.world.add_club_side(server.world.nations[0], server.grounds[0], 20);
    // The outside team is among the window's rights on purpose: its requests must fail to touch
    // the match because it is not playing, not because the window may not act for it.
    server.rights[local] = {server.sides[0], outside};
    const uint32_t handle = live->get_handle();

    const std::vector<ARRIVED> replies = ask_locally(tactic_requests::fetch, other, handle);
    ASSERT_EQ(replies.size(), 1u);
    TACTIC_REPLY reply;
    ASSERT_TRUE(read_tactic_reply(replies[0].body, reply));
    EXPECT_TRUE(reply.in_match_body);
    EXPECT_EQ(reply.side, 1);
    EXPECT_EQ(reply.has_record, 0);
    EXPECT_EQ(reply.read_only, 1);
    EXPECT_TRUE(reply.queued_kinds.empty());
    EXPECT_EQ(reply.info.get_selected_player(0), side(1).players[0]->get_person()->get_index());
    EXPECT_EQ(reply.players[0].person, side(1).players[0]->get_person());
    EXPECT_EQ(live->get_tactic_edit_count(), 0);

    // His apply for either changes nothing in the match, and he is answered as anyone.
    WORKING_COPY changed;
    // Starts from the side's real state, so the instruction and the planned exchange of 12 for 3
    // are what a wrongly accepted apply would carry into the match.
    changed.info = reply.info;
    changed.info.tactic.set_team_instruction(0x8u);
    changed.plan(0, 12, 3);
    for (TEAM *team : {other, outside}) {
        // The answer has the same codes as an accepted apply, so a refusal can be seen only in the
        // match: no queued change and a start message still at its kick-off length.
        EXPECT_EQ(codes(ask_locally(tactic_requests::match_change, team, handle, &changed)),
                  (std::vector<int32_t>{tactic_replies::match_change, tactic_replies::tactic}));
        EXPECT_EQ(live->get_match()->tactic_changes.get_count(), 0);
        EXPECT_EQ(live->get_start_message().get_length(), live->get_kick_off_length());
    }

    // A team of neither side is shown nothing of the match.
    const std::vector<ARRIVED> outside_replies = ask_locally(tactic_requests::fetch, outside, handle);
    ASSERT_EQ(outside_replies.size(), 1u);
    TACTIC_REPLY outside_reply;
    ASSERT_TRUE(read_tactic_reply(outside_replies[0].body, outside_reply));
    EXPECT_FALSE(outside_reply.in_match_body);
    EXPECT_EQ(outside_reply.read_only, 1);
    EXPECT_EQ(live->get_tactic_edit_count(), 0);
}

TEST_F(TacticServerInMatch, TheChangeListFollowsThePositionsTheTeamTheEntriesAndTheRoles)
{
    TEAM *own = server.sides[0];
    const MATCH &match = *live->get_match();
    const MATCH_TEAM &home = side(0);
    // The second case depends on this number: its first three valid exchanges use up the allowance
    // and the fourth, 15 for 8, is dropped.
    ASSERT_EQ(home.manager->substitutions_left, 3);
    // The cases bring on places up to 15, which must exist in the list for those entries to count.
    ASSERT_GE(match.list_size, 16);
    // Substitution entries hold places in the match list, while the selection and the roles hold
    // person indices; this turns the first into the second.
    const auto person_of = [&](int32_t place) { return home.players[place]->get_person()->get_index(); };

    WORKING_COPY base;
    base.info.tactic = *home.manager->get_tactics();
    base.info.roles = *home.manager->get_set_piece_takers();
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        base.info.set_selected_player(slot, slot < match.list_size ? person_of(slot) : -1);

    PLAYER_TACTICS moved;
    // Flipping bits with XOR guarantees a difference whatever the match holds. Setting them could
    // leave the value as it was.
    base.info.tactic.get_player_tactics(7, moved);
    moved.instructions ^= 0x3u;
    PLAYER_TACTICS nowhere;
    base.info.tactic.get_player_tactics(2, nowhere);
    // Changes position 2 in a way that must yield no record: in every case the only player records
    // expected are those for positions 4 and 7.
    nowhere.position_flags = position_bits::left | position_bits::right | position_bits::midfielder;
    PLAYER_TACTICS changed;
    base.info.tactic.get_player_tactics(4, changed);
    // Touches the set-piece instructions alone, to show that these are enough for a record of
    // their own.
    changed.set_piece_instructions ^= 0x6u;

    enum class ROLES { KEPT, OWN_TAKER, OUTSIDERS_ONLY };
    const struct
    {
        const char *what;
        // Pairs of place on and place off, with 255 for an empty half. An entry with only a man
        // off, such as {255, 10}, becomes an injury record; one with only a man on, such as {14,
        // 255}, becomes nothing.
        std::vector<std::pair<uint8_t, uint8_t>> entries;
        ROLES roles;
        std::vector<uint8_t> kinds;
        // The places found in the resulting records, off first and on second, so entry {13, 9} is
        // expected as {9, 13}. An injury gives the single place that goes off.
        std::vector<std::vector<uint8_t>> entry_slots;
    } cases[] = {
        {"positions by number, the team, entries in order, then the roles",
         {{13, 9}, {255, 10}, {14, 255}, {255, 255}, {15, 2}},
         ROLES::OWN_TAKER,
         {2, 2, 3, 4, 6, 4, 5},
         {{9, 13}, {10}, {2, 15}}},
        {"a place past the list, a man already on brought on, a fourth with three left",
         {{30, 5}, {6, 30}, {3, 1}, {12, 4}, {13, 5}, {14, 6}, {15, 8}},
         ROLES::OUTSIDERS_ONLY,
         {2, 2, 3, 4, 4, 4},
         {{4, 12}, {5, 13}, {6, 14}}},
        {"one man twice: off twice, on twice, or on after going off",
         {{12, 4}, {13, 4}, {12, 5}, {255, 4}, {4, 14}},
         ROLES::KEPT,
         {2, 2, 3, 4},
         {{4, 12}}},
    };
    // In the third case {12, 4} is taken first. {13, 4} and {255, 4} then fail because 4 is
    // already off, {12, 5} because 12 is already on, and {4, 14} because 4 cannot return, which
    // leaves one substitution.
    for (const auto &c : cases) {
        WORKING_COPY copy = base;
        // Position 7 is set before 4, yet the list must hold 4 and then 7, so the order comes from
        // the position numbers and not from the order of editing.
        copy.info.tactic.set_player_tactics(7, moved);
        copy.info.tactic.set_player_tactics(2, nowhere);
        copy.info.tactic.set_player_tactics(4, changed);
        TEAM_TACTICS team;
        copy.info.tactic.get_team_tactics(team);
        team.instructions ^= 0x100u;
        copy.info.tactic.set_team_tactics(team);
        for (size_t i = 0; i < c.entries.size(); ++i)
            copy.plan(int32_t(i), c.entries[i].first, c.entries[i].second);
        // Mixes a valid role with an invalid one: the penalty taker is in the side's own list, the
        // captain plays for the opponents. One roles record is expected, with the taker kept and
        // the captain as -1.
        if (c.roles == ROLES::OWN_TAKER) {
            copy.info.roles.insert_set_piece_taker(set_piece_kinds::penalty, 0, person_of(14));
            copy.info.roles.captain = side(1).players[0]->get_person()->get_index();
        }
        // No one in the side is expected to have this index. As it is the only difference in the
        // roles, no roles record may appear at all.
        if (c.roles == ROLES::OUTSIDERS_ONLY) {
            copy.info.roles.insert_set_piece_taker(set_piece_kinds::corner_left, 0, 999999);
        }

        TACTIC_CHANGE_LIST changes;
        // This only builds the list. The match still has none of it after three cases, since the
        // apply further down finds exactly one queued change.
        tactics.build_tactic_changes(copy.info, copy.substitutions, live, own, changes);
        std::vector<uint8_t> kinds;
        std::vector<std::vector<uint8_t>> slots;
        for (int32_t i = 0; i < changes.get_count(); ++i) {
            const TACTIC_CHANGE *record = changes.get(i);
            kinds.push_back(record->kind);
            EXPECT_EQ(record->tick, match.now) << c.what;
            EXPECT_EQ(record->side, 0) << c.what;
            // The kind decides which record type the pointer is cast to, so each branch must pair
            // a kind with its own type.
            if (record->kind == tactic_change_kinds::substitution) {
                const auto *substitution = static_cast<const SUBSTITUTION *>(record);
                slots.push_back({substitution->player_off, substitution->player_on});
            } else if (record->kind == tactic_change_kinds::player_injured) {
                slots.push_back({static_cast<const PLAYER_INJURED *>(record)->player});
            } else if (record->kind == tactic_change_kinds::player_tactics) {
                const auto *change = static_cast<const PLAYER_TACTICS_CHANGE *>(record);
                EXPECT_TRUE(change->position == 4 || change->position == 7) << c.what;
            } else if (record->kind == tactic_change_kinds::roles) {
                const TACTIC_ROLES &roles = static_cast<const TACTIC_ROLES_CHANGE *>(record)->roles;
                EXPECT_EQ(roles.captain, -1) << c.what;
                EXPECT_EQ(roles.get_set_piece_taker_index(set_piece_kinds::penalty, 0), person_of(14)) << c.what;
            }
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
        EXPECT_EQ(slots, c.entry_slots) << c.what;
        // Guards the two indexed reads when the list came out too short; the comparison of kinds
        // above has already reported that.
        if (changes.get_count() >= 2) {
            EXPECT_EQ(static_cast<const PLAYER_TACTICS_CHANGE *>(changes.get(0))->position, 4) << c.what;
            EXPECT_EQ(static_cast<const PLAYER_TACTICS_CHANGE *>(changes.get(1))->position, 7) << c.what;
        }
    }

    // The list the apply hands on reaches the match, stamped at its tick, and the next
    // reply carries it.
    WORKING_COPY copy = base;
    copy.plan(0, 12, 4);
    // No fetch comes before this in the test, so finding a record does not depend on the screen
    // having fetched one.
    ASSERT_NE(record_of(own), nullptr);
    const std::vector<ARRIVED> replies = ask_locally(tactic_requests::match_change, own, live->get_handle(), &copy);
    ASSERT_EQ(codes(replies), (std::vector<int32_t>{tactic_replies::match_change, tactic_replies::tactic}));
    ASSERT_EQ(live->get_match()->tactic_changes.get_count(), 1);
    EXPECT_GT(live->get_start_message().get_length(), live->get_kick_off_length());
    TACTIC_REPLY reply;
    // The first reply is the bare acknowledgement, the second the tactics. The asserted codes
    // above make index 1 valid.
    ASSERT_TRUE(read_tactic_reply(replies[1].body, reply));
    EXPECT_EQ(reply.queued_kinds, std::vector<uint8_t>{tactic_change_kinds::substitution});
}

TEST_F(TacticServerInMatch, OverLoopbackAManagersCommitLandsInHisSidesCopyAndAnothersIsRefused)
{
    int16_t slot = -1;
    peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);
    // Rights go by connection slot, which is known only after connecting, so this must follow
    // connect_peer and come before the first request.
    server.rights[slot] = {server.sides[1]};
    const uint32_t handle = live->get_handle();
    TEAM *his = server.sides[1];
    TEAM *theirs = server.sides[0];

    WORKING_COPY copy;
    copy.info.tactic.name = STRING("Remote");
    // Both commits are sent before the kernel runs. The stream keeps their order, so the fetch
    // sent after them is handled last, and an answer to either commit would show up ahead of its
    // reply.
    for (TEAM *team : {his, theirs}) {
        QVOS_MSG message;
        write_request(message, remote_key, tactic_requests::update, team, handle, &copy, true);
        ASSERT_TRUE(send_remote(message));
    }
    // Neither commit is answered: a fetch afterwards is the first reply.
    QVOS_MSG fetch;
    write_request(fetch, remote_key, tactic_requests::fetch, his, handle, nullptr, false);
    ASSERT_TRUE(send_remote(fetch));
    std::vector<ARRIVED> arrived = await_remote(1);
    ASSERT_EQ(codes(arrived), std::vector<int32_t>{tactic_replies::tactic});
    TACTIC_REPLY reply;
    ASSERT_TRUE(read_tactic_reply(arrived[0].body, reply));
    EXPECT_EQ(reply.side, 1);
    EXPECT_EQ(reply.has_record, 1);
    EXPECT_EQ(std::string(reply.info.tactic.name.get_text()), "Remote");
    EXPECT_EQ(reply.read_only, 0);
    // Counted before the lookups below, so that they cannot influence the number.
    ASSERT_EQ(live->get_tactic_edit_count(), 1) << "only his side has a copy";
    SELECT_SCREEN_INFO remote;
    remote.connection = slot;
    EXPECT_NE(live->get_tactic_edit_session(his, remote), nullptr);
    // Naming the other side is not enough: without the right to it, this connection gets no
    // record.
    EXPECT_EQ(live->get_tactic_edit_session(theirs, remote), nullptr);

    // His apply answers 4, then 7.
    QVOS_MSG apply;
    write_request(apply, remote_key, tactic_requests::match_change, his, handle, &copy, true);
    ASSERT_TRUE(send_remote(apply));
    arrived = await_remote(2);
    EXPECT_EQ(codes(arrived), (std::vector<int32_t>{tactic_replies::match_change, tactic_replies::tactic}));

    // The local manager's copy of his own side is his own.
    WORKING_COPY local_copy = fetch_copy(theirs);
    // Side 0 was the target of the refused commit, so finding "Remote" here would mean that it had
    // been stored after all.
    EXPECT_NE(std::string(local_copy.info.tactic.name.get_text()), "Remote");
    EXPECT_EQ(live->get_tactic_edit_count(), 2);
}

} // namespace
