// The league stage: its teams play a round robin and it keeps the table, books the
// results into it and orders it by points and the settings' tie rules.
#pragma once

#include "competitions/stage.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class LEAGUE_DATE;
class LEAGUE_DATE_ARRAY;
class LEAGUE_SETTINGS;
class LEAGUE_TEAM;
struct MAJOR_FIXTURE_DATE;
class COMP;
class CONTINENTAL_CUP_SEEDING;
class NEXT_STAGE_INFO;
class TEAM_DIVISION_CHANGE;
class ROUND_ROBIN_TABLE;
struct LEAGUE_TV_DATE;
class RAW_STRING;
class TEAM_BASE;

namespace table_kinds {
constexpr uint8_t overall = 0;
constexpr uint8_t home = 1;
constexpr uint8_t away = 2;
} // namespace table_kinds

namespace tie_rules {
constexpr uint8_t goal_difference = 0;
constexpr uint8_t goals_scored = 1;
constexpr uint8_t matches_won = 2;
constexpr uint8_t head_to_head = 3;
constexpr uint8_t frozen_order = 4;
constexpr uint8_t away_goals = 5;
} // namespace tie_rules

// A round in which a team has no opponent.
struct BYED_LEAGUE_GAME
{
    TEAM *team = nullptr;
    QV_DATE date;
    uint8_t round = 0;
};

class LEAGUE_STAGE : public STAGE
{
public:
    // One row per team, in the list's order.
    LEAGUE_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, STAGE *parent);
    ~LEAGUE_STAGE() override;

    void process_match(FIXTURE &fixture, uint8_t &home_points, uint8_t &away_points) override;
    // 0 running, 1 a first phase over, 2 finished (play-offs played).
    uint8_t get_state(bool flag) override;
    STAGE_NAME *get_stage_name() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    int16_t get_teams(ARRAY<TEAM *, int16_t> &list) override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_secondary_table() const override;
    bool is_league() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::league; }
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    void setup() override;
    // The opening standings go to the competition statistics: every team can still
    // finish anywhere from first to last. A secondary table publishes none.
    void start() override;
    // The TV selection when its day comes round.
    void daily_step() override;
    // The linked stage's step first, the byes that are due, then the table update.
    void end_of_day_step() override;
    bool result_clinches_title(TEAM *team, RESULT &result) override;

    // Best and worst positions, the zones and the fates that have become certain.
    void update_table();
    // Position -1: the row's fate has just been settled; else its final position.
    void apply_decided_fate(LEAGUE_TEAM &row, int32_t position, bool decided_news, bool skip_actions);
    // A fate given from outside; 255 makes the team champion and safe. False without a
    // row or for a relegated row.
    bool set_team_fate(const TEAM_BASE *team, uint8_t fate);
    // True when no play-off (or no more) is needed.
    bool arrange_playoffs(int32_t upper, int32_t lower, int32_t third, int32_t unused);
    bool check_for_position_playoff(int32_t position, ARRAY<TEAM *, int16_t> &list, COMP *continental);
    // The last places of the continent's first two cups (and with the first byte the
    // third's), upper and lower places long, moved down past a club of this league that
    // won one of the first two cups.
    void check_continental_playoffs(CONTINENTAL_CUP_SEEDING &seeding, int32_t upper, int32_t lower,
                                    int32_t third, ARRAY<TEAM *, int16_t> &pairs);
    void create_playoff_fixtures(const ARRAY<TEAM *, int16_t> &list);
    void process_playoff_result(const TEAM_BASE *winner, const TEAM_BASE *loser);
    bool is_playoff_match(const FIXTURE &fixture) const;
    uint8_t get_pending_playoff_matches() const { return pending_playoff_matches; }
    bool is_table_active() const { return table_active != 0; }
    // The season's end.
    int16_t get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list, uint8_t n);
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list);
    void apply_contract_clause_events();
    void mark_second_teams();
    void update_comp_stats(LEAGUE_TEAM &row);
    // Whether the table's final places go into the clubs' league histories and league
    // position records: the closing byte decides (1 yes, 2 no); left open, only a table of
    // a nation's league that is not a linked table and has more than 9 match dates.
    bool is_record_table() const;

    // The table operations, which a proxy answers from the stage it stands for.
    // The whole table, or with a split one part of it.
    virtual void sort_table(uint8_t kind, bool lower_part);
    virtual uint8_t get_table_kind() const { return table_kind; }
    virtual int8_t get_tie_rule_count() const;
    virtual uint8_t get_tie_rule(int32_t index) const;
    virtual int8_t get_team_count() const { return rows.get_count(); }
    virtual uint16_t get_match_rules() const;
    // None, with a warning, outside the table.
    virtual LEAGUE_TEAM *get_row(int32_t index) const;
    virtual LEAGUE_SETTINGS *get_league_settings() const { return settings; }
    int16_t get_bye_count() const { return byes.get_count(); }

    LEAGUE_TEAM *find_table_row(const TEAM_BASE *team) const;
    // Takes the settings and sets the stage up on them.
    void set_table_settings(LEAGUE_SETTINGS *value);
    uint8_t points_for_result(const TEAM_BASE *team, const RESULT &result) const;
    // A win without a match, in the overall block only.
    void credit_win(const TEAM_BASE *team);
    uint16_t set_row_flags(const TEAM_BASE *team, uint16_t bits, bool set);
    // Overall points only; the deduction is kept with the settings' fate actions.
    void deduct_points(int32_t team_id, int16_t points);
    // 1 and 2 sort as that table; 0 restores the last overall order.
    void sort_by_table_kind(uint8_t kind);

    // By overall points, then by each column code in turn, larger first. Only the rows
    // from..to when both lie in the list and from comes first; either -1 sorts them all.
    static void sort_team_list(ARRAY<LEAGUE_TEAM *, int16_t> &list, const ARRAY<uint8_t, int8_t> &columns,
                               int32_t from, int32_t to);
    // Every row whose team has a row in the target hands it on: with position points the
    // target's overall points become the entry at this row's place; otherwise each block's
    // figures (only the points with points_only), its points scaled by percent.
    void carry_over_table(LEAGUE_STAGE &target, const ARRAY<uint8_t, int16_t> *position_points, bool points_only,
                          int32_t percent) const;

    static void get_column_header(RAW_STRING &output, uint8_t column, bool long_form, uint16_t match_rules);
    static void get_fate_marker(RAW_STRING &output, const LEAGUE_TEAM &row, bool long_form);

    // The client screen's form: settings' short form and the rows.
    bool write_client_form(DATA_STREAM &stream) const;
    bool read_client_form(DATA_STREAM &stream);
    // The table as a screen reply carries it, read into an empty stage on the client.
    bool pack_table(DATA_STREAM &stream) const { return write_client_form(stream); }
    bool unpack_table(DATA_STREAM &stream) { return read_client_form(stream); }

    // The fixture schedule and the TV selection.
    using FIXTURE_LIST = DEL_STEP_ARRAY<FIXTURE *, int16_t, 100>;
    using MAJOR_FIXTURE_DATE_LIST = DEL_STEP_ARRAY<MAJOR_FIXTURE_DATE *, int16_t, 20>;
    // The TV selection keeps no more candidates for one date.
    static constexpr int32_t max_tv_candidates = 20;
    void generate_fixtures();
    // Sorted by date, numbered (unless the settings fix the order) and sorted by round.
    static void assign_round_numbers(LEAGUE_SETTINGS &league_settings);
    bool add_real_fixtures();
    void order_teams_for_schedule();
    void fill_fixture_template(FIXTURE &fixture) const;
    // False when the calendar refused a fixture, which ends the schedule there. Byes and
    // fixed venues only with a stage.
    static bool build_round_fixtures(FIXTURE &fixture_template, LEAGUE_DATE_ARRAY &dates,
                                     const ARRAY<TEAM *, int16_t> &teams, ROUND_ROBIN_TABLE &table, bool flip,
                                     LEAGUE_STAGE *stage);
    static void apply_offsets(FIXTURE_LIST &round, LEAGUE_DATE &date);
    void select_tv_matches();
    void pick_tv_matches(int32_t date_index, FIXTURE_LIST &fixtures, const LEAGUE_TV_DATE &slot,
                         const MAJOR_FIXTURE_DATE_LIST *templates);
    int16_t get_next_tv_selection_day() const { return next_tv_selection_day; }
    int16_t get_next_tv_date_index() const { return next_tv_date_index; }
    // None, with a warning, outside the list.
    const BYED_LEAGUE_GAME *get_bye(int32_t index) const { return byes.get(index); }

