// A physio's report on a player, as the physio report news carries it. The physio's
// judgement of the player (his proneness to injury, natural fitness and professionalism,
// and how long the physio has known him) arrives with the physio's own rules; until then a
// report holds the two persons and voices no concern.
#pragma once

#include <cstdint>

class DATA_STREAM;
class INJURY;
class PERSON;
class RAW_STRING;

class PHYSIO_REPORT
{
public:
    // The judgement flags the texts read.
    static constexpr uint32_t injury_prone = 0x02;
    static constexpr uint32_t rarely_injured = 0x08;
    static constexpr uint32_t too_little_contact = 0x10;
    static constexpr uint32_t fine_athlete = 0x20;
    static constexpr uint32_t poor_fitness = 0x40;
    static constexpr uint32_t professional = 0x400;
    static constexpr uint32_t lax = 0x800;

    // Stores both; valid when both are given.
    void setup(PERSON *new_physio, PERSON *new_player);

    // The stream form; a read stops at the first failure.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // The headline (variant 0) or the body (variant 1); false for any other variant.
    bool get_text(RAW_STRING &output, int32_t variant) const;

    PERSON *physio = nullptr;
    PERSON *player = nullptr;
    uint8_t has_player = 1;
    uint8_t age_class = 0;
    uint32_t flags = 0;
    uint8_t reserved = 0;
    // None in every report made here.
    INJURY *injury = nullptr;
    int32_t days_left = 0;
    int32_t days_total = 0;
    uint8_t valid = 0;
};
