// The United States' three divisions. Major League Soccer plays ten clubs in two
// conferences over one fixture list, an eight-club play-off cup, and at the end gives every
// club its picks for next season's two drafts; the A-League and the third division each
// play four fixed regional groups over one fixture list and a play-off cup.
#pragma once

#include "competitions/actual_comp.h"

#include <vector>

namespace usa_ids {
constexpr int32_t nation = 390;
constexpr int32_t mls = 40;
constexpr int32_t a_league = 42;
constexpr int32_t third_division = 43;
constexpr int32_t open_cup = 1301415;
constexpr int32_t all_stars = 109134;
constexpr int32_t combine = 145437;
// The body that holds the league's player contracts and fields the combine's sides.
constexpr int32_t league_body_club = 10000000;
constexpr int32_t all_star_teams[2] = {109132, 109133};
// The ground of the 2003 final.
constexpr int32_t final_ground_2003 = 978162;
constexpr int32_t first_round = 6;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t final_group = 73;
} // namespace usa_ids

// The conference (0 or 1) of the club a side plays for; 255 for any other.
uint8_t usa_conference_of(const TEAM_BASE *team);

// One place of the draft order: the worse a club finished, the earlier it picks.
struct MLS_TEAM_RANKING
{
    TEAM *team = nullptr;
    int16_t points = 0;
    uint8_t placing = 0;
};

class USA_MLS : public ACTUAL_COMP
{
public:
    USA_MLS();
    // At a new game's first season the picks come from last season's places; then the
    // conferences' group stage.
    void create_first_stages(bool start) override;
    // The regular season (0) and the play-offs (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The play-offs after the regular season, the draft order after the play-offs.
    void on_stage_finished(STAGE *stage) override;
    // The 2003 final at its chosen ground; every other year at the national ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    bool is_held_this_season() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_draw_section(TEAM *team) override;

    // The order sorted, worst placed first (fewer points first among equals, then the
    // lower team id, so that every run gives the same order); each club then gets six
    // Superdraft picks and one Waiver Draft pick, all numbered by its place.
    void allocate_draft_picks(std::vector<MLS_TEAM_RANKING> &rankings);
};

// The A-League and the third division: four regional groups of fixed clubs, laid out as
// one fixture list, and a play-off cup of the groups' best.
class USA_REGIONAL_LEAGUE : public ACTUAL_COMP
{
public:
    USA_REGIONAL_LEAGUE(int32_t unique_id, int8_t league_level);
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The play-off cup once the groups are done.
    void on_stage_finished(STAGE *stage) override;
    bool is_held_this_season() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_draw_section(TEAM *team) override;

    bool is_a_league() const { return get_unique_id() == usa_ids::a_league; }
    // The play-off cup's entrants by the groups' qualifiers, q0 first: a qualifier
    // missing from a short list is passed over.
    const std::vector<int32_t> &get_playoff_order() const;
};

class USA_A_LEAGUE : public USA_REGIONAL_LEAGUE
{
public:
    USA_A_LEAGUE() : USA_REGIONAL_LEAGUE(usa_ids::a_league, 1) {}
};

class USA_D3_LEAGUE : public USA_REGIONAL_LEAGUE
{
public:
    USA_D3_LEAGUE() : USA_REGIONAL_LEAGUE(usa_ids::third_division, 2) {}
};

// The entrants in the order given by qualifier positions; positions beyond the list are
// passed over.
void order_by_positions(const ARRAY<TEAM *, int16_t> &qualifiers, const std::vector<int32_t> &positions,
                        ARRAY<TEAM *, int16_t> &ordered);
