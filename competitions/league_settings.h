// Everything a league stage runs on: team count, meetings, points, tie rules, zones,
// flags, TV slots, the match dates, the fate actions of the season's end, the standing
// codes and the play-off configuration. A rule group fills one for each league stage (and
// each group of a group stage) and the stage owns it from then on.
#pragma once

#include "competitions/league_date.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "foundation/del_array.h"

#include <cstdint>

class NEXT_STAGE_INFO;
struct RESERVE_LEAGUE_INFO;

namespace league_flags {
constexpr uint16_t title = 0x1;
constexpr uint16_t top_zone_promotion = 0x2;
constexpr uint16_t top_zone_qualification = 0x4;
constexpr uint16_t mark_safe = 0x8;
constexpr uint16_t no_second_teams_on_top = 0x10;
constexpr uint16_t subtract_linked_places = 0x20;
constexpr uint16_t record_byes = 0x40;
constexpr uint16_t minor_champions = 0x80;
constexpr uint16_t no_automatic_table = 0x100;
constexpr uint16_t no_position_stats = 0x200;
} // namespace league_flags

// One TV selection slot.
struct LEAGUE_TV_DATE
{
    // 1 Sunday to 7 Saturday.
    int16_t round_weekday = 0;
    int8_t matches = 0;
    // hhmm.
    int16_t kick_off = 0;
    int16_t target_weekday = 0;
    uint8_t broadcast_code = 0;
    uint8_t pick_mode = 0;
};

// A position's standing code in the competition statistics, for the current, best and
// worst table: team-count entries each.
struct STANDING_CODES
{
    uint8_t *current = nullptr;
    uint8_t *best = nullptr;
    uint8_t *worst = nullptr;

    ~STANDING_CODES();
};

// Position play-offs.
struct PLAYOFF_CONFIG
{
    static constexpr int32_t size = 10;
    uint8_t bytes[size] = {0, 0, 0, 0, 0, 0, 1, 0, 255, 255};
};

class LEAGUE_SETTINGS : public STAGE_SETTINGS
{
public:
    LEAGUE_SETTINGS() = default;
    ~LEAGUE_SETTINGS() override;

