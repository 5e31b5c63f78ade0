#include "match/match_player.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Until a player's judgement of positions exists, his suitability for a slot is his
// rating for the slot's line times 1,000; a sweeper plays in the defence.
TEST(MatchPlayerSuitability, IsTheRatingForTheSlotsLine)
{
    MATCH_PLAYER player;
    const int8_t ratings[7] = {3, 5, 11, 13, 17, 19, 7};
    for (int32_t item = 0; item < 7; ++item)
        player.playing_data.set_item(item, ratings[item]);
    const struct
    {
        uint16_t code;
        int32_t suitability;
    } cases[] = {
        {0x001, 3000},  {0x002 | 0x200, 11000}, {0x004 | 0x080, 11000}, {0x008, 13000}, {0x010 | 0x800, 17000},
        {0x020, 19000}, {0x040 | 0x200, 7000},  {0x200, 0},             {0x014, 11000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(player.get_position_suitability(c.code, 0, nullptr, nullptr, 0, 0), c.suitability) << c.code;
}

// Giving up the target of his action clears the mark and the cover on both sides, and
// the marked man keeps the count of his other markers.
TEST(MatchPlayerTarget, DroppingItClearsTheMarkAndTheCoverOnBothSides)
{
    MATCH_PLAYER marker, other_marker, marked, covered;
    marker.current.action = ME_MOVE_TO_MARK_PLAYER;
    marker.marked_player = &marked;
    other_marker.current.action = ME_MOVE_TO_MARK_PLAYER;
    other_marker.marked_player = &marked;
    marked.marker_count = 2;
    marked.first_marker = &marker;
    marker.covered_teammate = &covered;
    covered.covered_by = &marker;

    marker.drop_action_target();
    EXPECT_EQ(marker.marked_player, nullptr);
    EXPECT_EQ(marked.marker_count, 1);
    EXPECT_EQ(marked.first_marker, nullptr);
    EXPECT_EQ(marker.covered_teammate, nullptr);
    EXPECT_EQ(covered.covered_by, nullptr);

    // The last marker leaves the count at nothing, and a second call changes nothing.
    marked.marker_count = 0;
    other_marker.drop_action_target();
    other_marker.drop_action_target();
    EXPECT_EQ(marked.marker_count, 0);
    EXPECT_EQ(other_marker.marked_player, nullptr);
}

TEST(MatchPlayerFouls, EachOffenceHasItsDescription)
{
    const struct
    {
        int32_t code, event_id;
    } cases[] = {{501, 8171}, {504, 8170}, {506, 8421}, {507, 8417}, {510, 8418},
                 {511, 8459}, {513, 8180}, {512, 8169}, {500, 8169}, {514, 8169}};
    for (const auto &c : cases)
        EXPECT_EQ(MATCH_PLAYER::get_foul_event(c.code), c.event_id) << c.code;
}

} // namespace
