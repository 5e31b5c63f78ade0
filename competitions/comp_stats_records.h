// A competition's records, one block for all time and one for the running season, and its
// running totals of match figures.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;

// The record kinds: the indices of the new-record flags and the order of the record texts.
namespace record_kinds {
constexpr int32_t most_titles = 0;
constexpr int32_t most_trophies = 1;
constexpr int32_t most_points = 2;
constexpr int32_t most_goals = 3;
constexpr int32_t most_conceded = 4;
constexpr int32_t worst_team_discipline = 5;
constexpr int32_t highest_attendance = 6;
constexpr int32_t lowest_attendance = 7;
constexpr int32_t highest_average_attendance = 8;
constexpr int32_t biggest_win = 9;
constexpr int32_t highest_scoring_match = 10;
constexpr int32_t longest_winning_run = 11;
constexpr int32_t longest_losing_run = 12;
constexpr int32_t longest_unbeaten_run = 13;
constexpr int32_t longest_winless_run = 14;
constexpr int32_t most_player_goals = 15;
constexpr int32_t most_goals_in_match = 16;
constexpr int32_t most_assists = 17;
constexpr int32_t best_average_rating = 18;
constexpr int32_t most_man_of_the_match = 19;
constexpr int32_t worst_player_discipline = 20;
constexpr int32_t youngest_appearance = 21;
constexpr int32_t oldest_appearance = 22;
constexpr int32_t count = 23;
} // namespace record_kinds

// A value kept with the team (or person) that set it and the season year.
struct HELD_VALUE
{
    int32_t value = -1;
    int32_t holder = -1;
    int16_t year = -1;
};

// A value kept with the fixture it was set in.
struct FIXTURE_VALUE
{
    int32_t value = -1;
    SHORT_FIXTURE fixture;
};

// A team's run of results in the competition, with the team that holds it.
struct COMP_RUN_RECORD
{
    int32_t length = -1;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    int32_t team = -1;
};

// Yellow and red cards, compared as yellow + 3 x red.
struct DISCIPLINE_RECORD
{
    uint8_t yellow = 255;
    uint8_t red = 255;
    int32_t holder = -1;
    int32_t team = -1;
    int16_t year = -1;
};

struct PERSON_RECORD
{
    int32_t value = -1;
    int32_t person = -1;
    int32_t team = -1;
    int16_t year = -1;
};

struct PERSON_FIXTURE_RECORD
{
    int32_t value = -1;
    int32_t person = -1;
    SHORT_FIXTURE fixture;
};

struct AGE_RECORD
{
    QV_SHORT_DATE birth_date;
    int32_t person = -1;
    SHORT_FIXTURE fixture;
};

struct RATING_RECORD
{
    float rating = -1.0f;
    uint8_t appearances = 255;
    int32_t person = -1;
    int32_t team = -1;
    int16_t year = -1;
};

class COMP_RECORDS
{
public:
    COMP_RECORDS() = default;

    // Every value, holder and year to none, every fixture and date empty.
    void reset();
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // Kind 0.
    HELD_VALUE most_titles;
    // Kinds 2, 3 and 4.
    HELD_VALUE most_points;
    HELD_VALUE most_goals;
    HELD_VALUE most_conceded;
    // Kind 5; the holder is the team.
    DISCIPLINE_RECORD team_discipline;
    // Kinds 6 and 7.
    FIXTURE_VALUE highest_attendance;
    FIXTURE_VALUE lowest_attendance;
    // Kind 8.
    HELD_VALUE highest_average_attendance;
    // Kinds 9 and 10: the fixture holds the score.
    SHORT_FIXTURE biggest_win;
    SHORT_FIXTURE highest_scoring_match;
    // Kinds 11 to 14: winning, losing, unbeaten, winless.
    COMP_RUN_RECORD runs[4];
    // Kinds 15, 17, 19.
    PERSON_RECORD player_goals;
    PERSON_RECORD assists;
    PERSON_RECORD man_of_the_match;
    // Kind 16.
    PERSON_FIXTURE_RECORD goals_in_match;
    // Kind 18.
    RATING_RECORD average_rating;
    // Kind 20; the holder is the person.
    DISCIPLINE_RECORD player_discipline;
    // Kinds 21 and 22.
    AGE_RECORD youngest;
    AGE_RECORD oldest;
};

namespace total_kinds {
constexpr int32_t count = 25;
// The matches counted.
constexpr int32_t matches = 24;
} // namespace total_kinds

class COMP_TOTALS
{
public:
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    int32_t totals[total_kinds::count] = {};
};
