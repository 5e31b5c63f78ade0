// The money the generated world gives its nations' clubs: how rich and how well paying
// each nation's clubs are by its standing, and the grounds whose upkeep they pay.
#include "seed_world.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"

#include <algorithm>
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

// A club's money follows its nation as well as its reputation: a great league's club holds
// about 0.15 times the square of its reputation, a small nation's champion far less, and
// its ground is smaller. A semi-professional club, whose takings do not pay its wages,
// holds its wages of eight seasons, though never as much as one and a half times the
// square of its reputation: a new game sets a club with more up from scratch, a small one
// in debt.
TEST_F(WorldClubMoney, AClubsMoneyFollowsItsNationAndItsWages)
{
    const struct
    {
        const char *code;
        int32_t league;
        double least_share;
        double most_share;
        int32_t largest_ground;
    } cases[] = {
        {"ITA", 32, 0.75, 1.25, 62000},  {"GER", 22, 0.75, 1.25, 62000},    {"SCO", 45, 0.3, 0.85, 42500},
        {"WAL", 130672, 0, 0.45, 22000}, {"NIR", 130023, 0, 0.45, 22000},   {"ITA", 36, 0.75, 1e9, 5249},
        {"SCO", 48, 0.3, 1e9, 5249},
    };
    for (const auto &c : cases) {
        const NATION *nation = nation_of_code(c.code);
        ASSERT_NE(nation, nullptr) << c.code;
        const auto leagues = leagues_of(nation->get_unique_id());
        const auto found = leagues.find(c.league);
        ASSERT_NE(found, leagues.end()) << c.code << " " << c.league;
        for (const TEAM *team : found->second) {
            const auto *club = dynamic_cast<const CLUB *>(team->get_owner());
            ASSERT_NE(club, nullptr);
            ASSERT_NE(club->get_finance(), nullptr) << c.code << " " << c.league;
            const double reputation = team->get_reputation();
            const double balance = club->get_finance()->get_balance();
            EXPECT_LE(team->get_stadium()->capacity, c.largest_ground) << c.code << " " << c.league;
            if (club->get_status() != 2) {
                EXPECT_GE(balance, 0.15 * reputation * reputation * c.least_share - 1) << c.code << " " << c.league;
                EXPECT_LE(balance, 0.15 * reputation * reputation * c.most_share + 1000) << c.code << " " << c.league;
                continue;
            }
            int64_t wages = 0;
            auto &squad = const_cast<TEAM *>(team)->get_players();
            for (int32_t i = 0; i < squad.get_count(); ++i) {
                const ACTUAL_PERSON *person = PERSON::as_actual_person(squad.get(i).get());
                if (person && person->get_contract_count() > 0)
                    wages += person->get_contract(0)->weekly_wage;
            }
            EXPECT_GE(balance, std::min(wages * 52.0 * 8, reputation * reputation * 1.5 - 1) - 1)
                << c.code << " " << c.league << " reputation " << reputation;
            EXPECT_LT(balance, reputation * reputation * 1.5) << c.code << " " << c.league;
        }
    }
}