protected:
    // Settings the stage uses but never deletes.
    void borrow_settings(LEAGUE_SETTINGS *value);
    // The table as set-up leaves it, without fixtures: fresh rows, active, sorted.
    void prepare_table();

private:
    void drop_settings();
    void tell_place_secured(LEAGUE_TEAM &row);
    void run_fate_actions(LEAGUE_TEAM &row, int32_t position, bool skip_actions);
    // The human-run team has qualified for the next stage.
    void send_qualification_news(TEAM *team, const NEXT_STAGE_INFO &next);

    // Matches a team was picked for by the running TV selection, and the date index of its
    // last pick.
    struct TV_PICKS
    {
        int16_t picks = 0;
        int16_t last = 0;
    };
    void schedule_tv_selection();
    TV_PICKS *find_tv_picks(const TEAM_BASE *team);
    ARRAY<TV_PICKS, int8_t> tv_picks;

    void reset_rows();
    void clear_rows();
    void sort_range(int32_t first, int32_t count, uint8_t kind, bool explicit_range);
    void rank_head_to_head(int32_t first, int32_t count, uint8_t kind);
    void update_head_to_head(LEAGUE_TEAM *home_row, LEAGUE_TEAM *away_row, const RESULT &result,
                             uint8_t home_goals, uint8_t away_goals);
    // The league's money for a win or a draw, and its news to a human-run team.
    void pay_prize(TEAM_BASE *team, uint32_t amount, uint8_t kind, TEAM_BASE *opponent) const;

    ARRAY<LEAGUE_TEAM *, int8_t> rows;
    // Owns its byes.
    DEL_STEP_ARRAY<BYED_LEAGUE_GAME *, int16_t, 5> byes;
    LEAGUE_SETTINGS *settings = nullptr;
    bool settings_borrowed = false;
    uint8_t table_kind = table_kinds::overall;
    uint8_t pending_playoff_matches = 0;
    uint8_t table_active = 0;
    int16_t next_tv_selection_day = -1;
    int16_t next_tv_date_index = 0;
    // Set while this stage hands a result on to its linked stage, so that a link back to
    // it (or to itself) is not followed round again.
    bool forwarding = false;
    // Set while the end-of-day step runs, so that a linked stage's step never comes back.
    bool stepping = false;
};
