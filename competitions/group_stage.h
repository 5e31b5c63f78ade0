// The group stage: its teams are drawn into groups and every group plays as a league of
// its own. Across the groups it adds extra fate places for the best of a zone, the carry
// of the top teams' records into another league stage, and the best teams at given places.
#pragma once

#include "competitions/stage.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class LEAGUE_SETTINGS;
class LEAGUE_STAGE;
class LEAGUE_TEAM;
class NEXT_STAGE_INFO;
class TEAM_BASE;
class TEAM_DIVISION_CHANGE;

// How the groups are drawn (and, for three of them, played).
namespace draw_kinds {
constexpr uint8_t list_order = 0;
constexpr uint8_t seeded_halves = 1;
constexpr uint8_t pairs = 2;
constexpr uint8_t pots = 3;
constexpr uint8_t three_group_rota = 4;
constexpr uint8_t split_groups = 5;
constexpr uint8_t every_group = 6;
constexpr uint8_t location = 7;
constexpr uint8_t preassigned = 8;
constexpr uint8_t fixed_groups = 9;
constexpr uint8_t reputation_pots = 10;
constexpr uint8_t joint_schedule = 11;
} // namespace draw_kinds

// Draws that keep their groups tell the human managers' teams whom they have drawn.
bool draw_kind_sends_news(uint8_t draw_kind);

// The stage-name id a group gets under the naming kind; -1 keeps the group's own name.
int32_t get_group_stage_name_id(uint8_t naming_kind, int32_t group);

// A fixture of the three-group rota: a team of each of two groups, by group and by place
// in the group's sorted list.
struct ROTA_FIXTURE
{
    int8_t home_group = 0;
    int8_t home_position = 0;
    int8_t away_group = 0;
    int8_t away_position = 0;
};

// One of the stage's teams before the draw; the team is cleared once it is drawn.
class GROUP_TEAM : public DATA_STREAM_CLIENT
{
public:
    // Team reference, pot, pair or group byte.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    TEAM *team = nullptr;
    uint8_t pot = 0;
    // A pair number for the pairs draw, a group for the preassigned draw.
    uint8_t pair_or_group = 0;
};

// The top teams of each group whose records against each other are carried into a league.
class GROUP_SUB_LEAGUE : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    uint8_t target_stage = 0;
    uint8_t position = 0;
    uint8_t team_count = 0;
};

namespace extra_place_zones {
constexpr uint8_t promotion = 0;
constexpr uint8_t upper_playoff = 1;
constexpr uint8_t middle = 255;
} // namespace extra_place_zones

// Places given to the best rows of a zone compared across the groups.
class EXTRA_FATE_PLACES : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    uint8_t places = 0;
    uint8_t zone = 0;
    // 0 promotion or qualification places (fate 5), 1 upper play-off places (fate 2).
    uint8_t fate_kind = 0;
    // Only groups of this many teams take part; 0 all.
    uint8_t group_size = 0;
    // 255 the whole zone.
    uint8_t rows_per_group = 255;
};

class GROUP_SETTINGS : public STAGE_SETTINGS
{
public:
    GROUP_SETTINGS() = default;
    ~GROUP_SETTINGS() override;

    bool is_group() const override { return true; }
    void get_start_date(QV_SHORT_DATE &out) const override;
    void get_end_date(QV_SHORT_DATE &out) const override;
    uint8_t get_promotion_places() const override;
    uint8_t get_relegation_places() const override;
    // One entry for the whole stage when a group has more than 10 match dates or the
    // groups differ in their count; otherwise one entry per match day.
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool flag) override;
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;

    // Takes the settings, deleting any the group had.
    void set_group_settings(int32_t group, LEAGUE_SETTINGS *settings);
    void set_sub_league(uint8_t target_stage, uint8_t position, uint8_t team_count);
    void set_extra_fate_places(uint8_t places, uint8_t zone, uint8_t fate_kind, uint8_t group_size,
                               uint8_t rows_per_group);

    // None, with a warning, outside the list.
    LEAGUE_SETTINGS *get_group_settings(int32_t group) const;
    int8_t get_group_settings_count() const { return group_settings.get_count(); }
    // The groups own their settings once they are set up.
    void release_group_settings() { group_settings.clear(false, true); }
    const GROUP_SUB_LEAGUE *get_sub_league() const { return sub_league; }
    const EXTRA_FATE_PLACES *get_extra_places() const { return extra_places; }

    uint8_t group_count = 0;
    uint8_t naming_kind = 0;
    uint8_t draw_kind = draw_kinds::list_order;
    // Non-zero: the competition keeps every result, for the sub-league.
    uint8_t keep_results = 0;

