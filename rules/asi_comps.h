// The Asian champions league: a western and an eastern list of 36 clubs each, filled from
// their regions' leading nations and then nation by nation in turn; four of each go
// straight to the group stage, the other 32 play their region's two-legged qualifying cup
// from August to November. Its eight winners and the eight seeded clubs play four groups
// of four in March, each group at the ground of a host club drawn from it, and the group
// winners two-legged semi-finals and a final in April to June.
#pragma once

#include "competitions/actual_comp.h"

namespace asi_comp_ids {
constexpr int32_t champions_league = 127286;
} // namespace asi_comp_ids

class ASI_CHAMPIONS_LEAGUE : public ACTUAL_COMP
{
public:
    static constexpr int16_t region_teams = 36;
    // The teams of each region that go straight to the group stage.
    static constexpr int16_t direct_entries = 4;
    static constexpr int16_t qualifying_teams = 32;
    static constexpr int16_t group_teams = 16;
    static constexpr int16_t group_count = 4;
    static constexpr int16_t final_teams = 4;

    // August of the season year to June of the next.
    ASI_CHAMPIONS_LEAGUE();
    ~ASI_CHAMPIONS_LEAGUE() override;

    // The two regional lists, the eight direct entrants and the two qualifying cups;
    // without a club for either cup the season is not played.
    void create_first_stages(bool start) override;
    // The western and the eastern qualifying cup, the group stage and the final cup.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The second qualifying cup to finish builds the group stage and draws its hosts; the
    // group stage builds the final cup.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // The host list: a count byte and each host as a team reference.
    bool save_extra(DATA_STREAM &stream) const override;
    // Replaces the host list; more hosts than groups fail the read.
    bool load_extra(DATA_STREAM &stream) override;
    // A group-stage fixture is played at its group's host's stadium; any other at the
    // home side's ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    // Ten bands, from the winner to the qualifying cups' first-round losers.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The group stage of the eight direct entrants and the two cups' winners, two of each
    // to a group in turn, and a host drawn from each group; its direct entrants leave the
    // qualified-team list. Not played without a club for it.
    void add_group_stage(const ARRAY<TEAM *, int16_t> &western_winners,
                         const ARRAY<TEAM *, int16_t> &eastern_winners);
    const ARRAY<TEAM *, int16_t> &get_host_teams() const { return host_teams; }

private:

    // One per group, in group order; the teams belong to the world.
    ARRAY<TEAM *, int16_t> host_teams;
};

namespace asian_regions {

// The nations whose clubs may enter, and the western ones among them.
bool is_eligible(int32_t nation_id);
bool is_western(int32_t nation_id);

} // namespace asian_regions
