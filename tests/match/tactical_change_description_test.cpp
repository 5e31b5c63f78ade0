/*
 * Compares an old and a new set of tactics and checks the sentences that tell the user what
 * changed. Substitutions come first, then the captain and the set piece takers, and a change of
 * tactic is mentioned only when there is nothing else to say. The fixture starts with two equal
 * sets, so each test alters just the part it is about. Describing can also write to the new set,
 * when that has no captain, so repeated calls on one fixture may answer differently.
 */
#include "match/tactical_change_description.h"

#include "named_players.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "match/tactics_info.h"
#include "match/ts_substitution.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t pair_count = 11;

// Two sets of the same 23 players, "P0 Surname0" to "P22 Surname22", captained by the
// player of slot 1, and eleven free pairs for the new set.
struct CHANGES_FIXTURE
{
    NAMED_PLAYERS players;
    TACTICS_INFO old_set;
    TACTICS_INFO new_set;
    TS_SUBSTITUTION pairs[pair_count];

    CHANGES_FIXTURE()
    {
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
            const std::string first = "P" + std::to_string(slot);
            const std::string surname = "Surname" + std::to_string(slot);
            // Both sets store the player's index, not the slot, so a slot number must go through
            // get_selected_player before it is compared with a captain or a taker.
            const int32_t index = players.add(first.c_str(), surname.c_str())->get_index();
            old_set.set_selected_player(slot, index);
            new_set.set_selected_player(slot, index);
        }
        old_set.roles.captain = new_set.roles.captain = old_set.get_selected_player(1);
    }

    // Both arguments are slots of the selection, not player indexes.
    void plan(int32_t i, uint8_t on, uint8_t off)
    {
        pairs[i].brought_on = on;
        pairs[i].taken_off = off;
    }

    // The text, or "(nothing)" when nothing changed.
    std::string describe()
    {
        // The text starts filled, so that a call finding no change must be seen to empty it.
        RAW_STRING text("left over");
        // The old set is given no pairs, so every planned pair counts as new.
        const bool changed = describe_tactical_changes(old_set, nullptr, 0, new_set, pairs, pair_count, &text);
        if (!changed) {
            EXPECT_TRUE(text.is_empty());
            return "(nothing)";
        }
        return text_of(text);
    }
};

TEST(TacticalChangeDescription, NothingChangedSaysNothing)
{
    CHANGES_FIXTURE f;
    EXPECT_EQ(f.describe(), "(nothing)");
    // The same planned pairs on both sides are no change either.
    f.plan(0, 12, 3);
    // The text may be null here, as only the answer is wanted.
    EXPECT_FALSE(describe_tactical_changes(f.old_set, f.pairs, pair_count, f.new_set, f.pairs, pair_count, nullptr));
}

TEST(TacticalChangeDescription, SubstitutionsAreNamedUpToThreeAndCountedBeyond)
{
    // The wording depends on the place in the list: the first pair "has been brought on to
    // replace", the second "is brought on for", the third "will replace". The last pair is joined
    // by "and", earlier ones by a comma.
    const struct
    {
        int32_t planned;
        const char *text;
    } cases[] = {
        {1, "P12 Surname12 has been brought on to replace P2 Surname2."},
        {2, "P12 Surname12 has been brought on to replace P2 Surname2 and P13 Surname13 is brought on for "
            "P3 Surname3."},
        {3, "P12 Surname12 has been brought on to replace P2 Surname2, P13 Surname13 is brought on for "
            "P3 Surname3 and P14 Surname14 will replace P4 Surname4."},
    };
    for (const auto &c : cases) {
        CHANGES_FIXTURE f;
        // Pair i brings on slot 12 + i for slot 2 + i, so the third pair is P14 for P4.
        for (int32_t i = 0; i < c.planned; ++i)
            f.plan(i, uint8_t(12 + i), uint8_t(2 + i));
        EXPECT_EQ(f.describe(), c.text) << c.planned;
    }

    CHANGES_FIXTURE f;
    for (int32_t i = 0; i < 5; ++i)
        f.plan(i, uint8_t(12 + i), uint8_t(2 + i));
    // The expected text is built with the same translation and number calls, so the test does not
    // fix how the number 5 is written out.
    RAW_STRING five;
    five.translate("You have made <%number#1-text> substitutions.", 0);
    five.insert_number(1, 5);
    EXPECT_EQ(f.describe(), text_of(five));
    // Guards against both texts being empty, which would also compare equal.
    EXPECT_NE(text_of(five).find("substitutions."), std::string::npos);
}

TEST(TacticalChangeDescription, TheCaptainAndTheTakersJoinAfterTwoLineBreaksAndASpace)
{
    CHANGES_FIXTURE f;
    f.plan(0, 12, 2);
    f.plan(1, 13, 3);
    f.new_set.roles.captain = f.new_set.get_selected_player(7);
    EXPECT_EQ(f.describe(), "P12 Surname12 has been brought on to replace P2 Surname2 and P13 Surname13 is brought "
                            "on for P3 Surname3.\n\n You have selected P7 Surname7 as your captain.");

    // The takers are told even with the captain unchanged, and a tactic change alone then
    // adds nothing.
    CHANGES_FIXTURE g;
    ASSERT_TRUE(g.new_set.roles.insert_set_piece_taker(0, -1, g.new_set.get_selected_player(9)));
    g.new_set.tactic.set_formation(5);
    EXPECT_EQ(g.describe(), "You have made changes to your set piece takers.");
    // The takers and the formation changed above are still in place. The substitution goes in
    // front, and only now is the separator needed.
    g.plan(0, 12, 2);
    EXPECT_EQ(g.describe(), "P12 Surname12 has been brought on to replace P2 Surname2.\n\n You have made changes "
                            "to your set piece takers.");
}

TEST(TacticalChangeDescription, ANewSetWithoutACaptainIsGivenTheFirstSlotsPlayer)
{
    CHANGES_FIXTURE f;
    f.new_set.roles.captain = -1;
    EXPECT_EQ(f.describe(), "You have not selected a captain, P0 Surname0 will be selected.");
    // The description has stored the first slot's player as captain in the new set. The old set
    // still has the player of slot 1, so the second call finds a change and uses the ordinary
    // sentence.
    EXPECT_EQ(f.new_set.roles.captain, f.new_set.get_selected_player(0));
    // Given, he is now a change of captain.
    EXPECT_EQ(f.describe(), "You have selected P0 Surname0 as your captain.");
}

TEST(TacticalChangeDescription, ATacticChangeIsToldOnlyWhenNothingElseIs)
{
    CHANGES_FIXTURE f;
    f.new_set.tactic.set_formation(5);
    // The same formation change is left out as soon as a substitution is planned below.
    EXPECT_EQ(f.describe(), "You have made tactical changes.");
    f.plan(0, 12, 2);
    EXPECT_EQ(f.describe(), "P12 Surname12 has been brought on to replace P2 Surname2.");
}

// An injured man leaving without a replacement brings nobody on: his pair names the man
// going off and nobody in a slot 255.
TEST(TacticalChangeDescription, APairBringingNobodyOnNamesOnlyTheManGoingOff)
{
    CHANGES_FIXTURE f;
    // Slot 255 yields an empty name, so the sentence begins with the space that would follow it.
    // Looking up that slot must not raise a report either.
    f.plan(0, 255, 4);
    f.plan(1, 12, 2);
    EXPECT_EQ(f.describe(), " has been brought on to replace P4 Surname4.");
    EXPECT_TRUE(get_captured_reports().empty());
}

} // namespace
