/*
 * Plays a manager's answer to the question which players to register for a competition. Opening a
 * session checks that the question is his, still waiting and about his own team, then takes over
 * its limits and rules and counts the players already registered. Toggling puts marks on the
 * players themselves and keeps the session's counts, rule totals and list of changes in step.
 * Applying closes the question, and for real it turns the marks into registrations or removals.
 * The marks live outside the session, so the tests read them from the players' relationships.
 */
#include "managers/edit_sessions/squad_selection_edit_session.h"

#include "database/persons/relationship.h"
#include "news/kinds/squad_selection_news.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int8_t slot = 3;
// Ties the session to its question; any other number finds none.
constexpr int32_t serial = 77;

// A human's club of two sides with six players in the first team, two of them registered
// in competition slot 3, and his question asking for at most five players, two changes,
// under one rule counting every player (at most five).
class SquadSelection : public ::testing::Test
{
protected:
    // The question's fields come back under other names in the session: maximum as squad_limit,
    // additional as replacement_limit and rule_options as stage_code.
    void SetUp() override
    {
        club = world.add_club(2);
        first = TACTICS_WORLD::side(club, 0);
        human = world.add_human(club);
        for (int32_t i = 0; i < 6; ++i) {
            PLAYER *player = world.add_player();
            player->set_club_team(first);
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            first->get_players().add(entry);
            players.push_back(player);
        }
        // Registered before any session is opened, since a session counts the registrations when
        // it is built.
        players[0]->set_registration_link(club, slot, 25);
        players[1]->set_registration_link(club, slot, 25);

        question = new SQUAD_SELECTION_NEWS;
        question->team = first;
        question->maximum = 5;
        question->additional = 2;
        question->registration_class = slot;
        question->rules.add_rule(squad_rule_kinds::squad_size, 5, SQUAD_SELECTION_RULE::at_most);
        question->rule_options = 6;
        question->set_serial_id(serial);
        // Needed for a usable session: once the status is no_response, opening one gives an
        // invalid session.
        question->set_status(NEWS_ITEM::needs_response);
        ASSERT_TRUE(human->add_news_item(question, true));
    }

    // The player's registration kind for the club and slot; 0 none.
    uint8_t kind_of(const PLAYER *player) const
    {
        RELATIONSHIP link;
        // Whether a link was found is judged from the link itself: unless it points at this club
        // and is a numbered club link, the player counts as having none.
        player->find_relationship(club, slot, link);
        return link.target == club && link.is_numbered_club_link() ? link.kind : 0;
    }

    // Built anew on each call, so it sees the question and the registrations as they stand at that
    // moment.
    SQUAD_SELECTION_EDIT_SESSION open() { return SQUAD_SELECTION_EDIT_SESSION(first, human, slot, serial); }

    TACTICS_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    std::vector<PLAYER *> players;
    SQUAD_SELECTION_NEWS *question = nullptr;
};

TEST_F(SquadSelection, OnlyHisOwnWaitingQuestionForHisOwnTeamMakesASession)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    EXPECT_EQ(session.invalid, 0);
    EXPECT_EQ(session.get_type(), 11);
    EXPECT_EQ(session.get_key1(), first->get_index());
    EXPECT_EQ(session.get_key2(), slot);
    EXPECT_EQ(session.squad_limit, 5);
    EXPECT_EQ(session.replacement_limit, 2);
    EXPECT_EQ(session.stage_code, 6);
    // Stays at the opening count, while squad_count moves with every toggle; both start at 2.
    EXPECT_EQ(session.registered_at_start, 2);
    EXPECT_EQ(session.squad_count, 2);
    EXPECT_EQ(session.eligible, 6);
    // One running total per rule. The only rule counts every player, so it starts equal to the
    // squad count.
    EXPECT_EQ(session.totals.get_value(0), 2);
    EXPECT_EQ(session.get_size_hint(), 6);

    CLUB *other = world.add_club(1);
    HUMAN_NON_PLAYER *stranger = world.add_human(other);
    // Each case breaks one condition: a serial id that names no question, a human without this
    // question or team, and a side of another club.
    EXPECT_EQ(SQUAD_SELECTION_EDIT_SESSION(first, human, slot, serial + 1).invalid, 1);
    EXPECT_EQ(SQUAD_SELECTION_EDIT_SESSION(first, stranger, slot, serial).invalid, 1);
    EXPECT_EQ(SQUAD_SELECTION_EDIT_SESSION(TACTICS_WORLD::side(other, 0), human, slot, serial).invalid, 1);
    question->set_status(NEWS_ITEM::no_response);
    EXPECT_EQ(open().invalid, 1);
}

