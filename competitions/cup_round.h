// One round of a knock-out cup: its draw and match dates, legs, replays and play-offs,
// kick-offs, prize money, the place codes its winners and losers take, and the further
// kick-offs of ties played on other days. A rule group builds each round on a round under
// construction, which knows the settings, the competition and the two reference Saturdays
// its template dates move between, and appends a copy of it to the settings.
#pragma once

#include "competitions/league_date.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>
#include <initializer_list>

class ACTUAL_COMP;
class CUP_SETTINGS;
class DATA_STREAM;
class LEAGUE_DATE_CALENDAR;
class STAGE_NAME;

// A TV slot of a cup round; the cup keeps and stores it and reads none of it.
struct CUP_TV_DATE
{
    uint8_t first = 0;
    // hhmm.
    int16_t time = 0;
    int16_t value = 0;
    uint8_t second = 0;
    uint8_t third = 0;
};

// The place a team of one side holds after the round (0 the cup winner, larger a lower
// place) and the best and worst places it can still finish in; 255 not settled by the
// round. A team is out when best equals worst.
struct CUP_PLACE_CODES
{
    uint8_t current = 255;
    uint8_t best = 255;
    uint8_t worst = 255;
};

namespace cup_sides {
constexpr int32_t winner = 0;
constexpr int32_t loser = 1;
} // namespace cup_sides

class CUP_ROUND
{
public:
    // The next-round bytes of a round under construction: 255 the following round, 254
    // none. In a stored round 255 is none.
    static constexpr uint8_t following_round = 255;
    static constexpr uint8_t no_round = 254;
    static constexpr uint8_t none = 255;

    // A stored round, as the settings' load makes it.
    CUP_ROUND() = default;
    // A round under construction: its index is the settings' round count. Without a
    // calendar the current game's competition manager answers the round-date templates.
    CUP_ROUND(uint16_t template_year, ACTUAL_COMP &comp, CUP_SETTINGS &settings,
              const LEAGUE_DATE_CALENDAR *calendar = nullptr);
    CUP_ROUND(const CUP_ROUND &) = delete;
    CUP_ROUND &operator=(const CUP_ROUND &) = delete;
    ~CUP_ROUND() = default;

    bool save(DATA_STREAM &stream) const;
    // Gated on the competition file's version; appends to the date lists.
    bool load(DATA_STREAM &stream);

    // The building operations; each needs a round under construction.
    // Weekday 1-7 snaps to the nearest such day (0 none); moved from the template year.
    void set_draw_date(int32_t hhmm, int32_t day, int32_t month, uint16_t year, int32_t weekday);
    // After the last round with that stage-name id (-1 the last round) has played its
    // matches; an id no round has changes nothing.
    void set_draw_date_after_round(int32_t hhmm, int32_t stage_name_id, int32_t days);
    void copy_draw_date(const QV_DATE &date) { draw_date = date; }
    void copy_match_date(const QV_DATE &date) { match_date = date; }
    // hhmm -1 takes the rule group's kick-off for the weekday. From today: two days on,
    // then forward to the weekday (1-7; any other keeps the day).
    void set_match_date(int32_t hhmm, int32_t day, int32_t month, uint16_t year, int32_t weekday,
                        bool from_today);
    // A missing template changes nothing; a second id of -1 leaves the legs' gap alone.
    void set_match_dates_from_template(int32_t round_id, int32_t match_index, int32_t second_round_id,
                                       int32_t second_match_index);
    void set_replay_dates_from_template(int32_t round_id);
    // Tie k of the round plays on offset date k. The further indexes end at -1, the end of
    // the list or the first index without a template.
    void add_offset_dates_from_template(int32_t round_id, int32_t match_index,
                                        std::initializer_list<int32_t> further);
    // -1 none.
    void set_stage_name(int32_t stage_name_id);
    void set_prize_money(int32_t winner, int32_t loser, int32_t both);
    void add_team_league_link(int16_t slot, int32_t source_stage_name_id, uint8_t key);
    void add_tie_mapping(int16_t destination_tie, int16_t source_tie_0, int16_t source_tie_1);
    void add_offset_date(int8_t day_offset, int16_t hhmm, uint8_t venue_code);
    void add_tv_date(uint8_t first, int16_t time, int16_t value, uint8_t second, uint8_t third);
    // Side 0 the winners, 1 the losers; worst and best of -1 or 255 are the current code.
    void set_fate_codes(int32_t side, int32_t current, int32_t worst, int32_t best);
    void add_fate_override(uint8_t side, int32_t current, int32_t worst, int32_t best);
    // Appends a copy that takes over the offset and TV dates; answers the new round count.
    int32_t add_to_settings();

