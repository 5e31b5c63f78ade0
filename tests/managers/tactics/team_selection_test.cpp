/*
 * Checks how a team's selection is read and changed through the tactics manager. A call names a
 * side and a set, and the manager goes from the side to the human who runs it, to his record and
 * then to the set; a set argument of -1 takes the side's current one. The fixture builds one human
 * with two sides and 24 players, and the tests change slots through the manager and look at the
 * result either through it or directly in the record. Where no human runs the side, the calls fail
 * quietly with null, false, 0 or -1.
 */
#include "managers/tactics/tactics_manager.h"

#include "tactics_world.h"

#include "foundation/string.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

class TeamSelection : public ::testing::Test
{
protected:
    // The order matters: the formations are loaded before the human is added so that his new sets
    // have one to start from, and the club exists before him so that his record gets a set per
    // side. The record can only be looked up after that.
    void SetUp() override
    {
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        club = world.add_club(2);
        first = TACTICS_WORLD::side(club, 0);
        reserves = TACTICS_WORLD::side(club, 1);
        human = world.add_human(club);
        world.tactics.add_human(human);
        // One more than the 23 slots, so after a fill players[23] is the one left out and can
        // serve as the unselected player.
        players = world.add_players(24);
        record = world.tactics.find_human_tactics_data(human);
        ASSERT_NE(record, nullptr);
    }

    // Follows the set the lookup returns without checking it, so it may be used only for a side
    // that resolves to a set.
    int32_t at(const TEAM_BASE *team, int32_t slot) const
    {
        return world.tactics.get_tactics_info(team, -1)->get_selected_player(slot);
    }
    // Sets store a person's index in the database and not his place in this vector, so expected
    // values have to be converted first.
    int32_t index(int32_t player) const { return players[player]->get_index(); }

    // Players 0-22 in slots 0-22 of the team's current set.
    void fill(const TEAM_BASE *team)
    {
        // Also restores a set that an earlier case has shuffled. Player s is taken from wherever
        // he stands and put in slot s, and since the lower slots already hold their own players,
        // he never leaves a hole there.
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            ASSERT_TRUE(world.tactics.place_player(team, players[slot], slot, -1));
    }

