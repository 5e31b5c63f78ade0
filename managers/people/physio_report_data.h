// A physio's report on a player, as the physio report news carries it. The physio judges
// the player's proneness to injury, his natural fitness and his professionalism; what he
// sees depends on how good a physio he is, a bias of his own, how long he has known the
// player and how well known the player is, since a famous player's traits are plain to
// everyone.
#pragma once

#include <cstdint>

class DATA_STREAM;
class INJURY;
class PERSON;
class RAW_STRING;

class PHYSIO_REPORT_DATA
{
public:
    // The judgement flags the texts read.
    static constexpr uint32_t injury_prone = 0x02;
    static constexpr uint32_t no_concerns = 0x04;
    static constexpr uint32_t rarely_injured = 0x08;
    static constexpr uint32_t too_little_contact = 0x10;
    static constexpr uint32_t fine_athlete = 0x20;
    static constexpr uint32_t poor_fitness = 0x40;
    static constexpr uint32_t professional = 0x400;
    static constexpr uint32_t lax = 0x800;

    // The age classes.
    static constexpr uint8_t youth_class = 1;
    static constexpr uint8_t young_class = 2;
    static constexpr uint8_t veteran_class = 4;
    static constexpr uint8_t senior_class = 8;

    // The days a physio needs to judge a player without both of them.
    static constexpr int32_t unknown_contact_threshold = 180;
    // A player this well known has his traits recognised by any physio.
    static constexpr int32_t well_known_reputation = 4250;

    // Stores both and judges the player; valid when both are given.
    void build(PERSON *new_physio, PERSON *new_player);

    // The stream form; a read stops at the first failure. A person it names who is no
    // longer a staff member (the physio) or a player (the player), or no longer there,
    // reads as none, and the record is then not valid.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // The headline (variant 0) or the body (variant 1); false for any other variant.
    bool get_text(RAW_STRING &output, int32_t variant) const;

    // 0 without a player.
    static uint8_t get_age_class(PERSON *player);
    // How many days at his club the player needs before the physio can judge him; the same
    // every time for the same two persons.
    static int32_t get_contact_threshold(PERSON *physio, PERSON *player);
    // How sharply the physio sees before contact is taken into account; 0 without him.
    static int32_t get_insight(PERSON *physio);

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

private:
    void judge_player();
};
