// One coach's judgement of one player, as his report to the manager (the coach report
// news) carries it and as shortlisting asks it: how long the coach has known the player,
// an age category, two graded words for the player's current ability and his potential,
// the player's description and his natural positions. The report's body is chosen from
// those (coach_texts.cpp).
#pragma once

#include "database/persons/position_mask.h"
#include "news/player_description.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;
class RAW_STRING;

class COACH
{
public:
    // The mask of a report that has not been filled.
    static constexpr uint16_t empty_positions = 64;
    // The days a coach is taken to need when he or the player is missing.
    static constexpr int32_t unknown_time_required = 180;

    // The tenure bands: long-serving, recently joined, settled.
    static constexpr uint8_t long_serving = 1;
    static constexpr uint8_t recently_joined = 2;
    static constexpr uint8_t settled = 4;

    // The age categories; not_known_long is added to another when the coach has not yet
    // had the time he needs.
    static constexpr uint8_t youth_age = 1;
    static constexpr uint8_t not_known_long = 2;
    static constexpr uint8_t veteran_age = 4;
    static constexpr uint8_t established_age = 8;
    static constexpr uint8_t international_age = 16;

    // The bits of the two words. The bands, lowest first, are 0x01, 0x02, 0x200 (current)
    // or 0x100 (potential), 0x04 and 0x08; exactly one is set.
    static constexpr uint16_t band_1 = 0x01;
    static constexpr uint16_t band_2 = 0x02;
    static constexpr uint16_t current_band_3 = 0x200;
    static constexpr uint16_t potential_band_3 = 0x100;
    static constexpr uint16_t band_4 = 0x04;
    static constexpr uint16_t band_5 = 0x08;
    static constexpr uint16_t current_new = 0x10;
    static constexpr uint16_t current_listed = 0x40;
    static constexpr uint16_t current_overrated = 0x100;
    static constexpr uint16_t potential_past_age = 0x10;
    static constexpr uint16_t potential_new = 0x20;
    static constexpr uint16_t potential_on_loan = 0x40;

    // The valuation criteria a coach judges by.
    static constexpr uint32_t older_criteria = 0x5882;
    static constexpr uint32_t younger_criteria = 0x5982;
    static constexpr uint32_t potential_criteria = 0x5902;

    // Fills the record for the coach and the player.
    void setup(PERSON *new_coach, PERSON *new_player);
    // The two graded words; without the coach's team only the not-known-long bits.
    void rate_player(PERSON *rated, PERSON *judge);
    // Days the coach needs before he can judge the player.
    static int32_t get_time_required_for_judgment(PERSON *judge, PERSON *rated);
    // 0 without a player.
    static uint8_t get_age_category(PERSON *rated);

    // The stream form; the older form, of news files before the positions were kept,
    // stops before them and leaves them as they are. A person it names who is no longer of
    // his kind (or no longer there) reads as none, and the record is then not valid.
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
    // Kept and carried, set by no judgement.
    int16_t first_value = 0;
    int16_t second_value = 0;
    uint8_t leaving = 0;
    uint8_t absent = 0;
    int16_t third_value = 0;
    uint8_t valid = 0;
    PLAYER_DESCRIPTION description;
    POSITION_MASK positions{empty_positions};
};
