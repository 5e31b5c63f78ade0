// A competition's window on another competition's group stage: it keeps which stage it
// stands for, finds it when first asked, and answers the state, the name and the groups
// from it. Its own groups stay empty; the linked stage's own competition runs it.
#pragma once

#include "competitions/group_stage.h"

#include <cstdint>

class VIRTUAL_GROUP_STAGE : public GROUP_STAGE
{
public:
    // For loading.
    VIRTUAL_GROUP_STAGE() = default;
    // Stands for the stage: its competition and index, and the stage itself.
    explicit VIRTUAL_GROUP_STAGE(STAGE *source);
    // The linked stage is another competition's.
    ~VIRTUAL_GROUP_STAGE() override = default;

    uint8_t get_state(bool flag) override;
    STAGE_NAME *get_stage_name() const override;
    void resolve_source_stage() override;
    STAGE *get_source_stage() override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_virtual() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::proxy_group; }
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    // The linked stage's competition sets it up and runs it.
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}

    int32_t get_group_count() const override;
    LEAGUE_STAGE *get_group(int32_t index) const override;

    uint8_t get_linked_stage_index() const { return linked_stage_index; }
    // None shows the linked stage's name.
    void set_own_name(STAGE_NAME *name) { own_name = name; }

private:
    // None while the competition holds no group stage at the index; never a proxy.
    GROUP_STAGE *linked() const;

    uint8_t linked_stage_index = 0;
    mutable GROUP_STAGE *linked_stage = nullptr;
    STAGE_NAME *own_name = nullptr;
};
