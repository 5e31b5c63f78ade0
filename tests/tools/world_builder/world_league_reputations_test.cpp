/*
 * Holds a fixed table of competition ids, grouped by association and level, against the reputation
 * levels of the seeded world. Within a level each id must match the level's first one, and that
 * first one must read strictly lower than the first of the level above. Nothing carries over
 * between associations, so leagues of different nations are not compared.
 */
#include "seed_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WorldLeagueReputations : public SeedWorld
{
};

} // namespace

// The seeding ranks a nation's clubs by the reputation of the league they last finished
// in: each association's divisions, from the top down to the levels no rules play, are
// better known the higher they stand, and a played region ranks with its level.
TEST_F(WorldLeagueReputations, EachLevelIsBetterKnownThanTheOnesBelowIt)
{
    const struct
    {
        const char *code;
        // Levels must stand top first, as the loop compares each with the one before; ids inside a
        // level may stand in any order.
        std::vector<std::vector<int32_t>> levels;
    } cases[] = {
        {"ENG", {{11}, {12}, {13}, {14}, {109201}, {5103714}}},
        {"SCO", {{45}, {46}, {47}, {48}}},
        {"WAL", {{130672}, {130673}}},
        {"IRL", {{129372}, {129373}}},
        {"NIR", {{130023}, {130024}, {130025}}},
        {"FRA", {{16}, {17}, {18}}},
        {"BEL", {{1}, {2}, {3, 4}}},
        {"NED", {{29}, {30}}},
        {"ITA", {{32}, {33}, {145429, 34, 35}, {145430, 36, 37, 38}}},
        {"GER", {{22}, {23}, {26, 27}}},
        {"ESP", {{67}, {68}, {69, 70, 71, 72}}},
        {"POR", {{60}, {61}, {62, 63, 64}}},
        {"AUT", {{136543}, {136544}}},
        {"POL", {{129558}, {129559}}},
        {"GRE", {{129650}, {129651}}},
        {"SUI", {{137889}, {137890}}},
        {"CZE", {{131287}, {131288}, {145433}, {145434}}},
        {"YUG", {{132321}, {132322, 5745011, 5745014, 5745017, 5745020}, {147006}}},
        {"RUS", {{130486}, {130487}, {145435}, {130494}}},
        {"CRO", {{129645}, {129646, 129987, 129988}, {145436}}},
        {"TUR", {{130286}, {463479}, {463481, 466327, 466328, 466329}}},
        {"SWE", {{50}, {52}, {126966, 53, 54, 55, 56, 57, 58}, {145431, 6400089, 6400100}}},
        {"FIN", {{129120}, {129131}, {145450}}},
        {"NOR", {{1300397}, {1300398}, {145428, 1300603, 1300604, 1300605, 1300606}}},
        {"DEN", {{6}, {7}, {8}}},
    };
    for (const auto &c : cases) {
        // Starts afresh for each association: its top level has nothing above it and need only
        // read below 1000.
        int32_t above = 1000;
        for (const std::vector<int32_t> &level : c.levels) {
            const COMP *first = comp(level.front());
            ASSERT_NE(first, nullptr) << c.code << " " << level.front();
            for (const int32_t id : level) {
                ASSERT_NE(comp(id), nullptr) << c.code << " " << id;
                EXPECT_EQ(comp(id)->get_reputation_level(), first->get_reputation_level()) << c.code << " " << id;
            }
            // Strict, so two levels of equal reputation fail: for ENG, 12 must read below 11, then
            // 13 below 12.
            EXPECT_LT(first->get_reputation_level(), above) << c.code << " " << level.front();
            above = first->get_reputation_level();
        }
    }
}
