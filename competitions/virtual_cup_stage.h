// A competition's window on another competition's cup stage: it keeps which stage it
// stands for, finds it when first asked, and answers the state, the name, the rounds and
// the ties from it. Its own slots and ties stay empty; the linked stage's own competition
// runs it.
#pragma once

#include "competitions/cup_stage.h"

#include <cstdint>

class VIRTUAL_CUP_STAGE : public CUP_STAGE
{
public:
    // For loading.
    VIRTUAL_CUP_STAGE();
    // Stands for the stage: its competition and index, and the stage itself.
    explicit VIRTUAL_CUP_STAGE(STAGE *source);
    // The linked stage is another competition's.
    ~VIRTUAL_CUP_STAGE() override = default;

    uint8_t get_state(bool flag) override;
    STAGE_NAME *get_stage_name() const override;
    void resolve_source_stage() override;
    STAGE *get_source_stage() override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_virtual() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::proxy_cup; }
    // The linked stage's index, the stage part and the own name.
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    // The linked stage's competition sets it up and runs it.
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}

    int32_t get_round_count(bool in_play) const override;
    CUP_ROUND *get_round(int32_t index) const override;
    CUP_TIE *get_tie(int32_t round, int32_t tie) override;
    int32_t collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list) override;

    uint8_t get_linked_stage_index() const { return linked_stage_index; }
    // None shows the linked stage's name.
    void set_own_name(STAGE_NAME *name) { own_name = name; }

private:
    // None while the competition holds no cup stage at the index. A proxy is never taken,
    // so that no chain of links can lead back round.
    CUP_STAGE *linked() const;

    uint8_t linked_stage_index = 0;
    mutable CUP_STAGE *linked_stage = nullptr;
    STAGE_NAME *own_name = nullptr;
};
