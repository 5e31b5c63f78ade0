// What a scout has seen of one club's players, match by match: SHORT_MATCH_PLAYER_STATS is
// one player's figures in one match, PERSON_REPORT all the matches he was seen in, and
// SCOUTED_CLUB the club watched with a report per player.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class CLUB;
class MATCH_STATS;
class PERSON;
class RAW_STRING;

class SHORT_MATCH_PLAYER_STATS : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint8_t started = 0x01;
    static constexpr uint8_t came_on = 0x02;
    static constexpr uint8_t left_first = 0x04;
    static constexpr uint8_t left_second = 0x08;
    static constexpr uint8_t left_third = 0x10;
    static constexpr uint8_t reserves = 0x20;

    SHORT_MATCH_PLAYER_STATS() = default;

    // None, an empty name or "short" (any case): the match line; any other name nothing.
    void get_text(RAW_STRING &output, const char *format) const;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    SHORT_FIXTURE fixture;
    uint8_t appearance_flags = 0;
    uint8_t minutes_played = 0;
    uint8_t goals = 0;
    uint8_t assists = 0;
    uint8_t goals_conceded = 0;
    uint8_t yellow_cards = 0;
    uint8_t red_cards = 0;
    uint8_t team_goals = 0;
    uint8_t opponent_goals = 0;
    uint8_t rating = 0;
    uint8_t pass_attempts = 0;
    uint8_t passes_completed = 0;
    uint8_t key_passes = 0;
    uint8_t tackles_attempted = 0;
    uint8_t tackles_won = 0;
    uint8_t key_tackles = 0;
    uint8_t headers_attempted = 0;
    uint8_t headers_won = 0;
    uint8_t key_headers = 0;
    uint8_t extra_count = 0;
    uint8_t dribbles = 0;
    uint8_t shots = 0;
    uint8_t shots_on_target = 0;
    uint8_t fouls_made = 0;
    uint8_t fouls_against = 0;
    uint8_t misc_count = 0;
    uint8_t penalties = 0;
    uint8_t penalties_scored = 0;
};

class PERSON_REPORT : public DATA_STREAM_CLIENT
{
public:
    explicit PERSON_REPORT(PERSON *person = nullptr) : person(person) {}
    PERSON_REPORT(const PERSON_REPORT &) = delete;
    PERSON_REPORT &operator=(const PERSON_REPORT &) = delete;

    // Sums over the matches, wrapping at 16 bits.
    uint16_t get_total_goals() const;
    uint16_t get_total_assists() const;
    uint16_t get_total_conceded() const;
    // 0 for a report without matches.
    double get_average_rating() const;
    // A copy of every match of the other report after the ones held.
    void copy_entries(const PERSON_REPORT &other);

    // The person, a 16-bit count and the matches; a match that fails to read is dropped.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *person = nullptr;
    DEL_STEP_ARRAY<SHORT_MATCH_PLAYER_STATS *, int16_t, 5> match_entries;
};

class SCOUTED_CLUB
{
public:
    SCOUTED_CLUB() = default;
    SCOUTED_CLUB(const SCOUTED_CLUB &) = delete;
    SCOUTED_CLUB &operator=(const SCOUTED_CLUB &) = delete;

    // The person's report; with create a new one is appended when he has none. None for
    // no person.
    PERSON_REPORT *find_report(PERSON *person, bool create);
    // Logs the match for every player of the club's side in it; true when it was logged.
    bool process_match(const MATCH_STATS *stats);
    // The other's club, persons and a copy of each of its reports, replacing the reports
    // held.
    void copy_from(const SCOUTED_CLUB &other);

    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    CLUB *club = nullptr;
    PERSON *first_person = nullptr;
    PERSON *second_person = nullptr;
    DEL_STEP_ARRAY<PERSON_REPORT *, int16_t, 20> reports;
};