    const CUP_PLACE_CODES &get_place_codes(int32_t side) const { return place_codes[side == 0 ? 0 : 1]; }
    CUP_PLACE_CODES &get_place_codes(int32_t side) { return place_codes[side == 0 ? 0 : 1]; }
    const OFFSET_DATE_LIST &get_offset_dates() const { return offset_dates; }
    const DEL_ARRAY<CUP_TV_DATE *, int8_t> &get_tv_dates() const { return tv_dates; }
    // The smallest and largest day offset of the offset dates; 0 without any.
    int32_t get_smallest_day_offset() const;
    int32_t get_largest_day_offset() const;

    uint8_t round_index = 0;
    QV_DATE draw_date;
    QV_DATE match_date;
    STAGE_NAME *stage_name = nullptr;
    uint16_t draw_flags = 0;
    uint16_t first_match_rules = 0;
    // 0 aggregate goals, 1 first to two wins, 2 series on points.
    uint8_t tie_rule = 0;
    uint8_t fixture_kind = 3;
    int16_t team_count = 0;
    int16_t tie_count = 0;
    int16_t new_entrants = 0;
    int16_t first_entrant = 0;
    int16_t second_match_rules = 0;
    int16_t third_match_rules = 0;
    uint8_t venue_code = 1;
    // 0 no replays; 1 the first match and the first replay may end drawn; 2 or more only
    // the first match may.
    uint8_t replays = 0;
    uint8_t legs = 1;
    // Also the delay of a first replay.
    int16_t days_between_legs = 7;
    // hhmm; 0 keeps the time.
    int16_t second_leg_kick_off = 1930;
    uint8_t days_to_playoff = 0;
    int16_t playoff_kick_off = 0;
    uint8_t substitution_rule = 1;
    // Paid when above 0.
    int32_t winner_prize = -1;
    int32_t loser_prize = -1;
    int32_t both_prize = -1;
    // 1 draw pending, 2 drawn, 4 fixtures released, 8 the entrants announced.
    uint8_t state = 1;
    uint8_t next_round_winner = following_round;
    uint8_t next_round_loser = no_round;
    uint8_t broadcast_code = 0;
    // 255: the competition's own fixture rules.
    uint8_t fixture_rules_index = 255;

private:
    // A template-season date moved by its day count from the reference Saturday.
    QV_SHORT_DATE move_into_season(const QV_SHORT_DATE &date) const;
    int16_t get_kick_off_for_weekday(int32_t weekday) const;
    bool find_template(int32_t round_id, int32_t match_index, QV_DATE &date, uint8_t &kind) const;
    void copy_fields_to(CUP_ROUND &copy) const;

    CUP_PLACE_CODES place_codes[2];
    OFFSET_DATE_LIST offset_dates;
    DEL_ARRAY<CUP_TV_DATE *, int8_t> tv_dates;

    // Only a round under construction has these.
    CUP_SETTINGS *settings = nullptr;
    ACTUAL_COMP *comp = nullptr;
    const LEAGUE_DATE_CALENDAR *calendar = nullptr;
    QV_SHORT_DATE template_reference;
    QV_SHORT_DATE season_reference;
};