    TACTICS_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *reserves = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    HUMAN_TACTICS_DATA *record = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(TeamSelection, ASideResolvesToItsOwnCurrentSet)
{
    EXPECT_EQ(world.tactics.find_team_tactics_data(reserves), record);
    EXPECT_EQ(world.tactics.get_tactics_info(first, -1), record->get_tactics_info(0));
    EXPECT_EQ(world.tactics.get_tactics_info(reserves, -1), record->get_tactics_info(1));
    // An explicit number picks that set of the human's record, whichever side is asked about: the
    // reserves can be given set 0, which the first team uses. Two sets exist, so 2 gives null.
    EXPECT_EQ(world.tactics.get_tactics_info(reserves, 0), record->get_tactics_info(0));
    EXPECT_EQ(world.tactics.get_tactics_info(reserves, 2), nullptr);
    EXPECT_EQ(world.tactics.get_team_tactics(reserves, -1), &record->get_tactics_info(1)->tactic);

    ASSERT_TRUE(world.tactics.place_player(reserves, players[0], 4, -1));
    // The player lands in set 1 alone; set 0 stays empty at that slot, so the two sides do not
    // share a selection.
    EXPECT_EQ(record->get_tactics_info(1)->get_selected_player(4), index(0));
    EXPECT_EQ(record->get_tactics_info(0)->get_selected_player(4), -1);
    EXPECT_EQ(world.tactics.get_selected_player(reserves, 4, -1), players[0]);
    EXPECT_EQ(world.tactics.get_selection_index(reserves, players[0], -1), 4);
    EXPECT_EQ(world.tactics.find_player_slot(first, players[0], -1), -1);

    // A side he has handed to his staff, a computer-run club and no team resolve to nothing.
    human->club_options.team[1].human_controls = 0;
    CLUB *computer = world.add_club(1);
    // The casts give the three entries one common pointer type, which the braced list needs for
    // the loop to compile.
    for (const TEAM_BASE *team : {static_cast<const TEAM_BASE *>(reserves),
                                  static_cast<const TEAM_BASE *>(TACTICS_WORLD::side(computer, 0)),
                                  static_cast<const TEAM_BASE *>(nullptr)}) {
        EXPECT_EQ(world.tactics.get_tactics_info(team, -1), nullptr);
        EXPECT_FALSE(world.tactics.place_player(team, players[1], 0, -1));
        EXPECT_FALSE(world.tactics.clear_selection(team, -1));
        EXPECT_EQ(world.tactics.get_set_piece_taker_count(team, 0, -1), 0);
        EXPECT_EQ(world.tactics.get_captain_slot(team, -1), -1);
    }
    // A manager without a record has no sets either.
    world.tactics.remove_human(human);
    // The first team is still managed by him, so it is the lost record alone that makes the lookup
    // fail.
    EXPECT_EQ(world.tactics.get_tactics_info(first, -1), nullptr);
}

TEST_F(TeamSelection, PlacingAPlayerMovesHimAndDropsWhoeverHeReplaces)
{
    fill(first);
    // Player 3 goes from slot 3 to slot 7: his old slot empties, and player 7 is dropped and not
    // moved into the gap. An exchange is what swap_slots is for.
    ASSERT_TRUE(world.tactics.place_player(first, players[3], 7, -1));
    EXPECT_EQ(at(first, 3), -1);
    EXPECT_EQ(at(first, 7), index(3));
    EXPECT_EQ(world.tactics.find_player_slot(first, players[7], -1), -1);

    // Uses the first and last valid slots, so a range check that is off by one at either end would
    // refuse it.
    ASSERT_TRUE(world.tactics.swap_slots(first, 0, 22, -1));
    EXPECT_EQ(at(first, 0), index(22));
    EXPECT_EQ(at(first, 22), index(0));
    ASSERT_TRUE(world.tactics.clear_slot(first, 22, -1));
    EXPECT_EQ(at(first, 22), -1);

    // A slot outside 0-22 changes nothing.
    const std::vector<int32_t> before = [&] {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            slots.push_back(at(first, slot));
        return slots;
    }();
    for (const int32_t slot : {-1, 23, 255}) {
        EXPECT_FALSE(world.tactics.place_player(first, players[23], slot, -1)) << slot;
        EXPECT_FALSE(world.tactics.clear_slot(first, slot, -1)) << slot;
        // The bad slot is tried on both sides of the swap, since a check of only one argument
        // would let the other through.
        EXPECT_FALSE(world.tactics.swap_slots(first, 1, slot, -1)) << slot;
        EXPECT_FALSE(world.tactics.swap_slots(first, slot, 1, -1)) << slot;
        EXPECT_EQ(world.tactics.get_selected_player(first, slot, -1), nullptr) << slot;
    }
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(at(first, slot), before[size_t(slot)]) << slot;
}

TEST_F(TeamSelection, ChangingTheSelectionSwapsMovesOrDrops)
{
    // Persons are indexed from 0, so the table's count is the first index that belongs to nobody.
    const int32_t beyond = world.database.get_table(table_ids::persons)->get_count();
    const struct
    {
        const char *what;
        int32_t in;
        int32_t out;
        int32_t slot;
        std::vector<std::pair<int32_t, int32_t>> expected; // slot, player (-1 empty)
    } cases[] = {
        {"both selected: their slots are exchanged", 2, 14, 5, {{2, 14}, {14, 2}, {5, 5}}},
        {"in not selected: nothing", 23, 14, 5, {{14, 14}, {5, 5}}},
        {"only out: his slot empties", -1, 14, 5, {{14, -1}, {5, 5}}},
        {"out beyond the person table counts as none", 2, beyond, 9, {{2, -1}, {9, 2}}},
        {"only in: he moves to the slot", 2, -1, 9, {{2, -1}, {9, 2}}},
        {"only in, not selected before", 23, -1, 9, {{9, 23}}},
        {"neither: nothing", -1, beyond, 9, {{9, 9}}},
    };
    // In the first case player 2 comes in for 14: they trade slots 2 and 14, and the given slot 5
    // plays no part. With nobody valid to go out, player 2 moves to slot 9 instead, leaving slot 2
    // empty.
    for (const auto &c : cases) {
        // Puts players 0-22 back in their own slots, so the expectations do not depend on the
        // order of the cases.
        fill(first);
        // Numbers 0-23 are places in the players vector and are turned into person indexes; -1 and
        // the out-of-table value pass through unchanged. The table holds at least the 24 players,
        // so that value cannot be mistaken for one of them.
        const int32_t in = c.in >= 0 && c.in < 24 ? index(c.in) : c.in;
        const int32_t out = c.out >= 0 && c.out < 24 ? index(c.out) : c.out;
        world.tactics.change_selection(first, in, out, c.slot, -1);
        for (const auto &[slot, player] : c.expected)
            EXPECT_EQ(at(first, slot), player < 0 ? -1 : index(player)) << c.what << " slot " << slot;
    }
}

TEST_F(TeamSelection, APlayerLeavingIsTakenOutOfEveryHumanRunSideOfHisClub)
{
    ASSERT_TRUE(world.tactics.place_player(first, players[0], 8, -1));
    ASSERT_TRUE(world.tactics.place_player(reserves, players[0], 15, -1));
    ASSERT_TRUE(world.tactics.place_player(reserves, players[1], 1, -1));
    // One call on the club clears him from both sides, and true means that he was found somewhere.
    // The repeat below returns false because nothing is left to remove.
    EXPECT_TRUE(world.tactics.remove_player_from_club_selections(club, players[0], -1));
    EXPECT_EQ(at(first, 8), -1);
    EXPECT_EQ(at(reserves, 15), -1);
    EXPECT_EQ(at(reserves, 1), index(1));
    EXPECT_FALSE(world.tactics.remove_player_from_club_selections(club, players[0], -1));

    // A club that no human runs has no sets to search, and a null club is accepted the same way.
    CLUB *computer = world.add_club(2);
    EXPECT_FALSE(world.tactics.remove_player_from_club_selections(computer, players[1], -1));
    EXPECT_FALSE(world.tactics.remove_player_from_club_selections(nullptr, players[1], -1));
}

TEST_F(TeamSelection, RolesAndPositionsAreReadFromTheSet)
{
    fill(first);
    TACTICS_INFO *set = world.tactics.get_tactics_info(first, -1);
    set->roles.captain = index(6);
    set->roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, index(9));
    set->roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, index(10));
    // A staff member has a valid person index but is not a player, so he tests the type check and
    // not just the range check.
    PERSON *coach = world.add_staff();
    set->roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, coach->get_index());
    set->set_selected_player(20, coach->get_index());

    EXPECT_EQ(world.tactics.get_captain_slot(first, -1), 6);
    // The count includes the coach, so a caller going through the takers must expect null for an
    // entry within the count.
    EXPECT_EQ(world.tactics.get_set_piece_taker_count(first, set_piece_kinds::penalty, -1), 3);
    EXPECT_EQ(world.tactics.get_set_piece_taker(first, set_piece_kinds::penalty, 1, -1), players[10]);
    // Persons who are not players are never given as players.
    EXPECT_EQ(world.tactics.get_set_piece_taker(first, set_piece_kinds::penalty, 2, -1), nullptr);
    EXPECT_EQ(world.tactics.get_selected_player(first, 20, -1), nullptr);
    EXPECT_EQ(world.tactics.get_squad_player(first, 20), nullptr);
    EXPECT_EQ(world.tactics.get_squad_player(first, 4), players[4]);
    EXPECT_EQ(world.tactics.get_team_roles(first), &set->roles);

    // Starts with text in it to show that the call replaces what it is given, both with a position
    // and, for a side without a set, with nothing.
    STRING text("stale");
    world.tactics.get_position_string(first, 0, text, -1);
    STRING expected;
    set->tactic.get_position_string(0, expected, "");
    EXPECT_TRUE(text.equals(expected));
    EXPECT_FALSE(text.is_empty());
    world.tactics.get_position_string(TACTICS_WORLD::side(world.add_club(1), 0), 0, text, -1);
    EXPECT_TRUE(text.is_empty());

    // Clearing the selection keeps the captain and the takers.
    ASSERT_TRUE(world.tactics.clear_selection(first, -1));
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(set->get_selected_player(slot), -1) << slot;
    EXPECT_EQ(set->roles.captain, index(6));
    EXPECT_EQ(set->roles.get_set_piece_taker_count(set_piece_kinds::penalty), 3);
    // The captain is still named in the roles, but he no longer stands in a slot, so there is none
    // to give.
    EXPECT_EQ(world.tactics.get_captain_slot(first, -1), -1);
}

