// The money the generated world gives its nations' clubs: how rich and how well paying
// each nation's clubs are by its standing, and the grounds whose upkeep they pay.
#include "seed_world.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include <string>
#include <vector>

namespace {

class WorldClubMoney : public SeedWorld
{
protected:
    static const NATION *nation_of_code(const char *code)
    {
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            if (nation && std::string(nation->three_letter_code.get_text()) == code)
                return nation;
        }
        return nullptr;
    }
};

} // namespace

// Every association of western Europe, and any nation of its standing, is among the richest
// and its clubs pay well, the great leagues best; a nation of a low standing is poor. A
// level left at 0 reads as the best wages but, for the gates' and season tickets' takings,
// as neither rich nor poor.
TEST_F(WorldClubMoney, ANationsClubsAreAsRichAsItsStanding)
{
    const struct
    {
        const char *code;
        uint8_t wealth;
        uint8_t wages;
    } cases[] = {
        {"ENG", 1, 0}, {"ITA", 1, 0}, {"ESP", 1, 0}, {"SCO", 1, 1}, {"WAL", 1, 1},
        {"NIR", 1, 1}, {"IRL", 1, 1}, {"POR", 1, 0}, {"HKG", 3, 3}, {"IND", 3, 3},
    };
    for (const auto &c : cases) {
        const NATION *nation = nation_of_code(c.code);
        ASSERT_NE(nation, nullptr) << c.code;
        EXPECT_EQ(nation->club_wealth_level, c.wealth) << c.code << " standing " << int(nation->get_standing());
        EXPECT_EQ(nation->get_wage_level(), c.wages) << c.code << " standing " << int(nation->get_standing());
    }
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        ASSERT_NE(nation, nullptr);
        EXPECT_GE(nation->club_wealth_level, 1) << nation->three_letter_code.get_text();
        EXPECT_LE(nation->club_wealth_level, 3) << nation->three_letter_code.get_text();
        EXPECT_LE(nation->get_wage_level(), 3) << nation->three_letter_code.get_text();
    }
}

// The professional levels keep the grounds of up to 62,000 and 32,000 seats; from the
// third level down, where the clubs are semi-professional, a ground holds a few thousand,
// fewer at each level: a small club's crowd fills about half of it, and it pays the
// upkeep of every seat each week.
TEST_F(WorldClubMoney, GroundsBelowTheProfessionalLevelsHoldAFewThousand)
{
    const struct
    {
        const char *code;
        std::vector<int32_t> levels;
    } cases[] = {
        {"ENG", {11, 12, 13, 14, 109201}},
        {"ITA", {32, 33, 34, 36}},
        {"ESP", {67, 68, 69}},
        {"SCO", {45, 46, 47, 48}},
    };
    const int32_t largest[] = {62000, 32000, 8165, 5249, 3899};
    for (const auto &c : cases) {
        const NATION *nation = nation_of_code(c.code);
        ASSERT_NE(nation, nullptr) << c.code;
        const auto leagues = leagues_of(nation->get_unique_id());
        for (size_t level = 0; level < c.levels.size(); ++level) {
            const auto found = leagues.find(c.levels[level]);
            ASSERT_NE(found, leagues.end()) << c.code << " " << c.levels[level];
            for (const TEAM *team : found->second) {
                ASSERT_NE(team->get_stadium(), nullptr) << c.code << " " << c.levels[level];
                const int32_t capacity = team->get_stadium()->capacity;
                EXPECT_GE(capacity, level < 2 ? 2000 : 1500) << c.code << " level " << level + 1;
                EXPECT_LE(capacity, largest[level]) << c.code << " level " << level + 1;
            }
        }
    }
}