TEST_F(SquadSelection, TogglingTwiceGivesBackWhatWasThere)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    // A registered player is not removed at once but marked, and the squad count and rule total
    // drop from 2 to 1 straight away.
    session.toggle_player(players[0]->get_index());
    EXPECT_EQ(kind_of(players[0]), SQUAD_SELECTION_EDIT_SESSION::marked_for_removal);
    EXPECT_EQ(session.removals, 1);
    EXPECT_EQ(session.squad_count, 1);
    EXPECT_EQ(session.totals.get_value(0), 1);
    session.toggle_player(players[0]->get_index());
    EXPECT_EQ(kind_of(players[0]), SQUAD_SELECTION_EDIT_SESSION::registered);
    EXPECT_EQ(session.removals, 0);
    EXPECT_EQ(session.squad_count, 2);
    EXPECT_EQ(session.totals.get_value(0), 2);
    EXPECT_EQ(session.changes.get_count(), 0);

    session.toggle_player(players[3]->get_index());
    EXPECT_EQ(kind_of(players[3]), SQUAD_SELECTION_EDIT_SESSION::marked_for_addition);
    ASSERT_EQ(session.changes.get_count(), 1);
    EXPECT_EQ(session.changes.get(0), players[3]->get_index());
    EXPECT_EQ(session.squad_count, 3);
    session.toggle_player(players[3]->get_index());
    EXPECT_EQ(kind_of(players[3]), 0);
    // Marking for addition gives the player a new relationship. Undoing it must take the whole
    // link away, not just reset its kind, or he would keep an empty one.
    EXPECT_EQ(players[3]->get_relationship_count(), 0);
    EXPECT_EQ(session.changes.get_count(), 0);
    EXPECT_EQ(session.squad_count, 2);

    // Nobody else's players, and no index outside the table.
    CLUB *other = world.add_club(1);
    PLAYER *theirs = world.add_player();
    theirs->set_club_team(TACTICS_WORLD::side(other, 0));
    // Another club's player, a negative index, one beyond the table, and a person who is no
    // player: each must be ignored without touching the counts.
    for (int32_t index : {theirs->get_index(), -1, 100000, human->get_index()})
        session.toggle_player(index);
    EXPECT_EQ(theirs->get_relationship_count(), 0);
    EXPECT_EQ(session.squad_count, 2);
    EXPECT_EQ(session.changes.get_count(), 0);
}

