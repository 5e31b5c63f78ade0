#include "match/match.h"

#include "tiny_world.h"
#include "tools/headless/headless_game.h"

#include "calendar_dates.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/person_pos_container.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The test association plays no competition of its own here: its clubs are kept, each
// with a squad, and the match is set up from a fixture between two of them.
class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

RULE_GROUP_SETTINGS *tst_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 2);
    return settings;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *, uint8_t) {}

void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

// One tiny world and one game made from it by the headless driver, for the whole suite.
class MatchInAGame : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({"TST", tst_entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        made = world->written && driver->create_new_game({{"TST", true, -1}}, &start);
    }

    static void TearDownTestSuite()
    {
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        clear_captured_reports();
    }

    // First teams of the game with a squad, in table order.
    static std::vector<TEAM *> sides_with_squads()
    {
        std::vector<TEAM *> found;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                team->get_players().get_count() > 0)
                found.push_back(team);
        }
        return found;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
};

std::unique_ptr<TINY_WORLD> MatchInAGame::world;
std::unique_ptr<HEADLESS_GAME> MatchInAGame::driver;
bool MatchInAGame::made = false;

TEST_F(MatchInAGame, AFixtureOfTheGameSetsUpAndIsDeletedCleanly)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.substitution_rule = 0;
    fixture.date = get_database()->get_current_date();

    for (const bool quick : {false, true}) {
        auto match = std::make_unique<MATCH>(true);
        match->setup_from_fixture(fixture, RANDOM_SEED(2024, 77), quick, false);
        ASSERT_TRUE(match->is_usable());
        EXPECT_EQ(match->is_quick_simulation(), quick);
        EXPECT_EQ(match->list_size, 18);
        for (const MATCH_TEAM *side : match->teams) {
            const int32_t squad = dynamic_cast<TEAM *>(side->team)->get_players().get_count();
            ASSERT_LT(squad, 18);
            int32_t filled = 0;
            for (int32_t slot = 0; slot < 18; ++slot)
                filled += side->players[slot]->get_person() ? 1 : 0;
            EXPECT_EQ(side->manager->player_count, filled);
            EXPECT_GE(filled, 11);
            EXPECT_LE(filled, squad);
            EXPECT_FALSE(side->long_name.is_empty());
            EXPECT_GT(side->reputation, 0);
        }
        EXPECT_EQ(match->teams[0]->at_home, fixture.venue ? 1 : 0);
        EXPECT_EQ(match->stadium->stadium, fixture.venue);

        // Kick-off borrows a plot for every figure of a match played in full.
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        EXPECT_EQ(match->teams[1]->squad[10]->has_plot(), !quick);
        EXPECT_EQ(match->stats->sides[1].players[0].person, match->teams[1]->players[0]->get_person()->get_index());
        match->prepare_kick_off(0, false);
        EXPECT_EQ(match->started, 1);
        match.reset();
    }
    // Every plot went back to the pool.
    const int32_t tables = count_path_tables();
    PERSON_POS_CONTAINER *taken[40] = {};
    for (PERSON_POS_CONTAINER *&table : taken)
        table = acquire_path_table();
    EXPECT_EQ(count_path_tables(), tables);
    for (PERSON_POS_CONTAINER *table : taken)
        release_path_table(table);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Both sides of a fixture of the game take the pitch with eleven different players in the
// slots of one of the nineteen formations, a captain among them, and the same seed gives
// the same squads, with the same positions, roles and bench flags.
TEST_F(MatchInAGame, BothSidesFieldElevenOfAFormationWithACaptainTheSameForTheSameSeed)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.substitution_rule = 0;
    fixture.date = get_database()->get_current_date();

    std::vector<PERSON *> squads[2];
    std::vector<int16_t> codes[2];
    for (int32_t run = 0; run < 2; ++run) {
        std::vector<PERSON *> &squad = squads[run];
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(31, 4), false, false);
        ASSERT_TRUE(match.is_usable());
        for (MATCH_TEAM *side : match.teams)
            side->prepare_kick_off(&match);
        for (const MATCH_TEAM *side : match.teams) {
            const MATCH_MANAGER &boss = *side->manager;
            std::vector<PERSON *> eleven;
            for (int32_t slot = 0; slot < MATCH_MANAGER::formation_slots; ++slot) {
                PERSON *person = side->players[slot]->get_person();
                ASSERT_NE(person, nullptr) << slot;
                EXPECT_EQ(std::count(eleven.begin(), eleven.end(), person), 0) << slot;
                EXPECT_NE(boss.slot_codes[slot], 0) << slot;
                eleven.push_back(person);
            }
            ASSERT_GE(boss.captain_slot, 0);
            EXPECT_LT(boss.captain_slot, MATCH_MANAGER::formation_slots);
            EXPECT_NE(boss.captain_id, -1);
            const auto known = std::find_if(std::begin(MATCH_MANAGER::templates), std::end(MATCH_MANAGER::templates),
                                            [&](const FORMATION_TEMPLATE_FILE &entry) {
                                                return entry.code == boss.formation_code;
                                            });
            EXPECT_NE(known, std::end(MATCH_MANAGER::templates)) << boss.formation_code;
            for (int32_t slot = 0; slot < match.list_size; ++slot)
                squad.push_back(side->players[slot]->get_person());
            codes[run].insert(codes[run].end(), std::begin(boss.slot_codes), std::end(boss.slot_codes));
            codes[run].insert(codes[run].end(), std::begin(boss.second_codes), std::end(boss.second_codes));
        }
    }
    EXPECT_EQ(squads[0], squads[1]);
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_TRUE(get_captured_reports().empty());
}

} // namespace