TEST_F(TeamSelection, ACopiedSetReplacesTheStoredOneWhole)
{
    // A copy by value: the edits below do not touch the stored set until it is handed back.
    TACTICS_INFO copy = *world.tactics.get_tactics_info(reserves, -1);
    copy.set_selected_player(0, index(5));
    copy.roles.captain = index(5);
    copy.tactic = world.read_template("5-4-1_BW4");
    ASSERT_TRUE(world.tactics.set_tactics_info(reserves, copy, -1));
    // The formation, slots and roles arrive together in the reserves' set, and the first team's
    // set stays different. Number 5 names no set of this record, so that call is refused and no
    // new set is made.
    EXPECT_TRUE(*record->get_tactics_info(1) == copy);
    EXPECT_FALSE(*record->get_tactics_info(0) == copy);
    EXPECT_FALSE(world.tactics.set_tactics_info(reserves, copy, 5));
}

TEST_F(TeamSelection, GoingOnHolidayStoresTheFirstSixteenWithTheirPositionFlags)
{
    fill(first);
    world.tactics.store_holiday_selection(human);
    const TACTICS *tactic = world.tactics.get_team_tactics(first, -1);
    for (int32_t entry = 0; entry < HUMAN_NON_PLAYER::kept_selection_size; ++entry) {
        EXPECT_EQ(human->kept_selection[entry].person, index(entry)) << entry;
        // Only the first eleven have a place in the formation and so carry its position flags;
        // entries 11 to 15 are stored with 0.
        const uint16_t flags = entry < 11 ? tactic->get_position_flags(entry) : 0;
        EXPECT_EQ(uint16_t(human->kept_selection[entry].value), flags) << entry;
        // Guards against an empty match: were the formation's flags all zero, the comparison above
        // would pass without proving that anything was copied.
        if (entry < 11) {
            EXPECT_NE(flags, 0) << entry;
        }
    }

    // His set cannot be found: sixteen empty entries.
    world.tactics.remove_human(human);
    // The sixteen entries still hold the earlier selection at this point, so the check below shows
    // that they are overwritten with -1 and 0 and not left standing.
    world.tactics.store_holiday_selection(human);
    for (int32_t entry = 0; entry < HUMAN_NON_PLAYER::kept_selection_size; ++entry) {
        EXPECT_EQ(human->kept_selection[entry].person, -1) << entry;
        EXPECT_EQ(human->kept_selection[entry].value, 0) << entry;
    }
    // With no human there is nowhere to store anything, and the call returns without a report.
    world.tactics.store_holiday_selection(nullptr);
    EXPECT_TRUE(get_captured_reports().empty());
}
