// The club's training codes by selector, and the defaults its manager's character sets.
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"

#include <gtest/gtest.h>

namespace {

// Returns fixed marks through the virtual getters, so a test can put the manager on either side of
// a limit without building a full person.
class JUDGED_MANAGER : public ACTUAL_NON_PLAYER
{
public:
    int8_t get_discipline() const override { return discipline; }
    int8_t get_coaching_outfield() const override { return coaching; }

    int8_t discipline = 10;
    int8_t coaching = 10;
};

TEST(TrainingCodes, SelectorsTwoToFourNameTheThreeCodes)
{
    CLUB club;
    // Selectors -2, -3 and -4 reach entries 0, 1 and 2, that is entry = -2 - selector; a new club
    // already holds 1 in the first and 2 in the third.
    EXPECT_EQ(club.get_training_code(-2), 1);
    EXPECT_EQ(club.get_training_code(-4), 2);
    EXPECT_TRUE(club.set_training_code(-3, 77));
    EXPECT_EQ(club.training_codes[1], 77);
    // Selectors next to the valid range, and the positive twin of -2, are refused: the setter
    // returns false and the getter 0.
    for (const int32_t selector : {-5, -1, 0, 2}) {
        EXPECT_FALSE(club.set_training_code(selector, 9)) << selector;
        EXPECT_EQ(club.get_training_code(selector), 0) << selector;
    }
    EXPECT_EQ(club.training_codes[0], 1);
    EXPECT_EQ(club.training_codes[2], 2);
}

TEST(TrainingCodes, TheManagersDisciplineAndCoachingChooseTheDefaults)
{
    // The lower mark must be 12 or less: 18 with 12 picks a special code, 18 with 13 falls back to
    // 1. With reset set, even a qualifying pair gives 1.
    const struct { int8_t discipline; int8_t coaching; bool reset; int32_t code; } cases[] = {
        {18, 12, false, 0x61696877}, // 'aihw'
        {20, 1, false, 0x61696877},
        {18, 13, false, 1},
        {12, 18, false, 0x61697463}, // 'aitc'
        {13, 18, false, 1},
        {15, 15, false, 1},
        {18, 12, true, 1},
    };
    for (const auto &c : cases) {
        CLUB club;
        TEAM first(TEAM_BASE::first_team, &club, 1);
        club.get_teams().add(&first);
        JUDGED_MANAGER manager;
        manager.discipline = c.discipline;
        manager.coaching = c.coaching;
        first.set_manager(&manager);
        // A new club's third code is already 2, so a 9 is planted to prove that the call rewrites
        // it.
        club.training_codes[2] = 9;
        club.set_default_training_codes(c.reset);
        EXPECT_EQ(club.training_codes[0], c.code) << int(c.discipline) << " " << int(c.coaching) << c.reset;
        EXPECT_EQ(club.training_codes[1], c.code);
        EXPECT_EQ(club.training_codes[2], 2);
        // Manager and team are destroyed before the club, so the links are cut while all three
        // still exist.
        first.set_manager(nullptr);
        club.get_teams().clear(false, false);
    }
    CLUB without_manager;
    without_manager.set_default_training_codes(false);
    EXPECT_EQ(without_manager.training_codes[0], 1);
}

} // namespace
