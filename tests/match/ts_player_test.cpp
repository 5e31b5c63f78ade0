#include "match/ts_player.h"

#include "match_world.h"

#include "competitions/player_stats_info.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A tactics-screen entry shows the player's season average (statistic 31), the text of his
// last ratings and statistic 2; without statistics, or for nobody, it keeps what it held.
TEST(TsPlayerFigures, ComeFromThePlayersSeasonStatistics)
{
    MATCH_WORLD world;
    auto *player = dynamic_cast<ACTUAL_PLAYER *>(world.add_person(person_kinds::actual_player));
    ASSERT_NE(player, nullptr);
    TS_PLAYER entry;
    entry.average_rating = 1.5;
    entry.statistic_2 = 9;
    entry.set_up_figures(player);
    entry.set_up_figures(nullptr);
    EXPECT_EQ(entry.average_rating, 1.5);
    EXPECT_EQ(entry.statistic_2, 9);
    EXPECT_EQ(entry.recent_ratings.get_length(), 0);

    auto stats = std::make_unique<PLAYER_STATS_INFO>(player);
    stats->add_rating(7);
    stats->add_rating(8);
    player->statistics_entry = stats.get();
    entry.set_up_figures(player);
    player->statistics_entry = nullptr;
    EXPECT_EQ(entry.average_rating, stats->get_stat(31, 5, 6.5));
    EXPECT_EQ(entry.statistic_2, static_cast<uint8_t>(stats->get_stat(2, 5, 6.5)));
    RAW_STRING expected;
    stats->get_recent_ratings_text(expected);
    EXPECT_GT(expected.get_length(), 0);
    EXPECT_EQ(std::string(entry.recent_ratings.to_c_string()), std::string(expected.to_c_string()));
}

} // namespace
