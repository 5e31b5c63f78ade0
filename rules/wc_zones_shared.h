// What the World Cup zones' files share: their dates' words, the groups, leagues and
// two-legged rounds of their stages, and the team lists some of them keep with the game.
#pragma once

#include "competitions/stage.h"
#include "foundation/array.h"
#include "rules/national_tournaments.h"

#include <cstdint>
#include <initializer_list>

class ACTUAL_COMP;
class CUP_ROUND;
class CUP_SETTINGS;
class CUP_STAGE;
class DATA_STREAM;
class GROUP_SETTINGS;
class GROUP_STAGE;
class LEAGUE_SETTINGS;
class LEAGUE_STAGE;
class TEAM;

namespace wc_zones {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// Every zone's dates are written in the 2000 edition.
constexpr uint16_t template_year = 2000;
constexpr int32_t finals_id = 1301385;
// The second series of group names: Group 1, Group 2 ...
constexpr uint8_t second_series = 1;
constexpr uint8_t home_ground = 1;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t playoff_fate = 2;

// Band outcomes.
constexpr uint8_t winners = 0;
constexpr uint8_t losers = 1;
constexpr uint8_t went_through = 8;
constexpr uint8_t went_out = 9;

// The three per-position tables of a group or league, one byte per place.
struct POSITION_TABLES
{
    const uint8_t *current;
    const uint8_t *best;
    const uint8_t *worst;
};

// One group or league of a zone: home and away, 3 points a win, the zone's tie-break
// order, the qualifying places (fate 5 on to the key, and into the finals when asked) and
// the next band (fate 2 on to its key). The settings made hold no dates.
struct ZONE_LEAGUE
{
    int8_t teams;
    uint8_t places;
    uint8_t next_band;
    POSITION_TABLES tables;
    // -1: the places' teams go on to no stage of the zone.
    int32_t places_key;
    bool places_to_finals;
    int32_t next_band_key;
    // The head-to-head comparison first (Europe).
    bool head_to_head_first = false;
    uint8_t further_byte = 4;
};
LEAGUE_SETTINGS *make_league(const ZONE_LEAGUE &values);

// A group stage's settings with the group count, stage name and draw code.
GROUP_SETTINGS *make_groups(int32_t stage_name, uint8_t group_count, uint8_t draw_kind);

// A cup of two-legged rounds, its first (or only) round to be filled: the shared round
// values, the draw at 12:00 on the template date, both legs from parts 3 and 4 of the
// round's template entry; the draw's year is the edition year plus the offset.
CUP_SETTINGS *make_cup(int16_t teams, int16_t &team_count);
void start_two_legged_round(CUP_ROUND &round, int32_t stage_name, int16_t teams, int16_t new_entrants,
                            int32_t draw_day, int32_t draw_month, int32_t draw_year_offset,
                            int32_t draw_weekday);

// The dates of a league whose template round parts are played one per match day,
// skipping the parts given.
void add_template_days(ACTUAL_COMP &comp, LEAGUE_SETTINGS &league, int32_t round_id, int32_t parts,
                       std::initializer_list<int32_t> skipped);

// One entry of a zone's round-date template: kick-off, weekday to snap to, day, month,
// the year after the edition year (0 or 1), round, part (-1 a single match), venue code.
struct ZONE_DATE
{
    int16_t hhmm;
    int8_t weekday;
    int8_t day;
    int8_t month;
    int8_t year_offset;
    int32_t round_id;
    int8_t part;
    uint8_t venue_code;
};
// The entries with the competition's fixture manager, written in the 2000 edition.
void add_templates(ACTUAL_COMP &comp, const ZONE_DATE *entries, int32_t count);

// The list sorted by the teams' reputation, the lowest (the highest) first; ties keep
// their order.
void sort_from_lowest(ARRAY<TEAM *, int16_t> &list);
void sort_from_highest(ARRAY<TEAM *, int16_t> &list);
// The teams a finished stage sends on with the key, appended; none for a missing stage.
int16_t teams_sent_on(STAGE *stage, int32_t key, ARRAY<TEAM *, int16_t> &list);
// The stage at the index made from the teams (a group stage without pots, a cup or a
// league), added to the competition; false, the stage gone, when it cannot be.
bool add_group_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *pots);
bool add_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams);
bool add_league_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams);

// A 16-bit count and one team reference per team; reading skips a reference that no
// longer resolves. A damaged list is reported with the zone's name and answers false.
bool save_team_list(const ARRAY<TEAM *, int16_t> &list, DATA_STREAM &stream);
bool load_team_list(ARRAY<TEAM *, int16_t> &list, DATA_STREAM &stream, const char *zone, const char *what);
// One byte; false with a report naming the zone when the file ends before it.
bool load_byte(uint8_t &value, DATA_STREAM &stream, const char *zone, const char *what);

// A warning headed by the competition's name.
void warn(const ACTUAL_COMP &comp, const char *what);

} // namespace wc_zones
