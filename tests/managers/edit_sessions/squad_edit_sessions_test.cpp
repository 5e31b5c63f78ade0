/*
 * Drives the sessions that move a player between a club's sides, call him up for a national side
 * and give out squad numbers, and checks what they do to a small world of clubs, sides and players
 * built afresh for each test. A session is usually built on the stack, asked whether it may
 * proceed, then applied tentatively and for real; the tentative pass already makes the change, so
 * the real one must find it done and repeat nothing. The results live in the players, sides and
 * nation rather than in the session, so the tests read them back from there.
 */
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_edit_sessions.h"

#include "competitions/comp_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A kind, not a position: the under-21 side is sides[1], while sessions and NATIONAL_TEAM are
// given 10.
constexpr int32_t under_21_kind = 10;

// A club of two sides run by a human who also manages a nation's senior and under-21
// sides; twelve players of the nation under contract in the first team's squad, and one
// of another club. Today is day 100 of 2003; the competition manager is there for the
// squad numbers.
class SquadEditSessions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default tactics are loaded from the templates the world has written, so this has to
        // hold first. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        QV_DATE today;
        today.assign_short_date(QV_SHORT_DATE(100, 2003));
        // Ages are counted from this date: born on day 1 of 1980 is 23, born in 1985 is 18.
        world.database.set_current_date(today);
        // The squad manager that confirms the numbers.
        rule_groups.set_comp_manager(new COMP_MANAGER);
        club = world.add_club(2);
        first = TACTICS_WORLD::side(club, 0);
        reserves = TACTICS_WORLD::side(club, 1);
        human = world.add_human(club);
        // The tactics manager must know the human before a test places one of his players in a
        // selection.
        world.tactics.add_human(human);

        nation = new NATION;
        world.database.get_table(table_ids::nations)->add_record(nation);
        // The order matters, as the tests index the result: sides[0] is the senior side with id
        // 700, sides[1] the under-21 side with id 710.
        for (int32_t kind : {0, under_21_kind}) {
            auto *side = new NATIONAL_TEAM(kind, nation, 0);
            side->set_unique_id(700 + kind);
            nation->get_teams().add(side);
            world.database.get_table(table_ids::teams)->add_record(side);
            sides.push_back(side);
        }
        // Only the senior side is assigned to him; the under-21 side is reached through the
        // nation.
        human->set_national_team(sides[0]);

        for (int32_t i = 0; i < 12; ++i)
            players.push_back(sign(first, 1980));
        other_club = world.add_club(1);
        // Same nationality and birth year as the others, so when he is turned down it can only be
        // for his club.
        stranger = sign(TACTICS_WORLD::side(other_club, 0), 1980);
    }

    // Membership is kept in three places that have to agree: a contract with the club (not the
    // side), the player's own club team, and the side's squad list. Leaving one out would make a
    // session refuse him, or a check fail, for the wrong reason.
    PLAYER *sign(TEAM *team, uint16_t born)
    {
        PLAYER *player = world.add_player();
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(team->get_owner());
        PERSON::as_actual_person(player)->add_contract(contract);
        player->set_club_team(team);
        player->set_nationality(nation);
        player->set_date_of_birth(QV_SHORT_DATE(1, born));
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        team->get_players().add(entry);
        return player;
    }

    // The number as stored for the first team: n is a confirmed number, -(n + 2) a tentative one
    // and -1 none. The offset of 2 keeps tentative 1, stored as -3, apart from -1; the highest
    // number, 99, becomes -101 and still fits the signed byte.
    int8_t raw_number(const PLAYER *player) const { return int8_t(player->get_squad_number_for(first, true)); }
    // Searches the side's own list instead of asking the player for his team, so a move that
    // updates only one of the two is caught.
    static bool in_squad(TEAM *side, const PLAYER *player)
    {
        for (int32_t i = 0; i < side->get_players().get_count(); ++i)
            if (side->get_players().get(i).get() == player)
                return true;
        return false;
    }

    TACTICS_WORLD world;
    RULE_GROUP_MANAGER rule_groups;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *reserves = nullptr;
    CLUB *other_club = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    NATION *nation = nullptr;
    std::vector<NATIONAL_TEAM *> sides;
    std::vector<PLAYER *> players;
    PLAYER *stranger = nullptr;
};