TEST_F(SquadSelection, TheFlagsStopAdditionsAtTheSquadLimit)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    // No changes allowed: a registered player may not be dropped.
    session.replacement_limit = 0;
    EXPECT_EQ(session.get_player_flags(players[0]), 2);
    // 9 while a place is free; at the limit player 5, equally unregistered, gives 1. The 8 has
    // gone because he can no longer be added.
    EXPECT_EQ(session.get_player_flags(players[4]), 9);
    session.toggle_player(players[2]->get_index());
    session.toggle_player(players[3]->get_index());
    session.toggle_player(players[4]->get_index());
    // Two registered and three added make five. The flags that follow depend on the squad being
    // exactly full, hence the fatal check.
    ASSERT_EQ(session.squad_count, session.squad_limit);
    EXPECT_EQ(session.get_player_flags(players[5]), 1);
    // He is marked for addition and keeps the 8 even in a full squad, since taking back one's own
    // addition must remain possible.
    EXPECT_EQ(session.get_player_flags(players[4]), 14);

    // Within the limits a player may go, and a removal uses a change.
    session.undo_changes();
    session.replacement_limit = 2;
    session.toggle_player(players[0]->get_index());
    EXPECT_EQ(session.get_player_flags(players[0]), 13);
    EXPECT_EQ(session.get_player_flags(players[1]), 10);
    session.toggle_player(players[1]->get_index());
    // The second of the two changes is used up, yet his flags match those of the first marked
    // player: a removal can still be undone at the limit.
    EXPECT_EQ(session.get_player_flags(players[1]), 13);
    // Two removals without an addition make no swap.
    EXPECT_EQ(session.count_swaps(), 0);
    players[5]->set_registration_link(club, slot, SQUAD_SELECTION_EDIT_SESSION::barred);
    // A barred registration overrides everything else, whatever places or changes are left.
    EXPECT_EQ(session.get_player_flags(players[5]), 16);
}

TEST_F(SquadSelection, ARuleIsMetWhileTheFreePlacesCanStillReachIt)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    session.rules = SQUAD_SELECTION_RULES();
    // 255 means that no rule is unmet; otherwise the result is the position of the first one that
    // fails.
    EXPECT_EQ(session.first_unmet_rule(), 255);
    session.rules.add_rule(squad_rule_kinds::squad_size, 5, SQUAD_SELECTION_RULE::at_most);
    session.rules.add_rule(squad_rule_kinds::over_23, 4, SQUAD_SELECTION_RULE::at_least);
    session.totals.clear();
    session.totals.add_value(2);
    session.totals.add_value(2);
    session.squad_limit = 5;
    const struct
    {
        // The second rule wants 4 and has 2. With 3 of 5 places taken, the two free ones can still
        // bring it to 4, so it is met; with 4 taken only 3 can be reached, and rule 1 is reported.
        uint8_t squad_count;
        uint8_t unmet;
    } cases[] = {{3, 255}, {4, 1}, {2, 255}};
    for (const auto &c : cases) {
        session.squad_count = c.squad_count;
        EXPECT_EQ(session.first_unmet_rule(), c.unmet) << int(c.squad_count);
    }
    session.totals.clear();
    session.totals.add_value(6);
    // Six exceeds the at-most-five rule. Free places cannot help there, so rule 0 fails
    // immediately.
    EXPECT_EQ(session.first_unmet_rule(), 0);
}

TEST_F(SquadSelection, UndoingEveryChangeLeavesNoRemovalsAndNoChanges)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    session.toggle_player(players[0]->get_index());
    session.toggle_player(players[2]->get_index());
    session.toggle_player(players[3]->get_index());
    session.undo_changes();
    // Counts again from the players, so a mark left on one of them would show even if undoing had
    // reset the session's own counters.
    session.recount();
    EXPECT_EQ(session.removals, 0);
    EXPECT_EQ(session.changes.get_count(), 0);
    EXPECT_EQ(session.squad_count, 2);
    EXPECT_EQ(kind_of(players[0]), SQUAD_SELECTION_EDIT_SESSION::registered);
    EXPECT_EQ(kind_of(players[2]), 0);
}

