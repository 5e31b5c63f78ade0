// What a rule group's settings entry point lays down: the season start, the league of
// each level, kick-off times, barred fixture days, reserve leagues, the discipline,
// fixture and transfer rules and the continental seeding. Only the depth, the first
// season year and the pending roll are saved; the rest is rebuilt by the entry points.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class COMP;
class CONTINENTAL_CUP_SEEDING;
class DISCIPLINE_RULES;
class FIXTURE_RULES;
class QV_SHORT_DATE;
class TRANSFER_RULES;
struct RESERVE_LEAGUE_INFO;
struct RESERVE_LEAGUE_SETTINGS;

// The day of the season's start year on which it ends (beyond 364 when it ends in the year
// after). A season's dates come from its close season moved to the year, and the calendar's
// drift of a few days carries a last day of 31 December into the first days of January:
// such a season still ends in the year it began.
int32_t season_last_day(const QV_SHORT_DATE &season_start, const QV_SHORT_DATE &season_end);

// A day on which none of the group's fixtures may be played.
struct BARRED_FIXTURE_DAY
{
    // -1 with month 255: every day of the weekday.
    int16_t day = -1;
    uint8_t month = 255;
    // 1 Sunday to 7 Saturday, 0 none.
    int16_t weekday = 0;
};

class RULE_GROUP_SETTINGS : public DATA_STREAM_CLIENT
{
public:
    RULE_GROUP_SETTINGS();
    ~RULE_GROUP_SETTINGS() override;
    RULE_GROUP_SETTINGS(const RULE_GROUP_SETTINGS &) = delete;
    RULE_GROUP_SETTINGS &operator=(const RULE_GROUP_SETTINGS &) = delete;

    // The depth, the first season year and the pending roll: 4 bytes.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The day of year of that day and month (0-11) in a year of 365 days.
    void set_season_start(int32_t day, int32_t month);
    // A season starting in May or later is first played in the game's start year; an
    // earlier one in the year after.
    void compute_first_season_year(const QV_SHORT_DATE &season_start, const QV_SHORT_DATE &season_end,
                                   const QV_SHORT_DATE &start);
    void add_league_id(int32_t comp_id);
    // The competition of that league level (0 the top); none for a level without a league,
    // and none with the out-of-bounds warning beyond the levels.
    COMP *get_league_comp(int32_t level) const;
    int8_t get_league_level_count() const { return league_ids.get_count(); }

    void add_invalid_fixture_day(int16_t day, uint8_t month, int16_t weekday);
    // Christmas Eve, Christmas Day and New Year's Eve are never allowed.
    bool is_fixture_date_allowed(const QV_SHORT_DATE &date) const;
    // Saturday has the Saturday time; Sunday the Sunday time, or the Saturday time when
    // it has none; every other day the weekday time.
    int16_t get_kick_off_time_for_weekday(int32_t weekday) const;

    // Empties the discipline sets and makes n empty slots, unless it holds n already.
    void set_discipline_rules_count(int32_t n);
    int8_t get_discipline_rules_count() const { return discipline_rules.get_count(); }
    DISCIPLINE_RULES *get_discipline_rules(int32_t index) const { return discipline_rules.get(index); }
    void set_discipline_rules(DISCIPLINE_RULES *rules, int32_t index) { discipline_rules.set(rules, index, true); }
    void add_fixture_rule_sets(int32_t n);
    int8_t get_fixture_rules_count() const { return fixture_rules.get_count(); }
    // None when the index is not below the count.
    FIXTURE_RULES *get_fixture_rules(int32_t index) const;
    void set_fixture_rules(FIXTURE_RULES *rules, int32_t index) { fixture_rules.set(rules, index, true); }

    // Both are owned from here on; the old ones are deleted.
    TRANSFER_RULES *get_transfer_rules() const { return transfer_rules; }
    void set_transfer_rules(TRANSFER_RULES *rules);
    CONTINENTAL_CUP_SEEDING *get_continental_seeding() const { return continental_seeding; }
    void set_continental_seeding(CONTINENTAL_CUP_SEEDING *seeding);
    RESERVE_LEAGUE_SETTINGS &get_reserve_leagues() { return *reserve_leagues; }
    // A new reserve-league definition, appended to the list that owns it: the squads of
    // one league level, of a range of levels, or of the clubs of one competition. The group
    // may then set its weekday, kick-off, dates and option bytes.
    RESERVE_LEAGUE_INFO *add_reserve_league(uint8_t reserve_kind, int8_t level, uint8_t matches_per_team,
                                            int8_t teams_per_league, uint8_t fixture_rules_index);
    RESERVE_LEAGUE_INFO *add_reserve_league_range(uint8_t reserve_kind, uint8_t matches_per_team,
                                                  int8_t teams_per_league, uint8_t fixture_rules_index,
                                                  int8_t first_level, int8_t last_level);
    RESERVE_LEAGUE_INFO *add_reserve_league_for_comp(uint8_t reserve_kind, int32_t comp_id,
                                                     uint8_t fixture_rules_index);

    // A depth byte of the settings that every group leaves at 1.
    uint8_t first_depth = 1;
    // The lowest league level a new game offers by default.
    uint8_t default_depth = 255;
    // The lowest league level modelled in this game.
    uint8_t depth = 0;
    uint16_t first_season_year = 0;
    // Day of year on which the group's season year advances; -1 unset.
    int16_t season_start_day = -1;
    uint8_t roll_pending = 0;
    int16_t weekday_kick_off = 1930;
    int16_t saturday_kick_off = 1500;
    // -1: the Saturday time.
    int16_t sunday_kick_off = -1;
    // Days before the season start at which a new game for the group begins.
    uint8_t lead_in_days = 28;

private:
    DEL_ARRAY<BARRED_FIXTURE_DAY *, int8_t> barred_days;
    STEP_ARRAY<int32_t, int8_t, 4> league_ids;
    RESERVE_LEAGUE_SETTINGS *reserve_leagues;
    DEL_ARRAY<DISCIPLINE_RULES *, int8_t> discipline_rules;
    DEL_ARRAY<FIXTURE_RULES *, int8_t> fixture_rules;
    TRANSFER_RULES *transfer_rules = nullptr;
    CONTINENTAL_CUP_SEEDING *continental_seeding = nullptr;
};