TEST_F(SquadEditSessions, AMoveTakesThePlayerToTheSideAndOutOfTheSelections)
{
    ASSERT_TRUE(world.tactics.place_player(first, players[0], 3, -1));
    // Moving him to the side he is already in must change nothing; if it were treated as a real
    // move he would lose selection slot 3.
    SET_PLAYER_SQUAD_EDIT_SESSION stay(human, players[0], first);
    EXPECT_TRUE(stay.apply(false));
    EXPECT_EQ(players[0]->get_club_team(), first);
    EXPECT_EQ(world.tactics.find_player_slot(first, players[0], -1), 3);

    SET_PLAYER_SQUAD_EDIT_SESSION move(human, players[0], reserves);
    EXPECT_EQ(move.get_type(), 9);
    EXPECT_EQ(move.get_key1(), reserves->get_index());
    EXPECT_EQ(move.get_key2(), players[0]->get_index());
    EXPECT_TRUE(move.apply(false));
    EXPECT_EQ(players[0]->get_club_team(), reserves);
    EXPECT_TRUE(in_squad(reserves, players[0]));
    EXPECT_FALSE(in_squad(first, players[0]));
    // -1 means he is in no slot. The first team must not keep selecting a player who has left it.
    EXPECT_EQ(world.tactics.find_player_slot(first, players[0], -1), -1);
    // The real apply finds him there already.
    EXPECT_TRUE(move.apply(true));
    EXPECT_EQ(players[0]->get_club_team(), reserves);

    BYTE_STREAM out;
    ASSERT_TRUE(move.write(out));
    BYTE_STREAM in(1, out.bytes);
    SET_PLAYER_SQUAD_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.team, reserves);
    EXPECT_EQ(back.player, players[0]);
}

TEST_F(SquadEditSessions, AMoveOutsideTheOwnersClubIsRefusedWithNothingChanged)
{
    TEAM *theirs = TACTICS_WORLD::side(other_club, 0);
    // The target side is judged before the player: the stranger sent to his own club's side breaks
    // both rules and gets the text about the sides. The national side and the human check that
    // neither another kind of team nor a person who is no player slips through.
    const struct
    {
        PERSON *player;
        TEAM_BASE *team;
        const char *refusal;
    } cases[] = {
        {stranger, first, "You can only move players of your own club."},
        {stranger, theirs, "You can only move players between the sides of your own club."},
        {players[1], theirs, "You can only move players between the sides of your own club."},
        {players[1], sides[0], "You can only move players between the sides of your own club."},
        {human, reserves, "You can only move players of your own club."},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(SET_PLAYER_SQUAD_EDIT_SESSION::get_refusal(human, c.player, c.team), c.refusal);
        SET_PLAYER_SQUAD_EDIT_SESSION session(human, c.player, c.team);
        const TEAM_BASE *before = c.player->get_club_team();
        // A refused move still reports true, so the return value says nothing about success; only
        // the unchanged club team does.
        EXPECT_TRUE(session.apply(true));
        EXPECT_EQ(c.player->get_club_team(), before);
    }
    EXPECT_TRUE(in_squad(TACTICS_WORLD::side(other_club, 0), stranger));
    EXPECT_STREQ(SET_PLAYER_SQUAD_EDIT_SESSION::get_refusal(nullptr, players[1], reserves), "You do not manage a club.");
}

TEST_F(SquadEditSessions, ACallUpChecksAgeAndSquadAndPutsThePlayerOnTheShortlist)
{
    // Born 1980: 23 today, over the under-21 limit.
    NATION_CALLUP_EDIT_SESSION young(human, players[0], NATION_CALLUP_EDIT_SESSION::add_to_squad, under_21_kind);
    EXPECT_EQ(young.team, sides[1]);
    EXPECT_EQ(young.get_key1(), players[0]->get_index());
    EXPECT_EQ(young.get_key2(), 1);
    EXPECT_FALSE(young.check());
    EXPECT_EQ(young.status, NATION_CALLUP_EDIT_SESSION::not_allowed);
    // Applying checks again by itself. The refused call-up reports true but leaves both the squad
    // and the shortlist alone.
    EXPECT_TRUE(young.apply(true));
    EXPECT_FALSE(in_squad(sides[1], players[0]));
    EXPECT_FALSE(nation->is_on_callup_list(players[0]));

    // A full squad cannot take him now.
    sides[0]->squad_size = 0;
    NATION_CALLUP_EDIT_SESSION full(human, players[0], NATION_CALLUP_EDIT_SESSION::add_to_squad, 0);
    // With no places at all even an empty squad is full. This is the passing refusal, not_now,
    // unlike the age limit, which gives not_allowed.
    EXPECT_FALSE(full.check());
    EXPECT_EQ(full.status, NATION_CALLUP_EDIT_SESSION::not_now);

    sides[0]->squad_size = NATIONAL_TEAM::default_squad_size;
    NATION_CALLUP_EDIT_SESSION call(human, players[0], NATION_CALLUP_EDIT_SESSION::add_to_squad, 0);
    ASSERT_TRUE(call.check());
    // One call-up changes three things already in the tentative pass: the side's squad, the
    // player's national team and the nation's shortlist.
    EXPECT_TRUE(call.apply(false));
    EXPECT_TRUE(in_squad(sides[0], players[0]));
    EXPECT_EQ(players[0]->get_national_team(), sides[0]);
    EXPECT_TRUE(nation->is_on_callup_list(players[0]));
    // Applied again for real, nothing doubles.
    EXPECT_TRUE(call.apply(true));
    EXPECT_EQ(sides[0]->get_players().get_count(), 1);
    EXPECT_EQ(nation->get_callup_list().get_count(), 1);

    NATION_CALLUP_EDIT_SESSION off(human, players[0], NATION_CALLUP_EDIT_SESSION::remove_from_shortlist, 0);
    EXPECT_TRUE(off.check());
    EXPECT_TRUE(off.apply(true));
    EXPECT_FALSE(nation->is_on_callup_list(players[0]));
    // The shortlist and the squad are separate; taking him off the first does not drop him from
    // the second.
    EXPECT_TRUE(in_squad(sides[0], players[0]));

    // Not a player: not allowed, and nothing to apply.
    NATION_CALLUP_EDIT_SESSION staff(human, human, NATION_CALLUP_EDIT_SESSION::add_to_squad, 0);
    EXPECT_FALSE(staff.check());
    EXPECT_EQ(staff.status, NATION_CALLUP_EDIT_SESSION::not_allowed);
    // False here, where the player who was too old got true: with somebody who is not a player
    // there is no call-up to carry out.
    EXPECT_FALSE(staff.apply(true));
}

