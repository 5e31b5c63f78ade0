// One player's entry in the tactics screen's working data: who he is and the figures shown
// beside his name.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <cstdint>

class MATCH_PLAYER;
class PERSON;

class TS_PLAYER : public DATA_STREAM_CLIENT
{
public:
    // From the player's season statistics: his average rating, the text of his last five
    // ratings and his goals. A person without statistics leaves every figure as it is.
    void set_up_figures(PERSON *person);
    // The person as a player (none for anyone else), his season figures, and his
    // positions, condition, injury, morale and squad number. A match player gives his
    // formation slot, whether he has been sent off and whether he is booked; without one
    // the slot is none and neither mark is set. No player leaves only the person empty.
    void set(PERSON *person, const MATCH_PLAYER *match_player = nullptr);

    // Every field but the sent-off and booked marks, which the match keeps for itself.
    bool operator==(const TS_PLAYER &other) const;
    bool operator!=(const TS_PLAYER &other) const { return !(*this == other); }

    // The person as a reference; without one nothing more follows. Then the rating, the
    // positions, condition, injured, sent off, booked, the form text, morale, goals, the
    // formation slot and the squad number.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *person = nullptr;
    double average_rating = 0.0;
    uint16_t positions = 0;
    // Percent.
    uint8_t condition = 0;
    uint8_t injured = 0;
    uint8_t sent_off = 0;
    uint8_t booked = 0;
    // His last five match ratings joined by "-".
    RAW_STRING recent_ratings;
    uint8_t morale = 0;
    uint8_t goals = 0;
    // The formation slot 0-10 he fills during a match, 255 none.
    uint8_t formation_slot = 255;
    uint8_t squad_number = 255;
};
