// Mexico's two levels, each playing two short championships from July to June: a single
// round robin of twenty whose table is also shown as four groups of five, and a two-legged
// knock-out of the groups' best two. Relegation goes by the points averaged over three
// seasons. The second level also plays a promotion final between its halves' leaders and
// a relegation play-off against a club of the level below, which runs no season.
#pragma once

#include "rules/split_season.h"

#include <cstdint>

class CUP_STAGE;
class LEAGUE_STAGE;

namespace mex_ids {
constexpr int32_t nation = 379;
constexpr int32_t first_division = 135973;
constexpr int32_t second_level = 135974;
// The level below the second, which the association does not run.
constexpr int32_t third_level = 135975;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t first_half = 97;
constexpr int32_t second_half = 98;
constexpr int32_t relegation_playoff = 111;
constexpr int32_t promotion_final = 117;
} // namespace mex_ids

// A split season whose halves are single leagues, each league's leader that half's
// champion, recorded once when the league ends.
class HALF_LEAGUES_COMP : public SPLIT_SEASON_COMP
{
public:
    using SPLIT_SEASON_COMP::SPLIT_SEASON_COMP;
    using SPLIT_SEASON_COMP::load;

    // While a half's league is being recorded, its table's first three.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;
    // A loaded season's finished halves have had their champions.
    bool load(const FOLDER &folder) override;

protected:
    // The half's league (stage 0 or 1) goes into the history once a season.
    void record_league_champion(int8_t league_index);
    void forget_recorded_halves() { recorded_halves = 0; }

private:
    int8_t recording_league = -1;
    // Bit i: league stage i's champion is recorded.
    uint8_t recorded_halves = 0;
};

// What both levels play: the halves' leagues (0, 1), their tables by groups (2, 3) and
// their play-offs (4, 5); the second level adds its relegation play-off (6) and its
// promotion final (7).
class MEX_LEAGUE : public HALF_LEAGUES_COMP
{
public:
    MEX_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level);

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // Each team's place in the ranking by average, not in the season's statistics.
    void record_final_positions() override;

protected:
    virtual bool is_second_level() const = 0;
    // Once the second half's play-off is over.
    virtual void add_closing_stages() {}

private:
    void add_playoff(int8_t league_index, int8_t playoff_index);
};

class MEX_FIRST : public MEX_LEAGUE
{
public:
    MEX_FIRST();

protected:
    bool is_second_level() const override { return false; }
};

class MEX_FIRST_A : public MEX_LEAGUE
{
public:
    MEX_FIRST_A();

protected:
    bool is_second_level() const override { return true; }
    void add_closing_stages() override;
};

namespace average_relegation {

// The table of points averaged over three seasons, counting both halves' leagues (stages 0
// and 1): made once, at a new game; none when it cannot be made.
AVERAGE_POINTS *create(ACTUAL_COMP &comp);

// The seasons before the game, as (club's first team, points and matches two seasons
// back, points and matches last season).
struct SEED
{
    int32_t team_id;
    int16_t points_two_back;
    int16_t matches_two_back;
    int16_t points_last;
    int16_t matches_last;
};
void seed(AVERAGE_POINTS &table, const SEED *seeds, int32_t count);

// Each team of the competition takes the competition as its last and its place in the
// ranking by average (1 the highest, equal averages by unique id) as its last position;
// a team the ranking does not hold keeps the place the statistics give.
void record_positions(ACTUAL_COMP &comp);

} // namespace average_relegation

// The play-off of a half from its league's qualifiers (in table order), paired by the
// points each took, best against worst. A half with fewer than eight qualifiers plays the
// rounds its clubs fill. None without two.
CUP_STAGE *make_mex_playoff(int8_t index, LEAGUE_STAGE &league);
