// A coach's report on a player, as the coach report news carries it: who judged whom,
// the coach's judgement words, the player's description and his natural positions.
// Filling the judgement (how long the coach has known the player, the graded words) and
// choosing the body among the judgement's texts arrive with the coaches' judgement; until
// then a report holds the two persons and the player's positions, and its body is the
// plain verdict.
#pragma once

#include "database/persons/position_mask.h"
#include "news/player_description.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;
class RAW_STRING;

class COACH_REPORT
{
public:
    // The mask of a report that has not been filled.
    static constexpr uint16_t empty_positions = 64;

    // Stores both, marks the report valid when both are given and takes the player's
    // natural positions (none without a player).
    void setup(PERSON *new_coach, PERSON *new_player);

    // The stream form; the older form, of news files before the positions were kept,
    // stops before them and leaves them as they are.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream, bool with_positions);

    // The headline (part 0) or the body (part 1); false for any other part.
    bool get_report_text(RAW_STRING &output, int32_t part) const;

    PERSON *player = nullptr;
    PERSON *coach = nullptr;
    uint8_t tenure_band = 0;
    uint8_t age_category = 0;
    uint16_t potential_word = 0;
    uint16_t current_word = 0;
    int16_t first_value = 0;
    int16_t second_value = 0;
    uint8_t leaving = 0;
    uint8_t absent = 0;
    int16_t third_value = 0;
    uint8_t valid = 0;
    PLAYER_DESCRIPTION description;
    POSITION_MASK positions{empty_positions};
};
