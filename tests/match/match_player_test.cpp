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

} // namespace