private:
    ARRAY<LEAGUE_SETTINGS *, int8_t> group_settings;
    GROUP_SUB_LEAGUE *sub_league = nullptr;
    EXTRA_FATE_PLACES *extra_places = nullptr;
};

class GROUP_STAGE : public STAGE
{
public:
    // For loading: no teams, no settings.
    GROUP_STAGE();
    // One entry per team, with its pot when pots are given.
    GROUP_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *pots);
    ~GROUP_STAGE() override;

    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override;
    uint8_t get_state(bool flag) override;
    STAGE_NAME *get_stage_name() const override;
    int16_t get_teams(ARRAY<TEAM *, int16_t> &list) override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_secondary_table() const override;
    // The earliest start and latest end among the groups that have one.
    void get_start_date(QV_SHORT_DATE &out) const override;
    void get_end_date(QV_SHORT_DATE &out) const override;
    bool is_group() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::group; }
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    // Draws the groups and sets them up.
    void setup() override;
    void start() override;
    void daily_step() override;
    void end_of_day_step() override;
    void set_table_changed(uint8_t flag) override;

    // The group operations, which a proxy answers from the stage it stands for.
    virtual int32_t get_group_count() const;
    // None, with a warning, outside the groups.
    virtual LEAGUE_STAGE *get_group(int32_t index) const;

    int16_t get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list, uint8_t n);
    // Rows placed from lowest to highest (255 no bound) in any group, best by points,
    // goal difference and goals; the first count teams are appended.
    void get_best_placed_teams(uint8_t lowest, uint8_t highest, int32_t count, ARRAY<TEAM *, int16_t> &list) const;
    // The teams placed first to last (0 the group winners) ranked across the groups, at most n
    // of them appended; answers how many were appended. Runners-up leagues and best-third
    // places read it.
    int16_t collect_teams_by_position(uint8_t first, uint8_t last, int32_t n, ARRAY<TEAM *, int16_t> &list) const;
    LEAGUE_TEAM *find_team_row(const TEAM_BASE *team) const;
    LEAGUE_STAGE *find_team_group(const TEAM_BASE *team) const;
    bool set_team_fate(const TEAM_BASE *team, uint8_t fate);
    void set_row_flags(const TEAM_BASE *team, uint16_t bits, bool on);
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list);
    void apply_contract_clause_events();
    int32_t count_running_groups();
    void credit_win(const TEAM_BASE *team, uint8_t round);
    void set_team_pot(int32_t entry, uint8_t pot);
    void set_team_pair(int32_t entry, uint8_t pair);
    // The best rows of the zone across the groups take the extra places.
    void rank_extra_fate_places();

    // The draw: one team list per group, in group order.
    using GROUP_LISTS = DEL_ARRAY<ARRAY<TEAM *, int16_t> *, int16_t>;
    void draw_groups(GROUP_LISTS &lists);
    void draw_by_pots(GROUP_LISTS &lists);
    void draw_seeded_halves(GROUP_LISTS &lists, int32_t attempt);
    void draw_pairs(GROUP_LISTS &lists, int32_t attempt);
    void draw_by_location(GROUP_LISTS &lists);
    void draw_preassigned(GROUP_LISTS &lists);
    void draw_fixed_groups(GROUP_LISTS &lists);
    void place_remaining_teams(GROUP_LISTS &lists);
    void set_up_three_group_rota(GROUP_LISTS &lists);
    void set_up_split_groups(GROUP_LISTS &lists);
    void set_up_joint_schedule(GROUP_LISTS &lists);
    // Fixture f of rota date k (0 to 21); false past the date's four or six fixtures.
    static bool get_rota_fixture(int32_t rota_date, int32_t fixture, ROTA_FIXTURE &out);

    GROUP_SETTINGS *get_group_settings() const { return settings; }
    // Takes the settings (a rule group's, or a test's).
    void set_group_settings(GROUP_SETTINGS *value);
    int16_t get_team_count() const { return team_count; }
    const GROUP_TEAM *get_team_entry(int32_t index) const;

private:
    // The group whose rounds hold the round when every team plays in every group.
    int32_t find_round_group(uint8_t round) const;
    void carry_sub_league();
    int32_t group_team_count(int32_t group) const;
    void clear_team_entries();
    // A group's league stage, set up on its settings (or empty when it has none).
    LEAGUE_STAGE *add_group(int32_t group, const ARRAY<TEAM *, int16_t> &teams, LEAGUE_SETTINGS *group_settings);
    // The groups play on copies: the rule group's settings go.
    void delete_rule_group_settings();
    void send_draw_news(LEAGUE_STAGE &group);

    GROUP_SETTINGS *settings = nullptr;
    ARRAY<GROUP_TEAM *, int16_t> entries;
    int16_t team_count = 0;
    DEL_ARRAY<LEAGUE_STAGE *, int8_t> groups;
};