TEST_F(SquadSelection, ApplyingClosesTheQuestionAndMakesTheMarksFinalEvenWhenItHasGone)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    session.toggle_player(players[0]->get_index());
    session.toggle_player(players[2]->get_index());
    EXPECT_TRUE(session.apply(false));
    EXPECT_EQ(question->status(), NEWS_ITEM::no_response);
    EXPECT_EQ(question->get_response_window(), 2);
    EXPECT_NE(question->get_flags() & NEWS_ITEM::changed_flag, 0);
    // Not for real the marks stay marks.
    EXPECT_EQ(kind_of(players[2]), SQUAD_SELECTION_EDIT_SESSION::marked_for_addition);

    human->remove_news_item(0);
    ASSERT_EQ(human->find_news_item(serial), nullptr);
    // The real pass must not depend on the question, which may have left his news since he
    // answered.
    EXPECT_TRUE(session.apply(true));
    // The mark for removal becomes no link at all, the mark for addition a registration, and an
    // unmarked registered player stays as he was.
    EXPECT_EQ(kind_of(players[0]), 0);
    EXPECT_EQ(kind_of(players[2]), SQUAD_SELECTION_EDIT_SESSION::registered);
    EXPECT_EQ(kind_of(players[1]), SQUAD_SELECTION_EDIT_SESSION::registered);

    // A saved answer naming another club's player, or another club's side, registers
    // nobody.
    CLUB *other = world.add_club(1);
    PLAYER *theirs = world.add_player();
    theirs->set_club_team(TACTICS_WORLD::side(other, 0));
    session.changes.clear(false, false);
    // Put in directly, past the checks made when toggling, as a list read from a stream would be.
    // Applying has to judge each index itself: the other club's player is skipped, while player 4
    // is registered although he never carried a mark.
    session.changes.add(theirs->get_index());
    session.changes.add(players[4]->get_index());
    EXPECT_TRUE(session.apply(true));
    EXPECT_EQ(theirs->get_relationship_count(), 0);
    EXPECT_EQ(kind_of(players[4]), SQUAD_SELECTION_EDIT_SESSION::registered);
    // Now player and side belong together, but the owner does not run that club, so still nobody
    // is registered.
    session.team = TACTICS_WORLD::side(other, 0);
    session.changes.clear(false, false);
    session.changes.add(theirs->get_index());
    EXPECT_TRUE(session.apply(true));
    EXPECT_EQ(theirs->get_relationship_count(), 0);
}

TEST_F(SquadSelection, TheAnswerGoesThroughAStreamWithoutItsTotals)
{
    SQUAD_SELECTION_EDIT_SESSION session = open();
    session.toggle_player(players[2]->get_index());
    BYTE_STREAM out;
    ASSERT_TRUE(session.write(out));
    BYTE_STREAM in(1, out.bytes);
    SQUAD_SELECTION_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.team, first);
    EXPECT_EQ(back.competition_slot, slot);
    EXPECT_EQ(back.registered_at_start, 2);
    EXPECT_EQ(back.squad_count, 3);
    EXPECT_EQ(back.news_serial_id, serial);
    EXPECT_EQ(back.squad_limit, 5);
    EXPECT_EQ(back.stage_code, 6);
    EXPECT_EQ(back.rules.get_count(), 1);
    ASSERT_EQ(back.changes.get_count(), 1);
    EXPECT_EQ(back.changes.get(0), players[2]->get_index());
    // The totals are not written, so a session that was read back starts without them.
    EXPECT_EQ(back.totals.get_count(), 0);
    // The last bytes: one change, his index.
    const int32_t index = players[2]->get_index();
    // The changes come last: a count byte of 1, then the player's index in four bytes, low byte
    // first.
    const std::vector<uint8_t> tail = {1, uint8_t(index), uint8_t(index >> 8), uint8_t(index >> 16),
                                       uint8_t(index >> 24)};
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.end() - 5, out.bytes.end()), tail);
    // Tries every length from empty to one byte short. Even the longest cut loses a byte of the
    // last index and must fail; each try reads into a new session, so nothing carries over.
    for (size_t n = 0; n < out.bytes.size(); ++n) {
        BYTE_STREAM cut(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + n));
        SQUAD_SELECTION_EDIT_SESSION partial;
        EXPECT_FALSE(partial.read(cut)) << n;
    }
}

} // namespace