TEST_F(SquadEditSessions, NextTeamStopsAtTheFirstSideThatPassesAndDropsFromHisOwn)
{
    // At 18 he passes the age limit of both sides, so only the squad sizes decide where the step
    // stops.
    PLAYER *youngster = sign(first, 1985);
    NATION_CALLUP_EDIT_SESSION step(human, youngster, 0, 0);
    step.next_team();
    EXPECT_EQ(step.team, sides[0]);
    EXPECT_EQ(step.action, NATION_CALLUP_EDIT_SESSION::add_to_squad);
    EXPECT_EQ(step.status, NATION_CALLUP_EDIT_SESSION::may_proceed);

    // The senior squad full: the step goes on to the under-21 side.
    sides[0]->squad_size = 0;
    // Clearing the team makes the step choose afresh instead of carrying on from the senior side.
    step.team = nullptr;
    step.next_team();
    EXPECT_EQ(step.team, sides[1]);
    EXPECT_EQ(step.status, NATION_CALLUP_EDIT_SESSION::may_proceed);
    // Needed for what follows: the next step offers to drop him only because this puts him in the
    // under-21 squad.
    ASSERT_TRUE(step.apply(false));
    ASSERT_EQ(youngster->get_national_team(), sides[1]);

    // From his own side the next is the senior one, full; wrapping round reaches his own
    // with the action to drop him.
    step.next_team();
    EXPECT_EQ(step.team, sides[1]);
    EXPECT_EQ(step.action, NATION_CALLUP_EDIT_SESSION::remove_from_squad);
    EXPECT_EQ(step.status, NATION_CALLUP_EDIT_SESSION::may_proceed);
    EXPECT_TRUE(step.apply(true));
    EXPECT_FALSE(in_squad(sides[1], youngster));

    // A session for a nation the owner does not manage does nothing.
    NATION_CALLUP_EDIT_SESSION foreign(human, youngster, NATION_CALLUP_EDIT_SESSION::add_to_squad, 0);
    foreign.owner = world.add_human(nullptr);
    EXPECT_TRUE(foreign.apply(true));
    EXPECT_FALSE(in_squad(sides[0], youngster));
}

