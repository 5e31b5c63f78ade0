// A staff member's career figures: his record signing and sale, his spells at clubs, the
// tallies of his teams' matches, his transfer totals, his trophies and the points that
// measure his success by year, season and month (handed to the hall of fame and read by
// the manager of the month). One hangs on each ACTUAL_NON_PLAYER, made on first use.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;
class NATION;
class PERSON;
class PERSON_HISTORY;
class TEAM_BASE;

class STAFF_RECORDS
{
public:
    // 170 bytes: the fields in their order, references by their plain table indices (a
    // person with kind byte 0 after it, a team with mode byte 0 before it, a nation as a
    // 16-bit index), dates in their stream form. Both always answer true; a stream that
    // fails shows it in its own state. From a file an index that names nothing reads as
    // none.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // Adds the line to the person's career history. No person: the warning
    // "STAFF_RECORDS::add_staff_history() : invalid parameter" and nothing added; a person
    // who is not an actual person has no history and gets no line.
    static void add_staff_history(PERSON *person, const PERSON_HISTORY &record);

    PERSON *purchase_person = nullptr;
    QV_DATE purchase_date;
    int32_t purchase_fee = -1;
    int16_t purchase_exchange = -1;
    TEAM_BASE *purchase_from = nullptr;
    TEAM_BASE *purchase_to = nullptr;
    PERSON *sale_person = nullptr;
    QV_DATE sale_date;
    int32_t sale_fee = -1;
    int16_t sale_exchange = -1;
    TEAM_BASE *sale_from = nullptr;
    TEAM_BASE *sale_to = nullptr;
    TEAM_BASE *current_team = nullptr;
    QV_DATE current_start;
    // Set back whenever he takes a club job; nothing reads it.
    QV_DATE spare_date;
    TEAM_BASE *longest_team = nullptr;
    QV_DATE longest_start;
    QV_DATE longest_end;
    TEAM_BASE *shortest_team = nullptr;
    QV_DATE shortest_start;
    QV_DATE shortest_end;
    PERSON *spare_person = nullptr;
    int16_t cup_wins = 0;
    int16_t league_titles = 0;
    int16_t matches = 0;
    int16_t wins = 0;
    int16_t draws = 0;
    int16_t losses = 0;
    int32_t goals_for = 0;
    int32_t goals_against = 0;
    int16_t awards = 0;
    int16_t players_bought = 0;
    int16_t players_sold = 0;
    int64_t money_spent = 0;
    int64_t money_received = 0;
    int8_t club_jobs = 0;
    int8_t national_jobs = 0;
    int32_t year_points = 0;
    int32_t club_season_points = 0;
    int32_t national_season_points = 0;
    NATION *spare_nation_a = nullptr;
    NATION *spare_nation_b = nullptr;
    int32_t month_points = 0;
    int32_t month_league_points = 0;
};
