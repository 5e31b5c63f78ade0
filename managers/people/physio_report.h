// A physio's report on a player's fitness, as a news item carries it: who reported on whom,
// the player's age class and what the physio found, as flag bits.
#pragma once

#include <cstdint>

class DATA_STREAM;
class INJURY;
class PERSON;
class RAW_STRING;

class PHYSIO_REPORT
{
public:
    // What the physio found.
    static constexpr uint32_t injury_prone = 0x02;
    static constexpr uint32_t no_concerns = 0x04;
    static constexpr uint32_t rarely_injured = 0x08;
    static constexpr uint32_t too_little_contact = 0x10;
    static constexpr uint32_t fine_athlete = 0x20;
    static constexpr uint32_t poor_fitness = 0x40;
    static constexpr uint32_t professional = 0x400;
    static constexpr uint32_t lax = 0x800;

    // Stores the physio and the player. The physio's judgement of the player is not made
    // yet: the flags stay clear, which reads as no concerns.
    void setup(PERSON *new_physio, PERSON *new_player);

    // Valid, has-player, age class, flags, reserved, days left and total, the two persons
    // and the injury type. A person that reads back as the wrong kind fails the read.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // The headline (variant 0) or the body (variant 1).
    void get_text(RAW_STRING &output, int32_t variant) const;

    PERSON *physio = nullptr;
    PERSON *player = nullptr;
    uint8_t has_player = 1;
    uint8_t age_class = 0;
    uint32_t flags = 0;
    uint8_t reserved = 0;
    INJURY *injury = nullptr;
    int32_t days_left = 0;
    int32_t days_total = 0;
    uint8_t valid = 0;
};
