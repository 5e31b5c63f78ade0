// The African club competitions: the champions league (a qualifying cup, two groups of
// four, semi-finals and final), the cup winners' cup and the CAF cup, whose clubs the
// African seeding enters every January with the round each starts in, and the super cup
// of the first two's holders in May.
#pragma once

#include "competitions/actual_comp.h"
#include "rules/association_recipes.h"

namespace afr_comp_ids {
constexpr int32_t champions_league = 127299;
constexpr int32_t cup_winners_cup = 131272;
constexpr int32_t caf_cup = 131244;
constexpr int32_t super_cup = 131273;
} // namespace afr_comp_ids

// A cup whose season waits for the seeding (start day -2): the seeding's key-1 clubs
// start in its first round, its key-0 clubs in the round that lets them in.
class AFR_SEEDED_CUP : public ACTUAL_COMP
{
public:
    // The seeding's value that keeps the cup waiting.
    static constexpr int16_t awaits_seeding = -2;

    // Stage 0 of the entered clubs, key 1 first; afterwards the cup waits for the next
    // seeding again. Without a club, or once its first round's first legs have passed, the
    // season is not played and completes without a winner.
    void create_first_stages(bool start) override;
    void add_round_dates() override;

protected:
    // From the first month of the year to December.
    AFR_SEEDED_CUP(int32_t unique_id, uint8_t first_month, int8_t stages);
    // The cup's round-date template, its first round's first legs first.
    virtual const association_recipes::ROUND_DATE *get_round_dates(int32_t &count) const = 0;
    // Today is past the first legs of the cup's first round in its season.
    bool first_round_passed() const;
};

class AFR_CHAMPIONS_LEAGUE : public AFR_SEEDED_CUP
{
public:
    static constexpr int16_t entry_count = 41;
    static constexpr int16_t group_teams = 8;
    static constexpr int16_t knockout_teams = 4;

    AFR_CHAMPIONS_LEAGUE();
    void create_first_stages(bool start) override;
    // The qualifying cup of three rounds, the two groups, the semi-finals and final.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The qualifying cup's eight winners make the groups, the groups' first two the
    // semi-finals.
    void on_stage_finished(STAGE *stage) override;
    // Eight bands, from the winner to the preliminary round's losers.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

protected:
    const association_recipes::ROUND_DATE *get_round_dates(int32_t &count) const override;

private:
    void add_group_stage(STAGE *qualifying);
    void add_knockout_stage(STAGE *groups);
};

class AFR_CUP_WINNERS_CUP : public AFR_SEEDED_CUP
{
public:
    static constexpr int16_t entry_count = 37;

    // March to December.
    AFR_CUP_WINNERS_CUP();
    // Six rounds from a preliminary round of ten to the final, all over two legs.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    const association_recipes::ROUND_DATE *get_round_dates(int32_t &count) const override;
};

class AFR_CAF_CUP : public AFR_SEEDED_CUP
{
public:
    static constexpr int16_t entry_count = 31;

    // March to December.
    AFR_CAF_CUP();
    // Five rounds from the thirty of the first to the final, all over two legs.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    const association_recipes::ROUND_DATE *get_round_dates(int32_t &count) const override;
};

// Played in May, as soon as its season is set up.
class AFR_SUPER_CUP : public ACTUAL_COMP
{
public:
    AFR_SUPER_CUP();
    // The champions league's holder against the cup winners' cup's, or its runner-up when
    // one club holds both; without two clubs the season is not played.
    void create_first_stages(bool start) override;
    // One match on the Saturday nearest 13 May.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
