// The tiny world over the turn from its first season into its second, when players first
// develop: abilities move, no player who developed stands above his potential, and two
// runs from one tick start save the same bytes.
#include "tools/headless/headless_game.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"
#include "managers/training/training_manager.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary, so no byte is translated on the way in. A file that can't be
// opened gives an empty vector and no error, so callers must test for empty.
std::vector<uint8_t> file_bytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists the players in table order, skipping records that aren't players. A missing persons table
// gives an empty list. The pointers are to the current database's own records, so each run
// collects them anew.
std::vector<ACTUAL_PLAYER *> world_players()
{
    std::vector<ACTUAL_PLAYER *> players;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i)
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i))))
            players.push_back(player);
    return players;
}

} // namespace

TEST(DevelopmentSeason, AbilitiesMoveWithinPotentialAndTwoRunsSaveTheSameBytes)
{
    // Declared outside the loop, so both runs play from the same program folder and both saves can
    // be compared at the end.
    TINY_WORLD world(1, 0);
    ASSERT_TRUE(world.written);
    // From a fortnight before the turn of the year to past the second development day of
    // the new one (days 0 and 10).
    QV_SHORT_DATE start;
    // Months count from 0, so this is 17 December 2002; 14 days on is 31 December, still in the
    // old year.
    start.set_date(17, 11, 2002, 0);
    for (const char *name : {"first", "second"}) {
        HEADLESS_GAME driver(world.program.string(), 5000);
        ASSERT_TRUE(driver.create_new_game({}, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(14)) << driver.get_failure();
        ASSERT_EQ(get_database()->get_current_date().get_year(), 2002);
        const std::vector<ACTUAL_PLAYER *> players = world_players();
        ASSERT_FALSE(players.empty());
        // Runs parallel to players: before[i] is the ability of players[i] ahead of the turn.
        std::vector<int16_t> before;
        for (const ACTUAL_PLAYER *player : players)
            before.push_back(player->get_current_ability());

        ASSERT_TRUE(driver.continue_days(13)) << driver.get_failure();
        ASSERT_EQ(get_database()->get_current_date().get_year(), 2003);
        ASSERT_GT(get_database()->get_current_date().get_day_of_year(), 10);
        const auto *training = dynamic_cast<const TRAINING_MANAGER *>(
            PROCESS_TABLE::find_process(process_ids::training_manager));
        ASSERT_NE(training, nullptr);
        int32_t moved = 0;
        int32_t developed = 0;
        for (size_t i = 0; i < players.size(); ++i) {
            const ACTUAL_PLAYER *player = players[i];
            // Thirteen days on from 31 December is 13 January, past both days, so a player due on
            // either has had his turn.
            const bool trained = training->is_development_day(0, player) || training->is_development_day(10, player);
            if (!trained) {
                // A player due on neither day must keep his ability exactly.
                EXPECT_EQ(player->get_current_ability(), before[i]) << player->get_index();
                continue;
            }
            ++developed;
            // Adds one for a change in either direction, since abilities may fall as well as rise.
            moved += player->get_current_ability() != before[i];
            if (player->get_nationality()) {
                EXPECT_LE(player->get_current_ability(), player->get_potential_ability()) << player->get_index();
            }
        }
        // Without these two counts the loop would also pass if nobody developed or nothing
        // changed.
        EXPECT_GT(developed, 0);
        EXPECT_GT(moved, 0);
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        DYNLIB::release_registrations();
    }
    const std::vector<uint8_t> first = file_bytes(world.program / "data" / "first.bw4");
    // Two unreadable saves would compare equal, both being empty.
    ASSERT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print the contents of both saves.
    EXPECT_TRUE(first == file_bytes(world.program / "data" / "second.bw4"));
}
