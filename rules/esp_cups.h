// Spain's cups: the national cup of 81, whose third-level entrants are chosen when the
// season before ends, and the two-legged super cup of the cup winner and the champion.
#pragma once

#include "competitions/actual_comp.h"
#include "rules/ita_cups.h"

#include <cstdint>

namespace esp_ids {
constexpr int32_t cup = 1301422;
constexpr int32_t super_cup = 1301423;
} // namespace esp_ids

class ESP_CUP : public ACTUAL_COMP
{
public:
    static constexpr int32_t cup_teams = 81;
    static constexpr int32_t amateur_entrants = 17;
    // The held third-level entrants: those marked 0 play the first round, those marked 1
    // join in the second.
    static constexpr int32_t first_round_held = 17;
    static constexpr int32_t second_round_held = 5;

    ESP_CUP();
    // A new game chooses the held entrants from last season's places first; a held list
    // still short is completed the same way.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    // Holds the team for next season's cup, mark 1 for the second round and 0 for the
    // first. Nothing without the cup, for a team already held or when its places are full.
    static void add_held_entrant(TEAM *team, uint8_t mark);

    ARRAY<TEAM *, int16_t> &get_held(uint8_t mark) { return *lists.get(mark == 0 ? 0 : 1); }

private:
    void hold(TEAM *team, uint8_t mark);
    void complete_held_entrants();
    void add_amateur_entrants(ARRAY<TEAM *, int16_t> &entrants);

    HELD_TEAM_LISTS lists{2};
};

class ESP_SUPER_CUP : public ACTUAL_COMP
{
public:
    ESP_SUPER_CUP();
    // The cup winner and the champion; the cup's runner-up when the champion won both.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
