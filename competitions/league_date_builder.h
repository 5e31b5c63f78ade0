// Lays out a league stage's match dates while a rule group fills its settings. The rule
// group gives its season in the dates of a template season; the builder moves each into
// the competition's season so that weekdays are kept, and spreads the rounds of a period
// over the weekdays and kick-off times allowed, around breaks, barred days and the dates
// other competitions have reserved.
#pragma once

#include "competitions/league_date.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class ACTUAL_COMP;
class LEAGUE_SETTINGS;
class RULE_GROUP_SETTINGS;

// What the builder asks of the competitions' shared calendars: whether other competitions
// have a date (within a window of days, in one of the reserved-date modes: 0 ignore,
// 1 normal, 2 the relaxed domestic-league test), and a competition's round-date templates.
// The answers here are for a calendar that holds nothing.
class LEAGUE_DATE_CALENDAR
{
public:
    virtual ~LEAGUE_DATE_CALENDAR() = default;
    virtual bool is_date_reserved(const QV_DATE &date, ACTUAL_COMP *comp, int32_t window, uint8_t mode) const
    {
        return false;
    }
    // The template date of the competition's round and match, and its kind byte.
    virtual bool get_major_fixture_date(ACTUAL_COMP *comp, int32_t round_id, int32_t match_index,
                                        QV_DATE &date, uint8_t &kind) const
    {
        return false;
    }
};

class LEAGUE_DATE_BUILDER;

// One stretch of the season that a number of rounds is spread over.
struct LEAGUE_DATE_PERIOD
{
    explicit LEAGUE_DATE_PERIOD(LEAGUE_DATE_BUILDER &builder) : builder(builder) {}

    // Snapped to the nearest such weekday (0 none) and moved into the season; the first
    // at slot 0, the last at 23:45.
    void set_start_date(int32_t weekday, int32_t day, int32_t month, uint16_t year);
    void set_end_date(int32_t weekday, int32_t day, int32_t month, uint16_t year);
    // Enough rounds for every pair to meet so often; an odd count has a team out each round.
    void set_meetings(int32_t meetings);
    // -1 takes the rule group's time for the weekday.
    void add_kick_off_time(int32_t weekday, int32_t hhmm);
    // The days strictly between the two ends are free of matches. An end without weekday
    // keeps its day and month and only moves by whole years.
    void add_break(int32_t first_weekday, int32_t first_day, int32_t first_month, uint16_t first_year,
                   int32_t last_weekday, int32_t last_day, int32_t last_month, uint16_t last_year);

    LEAGUE_DATE_BUILDER &builder;
    QV_DATE first;
    QV_DATE last;
    // The number of match dates the settings must hold when the period is done.
    int16_t rounds = 0;
    uint8_t reserved_date_mode = 1;
    // Weekday (1 Sunday to 7 Saturday) and hhmm.
    std::vector<std::pair<int16_t, int16_t>> kick_off_times;
    std::vector<std::pair<QV_DATE, QV_DATE>> breaks;
    uint8_t closing_venue_code = 1;
};

class LEAGUE_DATE_BUILDER
{
public:
    // Without a calendar the current game's competition manager answers; without either
    // nothing is reserved and there are no templates.
    LEAGUE_DATE_BUILDER(uint16_t template_year, ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings,
                        const LEAGUE_DATE_CALENDAR *calendar = nullptr);
    ~LEAGUE_DATE_BUILDER();
    LEAGUE_DATE_BUILDER(const LEAGUE_DATE_BUILDER &) = delete;
    LEAGUE_DATE_BUILDER &operator=(const LEAGUE_DATE_BUILDER &) = delete;

    // -1 takes the rule group's time for the weekday. Needed before add_dated_date.
    void set_default_kick_off(int32_t weekday, int32_t hhmm);
    // Dates added from now on carry a copy of the offsets as they then are.
    void add_offset_date(int8_t day_offset, int16_t hhmm, uint8_t venue_code);
    // Snapped to the default weekday, moved into the season, at the default kick-off.
    void add_dated_date(int32_t day, int32_t month, uint16_t year, uint8_t venue_code, int8_t round);
    // Keeps its day and month in the season's year, then snaps to a given weekday.
    void add_fixed_date(int32_t day, int32_t month, uint16_t year, int32_t hhmm, int32_t weekday,
                        uint8_t venue_code);
    void add_date(const QV_DATE &date, uint8_t venue_code);
    void add_template_date(int32_t round_id, int32_t match_index);
    // A round whose first fixtures lie on several template dates; nothing when one is
    // missing. The further indexes end at -1 or with the list.
    void add_template_round(int32_t round_id, int32_t first_index, std::initializer_list<int32_t> further);
    void create_match_dates(LEAGUE_DATE_PERIOD &period);

    // A template-season date moved into the season by its day count from the reference
    // Saturday, which keeps its weekday.
    QV_SHORT_DATE move_into_season(const QV_SHORT_DATE &date) const;
    uint16_t get_season_year() const;
    uint16_t get_template_year() const { return template_year; }
    int16_t get_kick_off_for_weekday(int32_t weekday) const;
    LEAGUE_SETTINGS &get_settings() { return settings; }

private:
    bool lay_out(LEAGUE_DATE_PERIOD &period);
    bool is_allowed(const QV_SHORT_DATE &date) const;

    int16_t default_weekday = 0;
    int16_t default_kick_off = 0;
    LEAGUE_SETTINGS &settings;
    OFFSET_DATE_LIST offsets;
    ACTUAL_COMP &comp;
    QV_SHORT_DATE template_reference;
    QV_SHORT_DATE season_reference;
    uint16_t template_year;
    const LEAGUE_DATE_CALENDAR *calendar;
    // The rule group's, or rules of no group for a competition that has none.
    const RULE_GROUP_SETTINGS *rules = nullptr;
    std::unique_ptr<RULE_GROUP_SETTINGS> own_rules;
};