TEST_F(SquadEditSessions, GivingAHeldNumberSwapsBothTentativelyUntilApplied)
{
    players[0]->set_squad_number_for(first, 7);
    players[1]->set_squad_number_for(first, 9);
    // Tentative 4, stored as -6, left from before the session opened; the session must count it as
    // held.
    players[2]->set_squad_number_for(first, int8_t(-(4 + 2)));
    SQUAD_NUMBERS_EDIT_SESSION session(first, human, -1, 0);
    EXPECT_EQ(session.get_type(), 18);
    EXPECT_EQ(session.get_key1(), first->get_index());
    EXPECT_EQ(session.get_holder(7), players[0]->get_index());
    EXPECT_EQ(session.get_holder(4), players[2]->get_index());

    // Player 0 holds 7 and wants 9, which player 1 holds, so they trade: -11 is tentative 9 and -9
    // is tentative 7. The table of holders has to follow at once, or the next request would look
    // up the wrong player.
    ASSERT_TRUE(session.set_number(players[0]->get_index(), 9));
    EXPECT_EQ(raw_number(players[0]), -(9 + 2));
    EXPECT_EQ(raw_number(players[1]), -(7 + 2));
    EXPECT_EQ(session.get_holder(9), players[0]->get_index());
    EXPECT_EQ(session.get_holder(7), players[1]->get_index());

    // A player without a number taking a held one leaves the holder with none.
    ASSERT_TRUE(session.set_number(players[3]->get_index(), 4));
    EXPECT_EQ(raw_number(players[3]), -(4 + 2));
    // Player 3 had no number to give in exchange, so the former holder of 4 ends with none.
    EXPECT_EQ(raw_number(players[2]), -1);
    // The first free number from 1 up.
    ASSERT_TRUE(session.set_number(players[4]->get_index(), -1));
    // Asking for -1 takes the lowest free number. Only 4, 7 and 9 are held, so he gets 1, stored
    // as -3.
    EXPECT_EQ(raw_number(players[4]), -(1 + 2));

    // Numbers outside the table, and players of another club, are refused.
    for (int32_t number : {0, 100, 127, 100000})
        EXPECT_FALSE(session.set_number(players[5]->get_index(), number)) << number;
    EXPECT_FALSE(session.set_number(stranger->get_index(), 5));
    EXPECT_FALSE(session.set_number(-7, 5));
    EXPECT_EQ(raw_number(players[5]), -1);

    // Even the tentative pass confirms the numbers: -11 becomes 9, -9 becomes 7 and -6 becomes 4.
    EXPECT_TRUE(session.apply(false));
    EXPECT_EQ(raw_number(players[0]), 9);
    EXPECT_EQ(raw_number(players[1]), 7);
    EXPECT_EQ(raw_number(players[3]), 4);
}

TEST_F(SquadEditSessions, CancelKeepsRealNumbersAndAFullTableGivesNoFreeOne)
{
    players[0]->set_squad_number_for(first, 7);
    SQUAD_NUMBERS_EDIT_SESSION session(first, human, -1, 0);
    ASSERT_TRUE(session.set_number(players[1]->get_index(), 8));
    // Only tentative numbers are dropped, and the holders are brought back in line: 8 is free
    // again while 7, which was real, stays.
    session.cancel_tentative();
    EXPECT_EQ(raw_number(players[0]), 7);
    EXPECT_EQ(raw_number(players[1]), -1);
    EXPECT_EQ(session.get_holder(7), players[0]->get_index());
    EXPECT_EQ(session.get_holder(8), -1);

    // Numbers 1-99 all held: the first free one changes nothing.
    std::vector<PLAYER *> squad;
    // Player 0 already holds 7, so the seventh signing takes 99 instead. These 98 players and
    // player 0 then hold 1 to 99 without a gap or a duplicate.
    for (int32_t n = 1; n < 99; ++n) {
        PLAYER *player = sign(first, 1980);
        player->set_squad_number_for(first, int8_t(n == 7 ? 99 : n));
        squad.push_back(player);
    }
    // The numbers were set on the players directly, behind the session's back, so its table has to
    // be read again.
    session.fill_numbers();
    for (int32_t n = 1; n < 100; ++n)
        EXPECT_NE(session.get_holder(n), -1) << n;
    // Reports true although no number was free; the player's unchanged -1 is what shows it.
    EXPECT_TRUE(session.set_number(players[2]->get_index(), -1));
    EXPECT_EQ(raw_number(players[2]), -1);

    BYTE_STREAM out;
    session.news_id = 12;
    session.selection_mode = 18;
    ASSERT_TRUE(session.write(out));
    BYTE_STREAM in(1, out.bytes);
    SQUAD_NUMBERS_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.team, first);
    EXPECT_EQ(back.news_id, 12);
    EXPECT_EQ(back.selection_mode, 18);
    // squad[6] is the signing made at n = 7, the one given 99, so the last entry of the table is
    // checked too.
    EXPECT_EQ(back.get_holder(99), squad[6]->get_index());
}

TEST_F(SquadEditSessions, TheFactoryBuildsTheThreeKinds)
{
    for (int16_t type : {edit_session_types::set_player_squad, edit_session_types::nation_callup,
                         edit_session_types::squad_numbers}) {
        std::unique_ptr<EDIT_SESSION> made(EDIT_SESSION_MANAGER::create_edit_session(type));
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->get_type(), uint16_t(type));
        // Being buildable is not enough: the manager must also count the kind among those it
        // streams.
        EXPECT_TRUE(EDIT_SESSION_MANAGER::is_streamed_kind(type));
    }
}

} // namespace
