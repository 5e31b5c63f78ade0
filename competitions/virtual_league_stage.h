// A competition's window on another competition's league stage: it keeps which stage it
// stands for, finds it when first asked, and answers the state, the name and the table
// from it. Its own table stays empty; the linked stage's own competition runs it.
#pragma once

#include "competitions/league_stage.h"

#include <cstdint>

class VIRTUAL_LEAGUE_STAGE : public LEAGUE_STAGE
{
public:
    // For loading.
    VIRTUAL_LEAGUE_STAGE();
    // Stands for the stage: its competition and index, and the stage itself.
    explicit VIRTUAL_LEAGUE_STAGE(STAGE *source);
    // The linked stage is another competition's.
    ~VIRTUAL_LEAGUE_STAGE() override = default;

    uint8_t get_state(bool flag) override;
    STAGE_NAME *get_stage_name() const override;
    void resolve_source_stage() override;
    STAGE *get_source_stage() override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_secondary_table() const override;
    bool is_virtual() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::proxy_league; }
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    // The linked stage's competition sets it up and runs it.
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}

    void sort_table(uint8_t kind, bool lower_part) override;
    uint8_t get_table_kind() const override;
    int8_t get_tie_rule_count() const override;
    uint8_t get_tie_rule(int32_t index) const override;
    int8_t get_team_count() const override;
    uint16_t get_match_rules() const override;
    LEAGUE_TEAM *get_row(int32_t index) const override;
    LEAGUE_SETTINGS *get_league_settings() const override;

    uint8_t get_linked_stage_index() const { return linked_stage_index; }
    // None shows the linked stage's name.
    void set_own_name(STAGE_NAME *name) { own_name = name; }

private:
    // None while the competition holds no league stage at the index. A proxy is never
    // taken, so that no chain of links can lead back round.
    LEAGUE_STAGE *linked() const;

    uint8_t linked_stage_index = 0;
    mutable LEAGUE_STAGE *linked_stage = nullptr;
    STAGE_NAME *own_name = nullptr;
};