    bool is_league() const override { return true; }
    // The earliest (latest) of the first (last) date and that date moved by each offset.
    void get_start_date(QV_SHORT_DATE &out) const override;
    void get_end_date(QV_SHORT_DATE &out) const override;
    // The place counts only while a promotion (relegation) action is there.
    uint8_t get_promotion_places() const override;
    uint8_t get_relegation_places() const override;
    // Sorts the dates; one entry for the whole stage with more than 10 dates or the flag,
    // else one per date.
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool whole_stage) override;
    // The full form, gated on the competition file's version when read. Loading appends
    // to the lists of fresh settings.
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;

    // The form a client screen gets: no dates, TV slots, actions, standing codes or
    // play-offs; reading leaves the prize amounts 0.
    bool write_short_form(DATA_STREAM &stream) const;
    bool read_short_form(DATA_STREAM &stream);

    // Copies the other's values and appends its lists; a fate action of a kind a league
    // cannot hold is left out with a warning. The home-side mode, table-record mode and
    // play-off configuration stay this one's.
    LEAGUE_SETTINGS &operator=(const LEAGUE_SETTINGS &other);

    // False, with a warning, once a list holds all its count byte can say.
    bool add_tie_rule(uint8_t rule);
    bool add_tv_date(int16_t round_weekday, int8_t matches, int16_t kick_off, int16_t target_weekday,
                     uint8_t broadcast_code, uint8_t pick_mode);
    // Takes the date; a date the list has no room for is deleted.
    bool add_match_date(LEAGUE_DATE *date);
    // Takes the action; one the list has no room for is deleted.
    bool add_fate_action(LEAGUE_FATE_ACTION *action);

    // Team-count bytes each; a missing best or worst table is the current one. Nothing
    // happens once the set is there or outside 1 to 50 teams.
    void set_fixture_orders(const uint8_t *current, const uint8_t *best, const uint8_t *worst);
    void set_second_fixture_orders(const uint8_t *current, const uint8_t *best, const uint8_t *worst);
    // Takes the configuration, replacing one held already, and sorts the dates.
    void set_playoff_config(PLAYOFF_CONFIG *config);

    void add_promotion(int32_t destination_id);
    void add_relegation(int32_t destination_id);
    void add_qualification(uint8_t fate_code, const NEXT_STAGE_INFO &next_stage);
    void add_qualification_offset(uint8_t fate_code, const NEXT_STAGE_INFO &next_stage, uint8_t offset);
    void add_position_qualification(uint8_t first, uint8_t last, const NEXT_STAGE_INFO &next_stage);
    void add_set_league_fate(uint8_t fate_code, int32_t comp_id, uint8_t through_children,
                             uint8_t stage_index, uint8_t new_fate);
    void add_set_continental_cup(uint8_t first, uint8_t last, int32_t comp_id);
    void add_insert_into_cup(uint8_t position, int32_t comp_id, uint8_t stage_index);
    void add_add_cup_team(int8_t position, int32_t comp_id, uint8_t stage_index);
    void add_comp_qualification(uint8_t fate_code, int32_t comp_id);

    // A reserves league plays on the senior league's dates, moved off the weekend unless
    // the reserve information keeps them.
    void copy_reserve_dates(const LEAGUE_SETTINGS &source, const RESERVE_LEAGUE_INFO &info);

    const ARRAY<uint8_t, int8_t> &get_tie_rules() const { return tie_rules; }
    const DEL_ARRAY<LEAGUE_TV_DATE *, int8_t> &get_tv_dates() const { return tv_dates; }
    LEAGUE_DATE_ARRAY &get_match_dates() { return match_dates; }
    const LEAGUE_DATE_ARRAY &get_match_dates() const { return match_dates; }
    const DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> &get_fate_actions() const { return fate_actions; }
    const STANDING_CODES *get_standing_codes() const { return standing_codes; }
    const STANDING_CODES *get_second_standing_codes() const { return second_standing_codes; }
    const PLAYOFF_CONFIG *get_playoff_config() const { return playoff_config; }
    PLAYOFF_CONFIG *get_playoff_config() { return playoff_config; }
    // Puts the rule in front of the others; false, with a warning, when the list is full.
    bool add_tie_rule_first(uint8_t rule);

    uint16_t match_rules = 0;
    uint8_t meetings = 2;
    int8_t team_count = 0;
    uint16_t flags = league_flags::title | league_flags::top_zone_promotion;
    // 255: (team count - 1) x meetings, filled in at set-up.
    uint8_t matches_per_team = 255;
    // 255: one table.
    uint8_t split_position = 255;
    uint8_t first_phase = 0;
    uint8_t promotion_places = 0;
    uint8_t upper_playoff_places = 0;
    uint8_t lower_playoff_places = 0;
    uint8_t relegation_places = 0;
    uint8_t win_points = 3;
    // 0: as a win.
    uint8_t extra_time_win_points = 0;
    uint8_t penalty_win_points = 0;
    uint8_t draw_points = 1;
    uint8_t loss_points = 0;
    uint8_t fixture_kind = 2;
    uint8_t substitution_rule = 1;
    uint8_t fixed_round_order = 0;
    uint32_t win_prize = 0;
    uint32_t draw_prize = 0;
    uint8_t linked_stage_mode = 0;
    uint8_t linked_stage_index = 255;
    uint8_t fixtures_at_setup = 1;
    // 255: the competition's own rule set.
    uint8_t fixture_rules_index = 255;
    uint8_t tv_final_dates_left_out = 1;
    // 0 no flip, 1 flip, 2 flip on an even stage index. Not stored.
    uint8_t home_side_mode = 2;
    // 0 automatic, 1 yes, 2 no.
    uint8_t table_record_mode = 0;
    uint8_t broadcast_code = 0;

private:
    bool save_standing_codes(DATA_STREAM &stream, const STANDING_CODES *codes) const;
    bool load_standing_codes(DATA_STREAM &stream, STANDING_CODES *&codes);
    STANDING_CODES *make_standing_codes(const uint8_t *current, const uint8_t *best,
                                        const uint8_t *worst) const;

    ARRAY<uint8_t, int8_t> tie_rules;
    DEL_ARRAY<LEAGUE_TV_DATE *, int8_t> tv_dates;
    LEAGUE_DATE_ARRAY match_dates;
    DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> fate_actions;
    STANDING_CODES *standing_codes = nullptr;
    STANDING_CODES *second_standing_codes = nullptr;
    PLAYOFF_CONFIG *playoff_config = nullptr;
};
