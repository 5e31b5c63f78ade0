/*
 * Tests two kinds of edit session, tactic and team selection, against a small club whose human
 * manager keeps records of sets. A tactic session holds its edits in its own copy until it is
 * committed through the session manager, and the start of game time applies it again from the
 * queue. A team selection session writes its changes straight through to the stored set and keeps
 * a snapshot to go back to. Both copy the team's set when they are built, so a test that needs a
 * filled sheet fills it before making the session. Results are checked by comparing lists of the
 * 23 slots, and both kinds are also written to a byte stream and read back.
 */
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/edit_sessions/team_selection_edit_session.h"

#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A club of two sides run by a human with a record of sets, and 24 players.
class TacticSessions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // half-built world.
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        club = world.add_club(2);
        first = TACTICS_WORLD::side(club, 0);
        reserves = TACTICS_WORLD::side(club, 1);
        human = world.add_human(club);
        world.tactics.add_human(human);
        players = world.add_players(24);
        record = world.tactics.find_human_tactics_data(human);
        ASSERT_NE(record, nullptr);
    }

    // Gives the live set, not a copy: tests write through it. It follows the team's current set,
    // so it must be asked for again after a session switches sets.
    TACTICS_INFO *stored(const TEAM_BASE *team) const { return world.tactics.get_tactics_info(team, -1); }
    int32_t index(int32_t player) const { return players[size_t(player)]->get_index(); }
    // One entry for each slot in slot order, with -1 for an empty one, so two sheets compare equal
    // only if every slot agrees.
    std::vector<int32_t> slots_of(const TACTICS_INFO &info) const
    {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            slots.push_back(info.get_selected_player(slot));
        return slots;
    }
    // Players 0-22 in slots 0-22 of the team's current set.
    void fill(const TEAM_BASE *team)
    {
        // Player number and slot number are the same after this, which the tests rely on. Player
        // 23 is the one left off the sheet.
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            ASSERT_TRUE(world.tactics.place_player(team, players[size_t(slot)], slot, -1));
    }
    // Stands in for the game clock: the manager commits what is still open and applies what is
    // queued.
    void start_game_time() { sessions.receive_process_event(process_events::game_time_started, nullptr); }

    TACTICS_WORLD world;
    // Declared after the world, so it is destroyed before it.
    EDIT_SESSION_MANAGER sessions;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *reserves = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    HUMAN_TACTICS_DATA *record = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(TacticSessions, ATacticSessionIsKeyedByItsTeamAndFoundByAnyKeysWithOne)
{
    fill(first);
    TACTIC_EDIT_SESSION session(first);
    EXPECT_EQ(session.get_type(), 3);
    EXPECT_EQ(session.get_key1(), first->get_index());
    EXPECT_EQ(session.get_key2(), -1);
    EXPECT_TRUE(session.commit_at_step());
    EXPECT_EQ(slots_of(session.tactic), slots_of(*stored(first)));

    // Key -1 stands for any team only when the second key is -1 too; {-1, 0} finds nothing. With a
    // real team index the second key does not matter, as the 7 shows.
    const struct
    {
        int32_t key1;
        int32_t key2;
        bool found;
    } cases[] = {
        {-1, -1, true},
        {first->get_index(), -1, true},
        {first->get_index(), 7, true},
        {reserves->get_index(), -1, false},
        {-1, 0, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(session.matches(c.key1, c.key2), c.found) << c.key1 << " " << c.key2;
        // A session without a team matches none of these keys, not even -1, -1.
        EXPECT_FALSE(TACTIC_EDIT_SESSION().matches(c.key1, c.key2)) << "no team, " << c.key1;
    }

    // Keys -1, -1 find any of his open tactic sessions that has a team.
    ASSERT_TRUE(sessions.add_edit_session(human, new TACTIC_EDIT_SESSION()));
    // Added second on purpose: the search has to pass over the session without a team to reach
    // this one.
    auto *open = new TACTIC_EDIT_SESSION(reserves);
    ASSERT_TRUE(sessions.add_edit_session(human, open));
    EXPECT_EQ(sessions.find_edit_session(human, edit_session_types::tactic, -1, -1), open);
}

TEST_F(TacticSessions, ACommittedTacticIsStoredAtOnceAndAgainWhenGameTimeStarts)
{
    auto *session = new TACTIC_EDIT_SESSION(first);
    ASSERT_TRUE(sessions.add_edit_session(human, session));
    // Changes the session's copy only; the stored set gets player 5 at the commit.
    session->tactic.set_selected_player(3, index(5));
    sessions.commit_edit_session(session, false, false, false);
    EXPECT_EQ(stored(first)->get_selected_player(3), index(5));

    // Puts another man in slot 3 so that the second storing can be seen. Without it the slot would
    // still hold player 5 and the check below would pass even if the start did nothing.
    stored(first)->set_selected_player(3, index(6));
    start_game_time();
    EXPECT_EQ(stored(first)->get_selected_player(3), index(5));
    EXPECT_EQ(human->committed_sessions.get_count(), 0);

    // One left open on screen is committed when game time starts.
    auto *open = new TACTIC_EDIT_SESSION(reserves);
    ASSERT_TRUE(sessions.add_edit_session(human, open));
    open->tactic.set_selected_player(0, index(9));
    start_game_time();
    EXPECT_EQ(stored(reserves)->get_selected_player(0), index(9));
    EXPECT_EQ(human->edit_sessions.get_count(), 0);

    // A team whose manager keeps no sets any more stores nothing, and the queue goes on.
    auto *orphan = new TACTIC_EDIT_SESSION(first);
    ASSERT_TRUE(sessions.add_edit_session(human, orphan));
    // Comes after the session is built and opened, so the commit and the start both meet a team
    // whose manager's record has gone.
    world.tactics.remove_human(human);
    sessions.commit_edit_session(orphan, false, false, false);
    start_game_time();
    EXPECT_EQ(human->committed_sessions.get_count(), 0);
}

TEST_F(TacticSessions, AWithdrawnTacticReadBackStoresNothing)
{
    TACTIC_EDIT_SESSION written(first);
    written.second_team = reserves;
    written.tactic.set_selected_player(4, index(2));
    written.withdrawn = 1;
    BYTE_STREAM stream;
    ASSERT_TRUE(written.write(stream));
    // The length is kept so that the read can be shown to use exactly the bytes written, no more
    // and no fewer.
    const auto length = static_cast<int32_t>(stream.bytes.size());

    // The factory returns the base type. The unique_ptr owns the session and the cast pointer
    // below only borrows it.
    std::unique_ptr<EDIT_SESSION> made(EDIT_SESSION_MANAGER::create_edit_session(edit_session_types::tactic));
    auto *read = dynamic_cast<TACTIC_EDIT_SESSION *>(made.get());
    ASSERT_NE(read, nullptr);
    stream.seek(0);
    ASSERT_TRUE(read->read(stream));
    EXPECT_EQ(stream.tell(), length);
    EXPECT_EQ(read->get_team(), first);
    EXPECT_EQ(read->second_team, reserves);
    EXPECT_EQ(read->tactic.get_selected_player(4), index(2));
    EXPECT_EQ(read->withdrawn, 1);

    const std::vector<int32_t> before = slots_of(*stored(first));
    // The session has player 2 in slot 4, so storing it would alter the set; withdrawn makes apply
    // refuse and return false.
    EXPECT_FALSE(read->apply(true));
    EXPECT_EQ(slots_of(*stored(first)), before);

    // Cut anywhere, the read fails.
    for (int32_t cut = 0; cut < length; cut += 7) {
        std::vector<uint8_t> bytes(stream.bytes.begin(), stream.bytes.begin() + cut);
        BYTE_STREAM part(1, bytes);
        // A new session for each cut, so nothing left by an earlier partial read can help this
        // one.
        TACTIC_EDIT_SESSION again;
        EXPECT_FALSE(again.read(part)) << cut;
    }
}

TEST_F(TacticSessions, TeamSelectionChangesAsTheClubScreenAsks)
{
    const int32_t no_one = -1;
    const struct
    {
        const char *what;
        int32_t in;  // player number, or -1
        int32_t out; // player number, or -1
        uint8_t slot;
        // Lists only the slots that differ from the filled sheet; the others must stay as they
        // were.
        std::vector<std::pair<int32_t, int32_t>> changed; // slot, player number (-1 empty)
    } cases[] = {
        {"in equal to out changes nothing", 4, 4, 9, {}},
        {"both none with slot 14 empties only slot 14", no_one, no_one, 14, {{14, -1}}},
        {"both none with a slot past the sheet changes nothing", no_one, no_one, 200, {}},
        {"both picked: they change places", 2, 14, 0, {{2, 14}, {14, 2}}},
        {"only out: his slot empties", no_one, 7, 0, {{7, -1}}},
        {"only in: he moves to the slot", 23, no_one, 5, {{5, 23}}},
    };
    for (const auto &c : cases) {
        // Undoes the case before, so each row starts with player n in slot n. In the row 2, 14, 0
        // the men in slots 2 and 14 swap, while slot 0 is ignored and keeps player 0.
        fill(first);
        const std::vector<int32_t> before = slots_of(*stored(first));
        TEAM_SELECTION_EDIT_SESSION session(human, first);
        // The -1 for no one is passed on as it is, since index(-1) would read outside the players
        // list.
        session.change_player(c.in >= 0 ? index(c.in) : -1, c.out >= 0 ? index(c.out) : -1, c.slot);
        std::vector<int32_t> expected = before;
        for (const auto &[slot, player] : c.changed)
            expected[size_t(slot)] = player >= 0 ? index(player) : -1;
        EXPECT_EQ(slots_of(*stored(first)), expected) << c.what;
        EXPECT_EQ(slots_of(session.get_working()), expected) << c.what;
        // The snapshot keeps the sheet as it was when the session was built, whatever has been
        // changed since.
        EXPECT_EQ(slots_of(session.get_snapshot()), before) << c.what;
    }
}

TEST_F(TacticSessions, RevertAfterSeveralSwapsGivesBackTheSnapshot)
{
    fill(first);
    // Slot 20 is emptied before the session is built, so the snapshot has a gap there and revert
    // must take a man out as well as put men back.
    stored(first)->set_selected_player(20, -1);
    TEAM_SELECTION_EDIT_SESSION session(human, first);
    const std::vector<int32_t> snapshot = slots_of(session.get_snapshot());
    // The four changes swap players 0 and 12, put 23 in slot 20, empty slot 5 and empty slot 3.
    session.change_player(index(0), index(12), 0);
    session.change_player(index(23), -1, 20);
    session.change_player(-1, index(5), 0);
    session.change_player(-1, -1, 3);
    // Makes sure the changes reached the stored set; otherwise the revert would have nothing to
    // prove.
    ASSERT_NE(slots_of(*stored(first)), snapshot);
    session.revert();
    EXPECT_EQ(slots_of(*stored(first)), snapshot);
    EXPECT_EQ(slots_of(session.get_working()), snapshot);

    session.clear_selection();
    EXPECT_EQ(slots_of(*stored(first)), std::vector<int32_t>(23, -1));
}

TEST_F(TacticSessions, SwitchingSetsKeepsTheLeftSetsChangesAndDeletingTheOnlySetDoesNothing)
{
    fill(first);
    TEAM_SELECTION_EDIT_SESSION session(human, first);
    const int16_t own = session.get_set_position();
    ASSERT_EQ(record->get_tactics_info(own), stored(first));
    // The new set becomes the team's current one, so later changes go to it and the old set is
    // left alone.
    session.save_as_new_set(RAW_STRING("Cup side"));
    const int16_t cup = session.get_set_position();
    EXPECT_NE(cup, own);
    EXPECT_STREQ(record->get_tactics_info(cup)->name.get_text(), "Cup side");
    EXPECT_EQ(stored(first), record->get_tactics_info(cup));

    session.change_player(index(1), index(2), 0);
    session.rename_set(RAW_STRING("Cup side B"));
    // Taken before the switch, because switching replaces the working sheet with that of the other
    // set.
    const std::vector<int32_t> edited = slots_of(session.get_working());
    session.switch_set(own);
    EXPECT_EQ(slots_of(*record->get_tactics_info(cup)), edited);
    EXPECT_STREQ(record->get_tactics_info(cup)->name.get_text(), "Cup side B");
    EXPECT_EQ(session.get_set_position(), own);
    // The snapshot is taken afresh from the set switched to, so a revert now goes back to this set
    // and not to the one left.
    EXPECT_EQ(slots_of(session.get_snapshot()), slots_of(session.get_working()));
    EXPECT_EQ(stored(first), record->get_tactics_info(own));

    // Committed with replace equal and keep, it is applied for real at the next start.
    auto *queued = new TEAM_SELECTION_EDIT_SESSION(human, first);
    ASSERT_TRUE(sessions.add_edit_session(human, queued));
    // The last argument chooses where to look: false among the open sessions, true among the
    // committed ones.
    EXPECT_EQ(find_team_selection_session(human, first, false), queued);
    sessions.commit_edit_session(queued, true, true, false);
    EXPECT_EQ(find_team_selection_session(human, first, true), queued);
    // Unlike a tactic session, this one answers false.
    EXPECT_FALSE(queued->commit_at_step());
    start_game_time();
    EXPECT_EQ(human->committed_sessions.get_count(), 0);

    // A manager with a single set keeps it.
    CLUB *small = world.add_club(1);
    HUMAN_NON_PLAYER *other = world.add_human(small);
    world.tactics.add_human(other);
    TEAM_SELECTION_EDIT_SESSION single(other, TACTICS_WORLD::side(small, 0));
    // The check only means something if he starts with exactly one set, which his one-sided club
    // gives him.
    ASSERT_EQ(world.tactics.count_human_tactics_infos(other), 1);
    single.delete_set();
    EXPECT_EQ(world.tactics.count_human_tactics_infos(other), 1);
    EXPECT_NE(stored(TACTICS_WORLD::side(small, 0)), nullptr);
}

TEST_F(TacticSessions, ATeamSelectionReadBackHasNoOpponentAndKeepsTheRest)
{
    fill(first);
    TEAM_SELECTION_EDIT_SESSION written(human, first);
    // No match is known outside a match day: no opponent and no squad size.
    EXPECT_EQ(written.get_opponent(), nullptr);
    EXPECT_EQ(written.get_match_squad_size(), 0);
    written.confirm();
    // Empties slot 3 in the working sheet while the snapshot still has player 3 there. With the
    // two different, a read that mixed them up would fail the comparisons below.
    written.change_player(-1, index(3), 0);
    BYTE_STREAM stream;
    ASSERT_TRUE(written.write(stream));
    stream.seek(0);
    std::unique_ptr<EDIT_SESSION> made(EDIT_SESSION_MANAGER::create_edit_session(edit_session_types::team_selection));
    auto *read = dynamic_cast<TEAM_SELECTION_EDIT_SESSION *>(made.get());
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->read(stream));
    EXPECT_EQ(read->get_team(), first);
    EXPECT_TRUE(read->is_confirmed());
    EXPECT_EQ(read->get_set_position(), written.get_set_position());
    EXPECT_EQ(slots_of(read->get_working()), slots_of(written.get_working()));
    EXPECT_EQ(slots_of(read->get_snapshot()), slots_of(written.get_snapshot()));
    EXPECT_EQ(read->get_opponent(), nullptr);
}

} // namespace
