#include "match/ts_player.h"

#include "match_world.h"

#include "competitions/player_stats_info.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "match/match_player.h"
#include "match/match_stats.h"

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
    entry.goals = 9;
    entry.set_up_figures(player);
    entry.set_up_figures(nullptr);
    EXPECT_EQ(entry.average_rating, 1.5);
    EXPECT_EQ(entry.goals, 9);
    EXPECT_EQ(entry.recent_ratings.get_length(), 0);

    auto stats = std::make_unique<PLAYER_STATS_INFO>(player);
    stats->add_rating(7);
    stats->add_rating(8);
    player->statistics_entry = stats.get();
    entry.set_up_figures(player);
    player->statistics_entry = nullptr;
    EXPECT_EQ(entry.average_rating, stats->get_stat(31, 5, 6.5));
    EXPECT_EQ(entry.goals, static_cast<uint8_t>(stats->get_stat(2, 5, 6.5)));
    RAW_STRING expected;
    stats->get_recent_ratings_text(expected);
    EXPECT_GT(expected.get_length(), 0);
    EXPECT_EQ(std::string(entry.recent_ratings.to_c_string()), std::string(expected.to_c_string()));
}

// A summary takes the player's positions, condition in percent, morale and squad number;
// a match player adds his place and the match's marks, and without one both are clear.
// Nobody, or someone who is no player, leaves only the person empty.
TEST(TsPlayerFigures, SetTakesThePersonAndTheMatchPlayer)
{
    MATCH_WORLD world;
    auto *player = dynamic_cast<ACTUAL_PLAYER *>(world.add_person(person_kinds::actual_player));
    ASSERT_NE(player, nullptr);
    PLAYING_DATA data;
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        data.set_item(item, 1);
    data.set_item(playing_items::defender, 20);
    data.set_item(playing_items::left_side, 20);
    player->set_playing_data(&data);
    player->set_form(16);

    MATCH_PLAYER_STATS figures;
    figures.yellow_cards = 1;
    MATCH_PLAYER on_pitch;
    on_pitch.formation_slot = 6;
    on_pitch.pitch_status = pitch_statuses::sent_off;
    on_pitch.match_stats = &figures;

    TS_PLAYER entry;
    entry.set(player, &on_pitch);
    EXPECT_EQ(entry.person, player);
    EXPECT_EQ(entry.positions, data.get_positions().get_flags());
    EXPECT_NE(entry.positions, 0);
    EXPECT_EQ(entry.condition, player->get_fitness(false) / 100);
    EXPECT_EQ(entry.morale, 16);
    EXPECT_EQ(entry.squad_number, player->get_club_squad_number());
    EXPECT_EQ(entry.formation_slot, 6);
    EXPECT_EQ(entry.sent_off, 1);
    EXPECT_EQ(entry.booked, 1);

    entry.set(player);
    EXPECT_EQ(entry.formation_slot, 255);
    EXPECT_EQ(entry.sent_off, 0);
    EXPECT_EQ(entry.booked, 0);

    entry.set(world.add_person(person_kinds::actual_non_player), &on_pitch);
    EXPECT_EQ(entry.person, nullptr);
    EXPECT_EQ(entry.morale, 16);
    EXPECT_EQ(entry.formation_slot, 255);
    player->set_playing_data(nullptr);
}

} // namespace
