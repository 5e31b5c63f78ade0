// A member of staff's career records as the person screen holds them: the record fees,
// the spells at clubs, the tallies of his teams' matches, his dealings and his points.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class PERSON;
class STAFF_RECORDS;
class TEAM_BASE;

struct STAFF_RECORD_FEE
{
    // None when there is no record.
    PERSON *player = nullptr;
    QV_SHORT_DATE date;
    int32_t fee = 0;
    int16_t part_exchange = 0;
};

struct STAFF_SPELL
{
    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
};

struct STAFF_RECORDS_SUMMARY
{
    // The records as they stand on the day given, which ends the current spell.
    void fill(const STAFF_RECORDS &records, const QV_SHORT_DATE &today);

    int32_t manager_points = 0;
    STAFF_RECORD_FEE fee_paid;
    STAFF_RECORD_FEE fee_received;
    STAFF_SPELL current;
    STAFF_SPELL longest;
    STAFF_SPELL shortest;
    int16_t league_wins = 0;
    int16_t cup_wins = 0;
    int16_t games = 0;
    int16_t won = 0;
    int16_t drawn = 0;
    int16_t lost = 0;
    int32_t goals_scored = 0;
    int32_t goals_conceded = 0;
    int16_t awards = 0;
    int16_t players_bought = 0;
    int16_t players_sold = 0;
    int64_t value_bought = 0;
    int64_t value_sold = 0;
    int8_t teams_managed = 0;
    int8_t nations_managed = 0;
};
