// A competition's points averaged over its last few seasons. Some leagues relegate (or
// send to the play-offs) the teams with the worst points per match over several seasons,
// besides or instead of the bottom of the table. The averages never touch the league
// table: they make a ranking of their own, and the fates they decide reach the rows
// through the league stage.
#pragma once

#include "competitions/stage_fate_action.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class ACTUAL_COMP;
class DATABASE;
class RESULT;
class STAGE;
class TEAM;

// One season of a team: its league points and matches.
class AP_YEAR : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int16_t points = 0;
    int8_t matches = 0;
};

class AP_TEAM
{
public:
    explicit AP_TEAM(int32_t seasons) : years(static_cast<size_t>(seasons)) {}

    // Points per match over every year kept; 0 without a match.
    void recompute_average();
    bool save(DATA_STREAM &stream) const;
    // The team, the average, the seasons counted and the years the table keeps.
    bool load(DATA_STREAM &stream, DATABASE &database);

    TEAM *team = nullptr;
    float average = 0.0f;
    uint16_t seasons_counted = 0;
    // Entry 0 is the current season, the last the oldest.
    std::vector<AP_YEAR> years;
};

class AVERAGE_POINTS
{
public:
    // The lists are counted in one byte.
    static constexpr int32_t max_entries = 255;

    AVERAGE_POINTS(uint8_t seasons, uint8_t first_stage, uint8_t last_stage);
    ~AVERAGE_POINTS();
    AVERAGE_POINTS(const AVERAGE_POINTS &) = delete;
    AVERAGE_POINTS &operator=(const AVERAGE_POINTS &) = delete;

    // The team's entry, a new one appended when it has none; none for no team, and none
    // with a warning when the list is full.
    AP_TEAM *find_or_add_team(TEAM *team);
    AP_TEAM *find_team(const TEAM *team) const;
    // Books one result of a counted stage with the points each side took.
    void process_result(const RESULT &result, uint8_t home_points, uint8_t away_points);
    // Teams still in the competition move their years one season older; the others go.
    void start_new_season(const ACTUAL_COMP &comp);
    // Once the last counted stage is over, the teams at the bottom of the ranking take the
    // fates of the actions; at most once a season.
    void apply_fates(ACTUAL_COMP &comp, const STAGE &stage);
    // A loaded season whose counted stages are all over has had its fates already.
    void restore_applied_mark(ACTUAL_COMP &comp);
    // The seasons before the game, oldest first, as (points, matches) pairs; -1 or the end
    // of the years stops them. Nothing for an id of no team.
    void set_team_history(int32_t team_id, std::initializer_list<int32_t> pairs);
    // Kind 7: the positions of the ranking, counted from 0 at the highest average.
    bool add_position_set_league_fate(uint8_t first, uint8_t last, int32_t comp_id, uint8_t value,
                                      uint8_t stage_index, uint8_t fate);
    // Kind 13: the running number among the teams affiliated to the competition, from 0
    // at the lowest average.
    bool add_lowest_teams_set_league_fate(uint8_t first, uint8_t last, int32_t comp_id, int32_t target_id,
                                          uint8_t value, uint8_t stage_index, uint8_t fate);
    // Highest first; equal averages by unique id, lowest first.
    void sort_by_average();
    void sort_by_season_points();

    bool save(DATA_STREAM &stream) const;
    // False when an entry or an action cannot be read, an action's kind is unknown or the
    // seasons are 0; what was read is freed then.
    bool load(DATA_STREAM &stream);

    uint8_t get_seasons() const { return seasons; }
    uint8_t get_first_stage() const { return first_stage; }
    uint8_t get_last_stage() const { return last_stage; }
    const ARRAY<AP_TEAM *, int16_t> &get_teams() const { return teams; }
    const ARRAY<LEAGUE_FATE_ACTION *, int16_t> &get_fate_actions() const { return fate_actions; }
    bool are_fates_applied() const { return fates_applied; }

private:
    bool in_range(int32_t stage_index) const { return stage_index >= first_stage && stage_index <= last_stage; }
    // Every stage of the range exists and is no longer running.
    bool is_range_over(ACTUAL_COMP &comp) const;
    bool add_fate_action(LEAGUE_FATE_ACTION *action);
    void give_position_fates(ACTUAL_COMP &comp, const LEAGUE_FATE_ACTION &action);
    void give_lowest_team_fate(ACTUAL_COMP &comp, const LEAGUE_FATE_ACTION &action);

    uint8_t seasons;
    uint8_t first_stage;
    uint8_t last_stage;
    DEL_ARRAY_EXTERN<AP_TEAM *, int16_t> teams;
    DEL_ARRAY<LEAGUE_FATE_ACTION *, int16_t> fate_actions;
    // Not kept in the stream: a load sets it again from the stages.
    bool fates_applied = false;
};
