// The European club competitions: the Champions League, the UEFA Cup, the Intertoto Cup
// and the Super Cup of the two title holders.
#pragma once

#include "competitions/actual_comp.h"

class CUP_STAGE;

namespace european_comp_ids {
constexpr int32_t super_cup = 1301397;
} // namespace european_comp_ids

// A European cup whose season waits for the seeding's allocation (start day -2); a team
// that drops out of it plays in no European competition any more.
class EUR_SEEDED_CUP : public ACTUAL_COMP
{
public:
    uint8_t on_team_out(TEAM *team) override;

protected:
    // July of the season year to May of the next.
    EUR_SEEDED_CUP(int32_t unique_id, uint8_t option_flags, int8_t fixture_rules, int8_t planned_stages);
};

class EUR_CHAMPIONS_LEAGUE : public EUR_SEEDED_CUP
{
public:
    static constexpr int16_t qualifying_entries = 55;
    // The group stage's places the seeding fills directly.
    static constexpr int16_t direct_entries = 16;

    EUR_CHAMPIONS_LEAGUE();
    // The qualifying cup of three rounds, its entries waiting for their teams; without 55
    // qualifiers and 16 direct entrants the season is not played and completes at once.
    void create_first_stages(bool start) override;
    // Index 0 the qualifying cup; index 1 the (first) group stage; in 2002 index 2 the
    // second group stage; the knockout cup at index 3 in 2002, 2 later.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Each stage builds the next; the knockout cup's winner keeps a place for next season.
    void on_stage_finished(STAGE *stage) override;
    // The first qualifying round fills the entries from the seeded teams.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

private:
    bool two_group_stages() const { return get_season_year() == 2002; }
    void record_qualified_kinds(const ARRAY<TEAM *, int16_t> &teams);
    // The clubs named for places held at the stage since the first round's entrants were
    // set, put in before their round is drawn.
    void enter_late_clubs(CUP_STAGE &cup, uint8_t stage);
    void add_knockout_stage(STAGE *groups);
    // Eight groups of four, or in 2002's second group stage four; none outside 2002 for
    // the second.
    STAGE_SETTINGS *create_group_settings(bool second, int16_t &team_count);
    STAGE_SETTINGS *create_knockout_settings(int16_t &team_count);
};

class EUR_UEFA_CUP : public EUR_SEEDED_CUP
{
public:
    // The entries its stage needs: the seeded teams, the holder and the places kept for
    // the Champions League's and the Intertoto Cup's teams.
    static constexpr int16_t entry_count = 145;

    EUR_UEFA_CUP();
    // The seeded teams, the holder when it plays nowhere else, and 27 places for the teams
    // that come from the other two cups; without exactly 145 entries the season is not
    // played and completes at once.
    void create_first_stages(bool start) override;
    // The qualifying round, four rounds, the quarter-finals, the semi-finals and the final.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The winner keeps a place for next season unless it has one as good already.
    void on_stage_finished(STAGE *stage) override;
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
    void add_round_dates() override;
};

class EUR_INTERTOTO_CUP : public EUR_SEEDED_CUP
{
public:
    static constexpr int16_t entry_count = 60;
    // The first round's teams; the later rounds' take the other entries.
    static constexpr int16_t first_round_entries = 40;

    // June of the season year to August of the next.
    EUR_INTERTOTO_CUP();
    // The first round's teams, with the places still held for nations playing on,
    // padded to 60 entries; without 40 first-round teams and 60 in all the season is not
    // played and completes at once.
    void create_first_stages(bool start) override;
    // Five rounds from June to August; the final round's three winners go on into the
    // UEFA Cup.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The second round takes the later entrants into the entries from 40 on.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
};

// Played in September of the season year, as soon as the season is set up.
class EUR_SUPER_CUP : public ACTUAL_COMP
{
public:
    EUR_SUPER_CUP();
    // The UEFA Cup's holder against the Champions League's; without both the season is
    // not played and completes at once.
    void create_first_stages(bool start) override;
    // The final alone, on the first Friday of September.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
