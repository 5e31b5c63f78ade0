// Italy's two cups: the national cup and the cup of the third and fourth levels. Each
// opens with regional groups and goes on with two-legged knock-out rounds that teams held
// back from the groups join.
#pragma once

#include "competitions/actual_comp.h"
#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;

// A cup's own team lists, kept with the competition: saved in order, each as a 16-bit
// count and that many team references.
class HELD_TEAM_LISTS
{
public:
    static constexpr int32_t max_lists = 4;

    // At most max_lists.
    explicit HELD_TEAM_LISTS(int32_t count);

    // None outside the lists.
    ARRAY<TEAM *, int16_t> *get(int32_t index);
    void clear();
    // False at the first count or reference that cannot be written.
    bool save(DATA_STREAM &stream) const;
    // The lists are emptied first; false at the first count or reference that cannot be
    // read, the lists then holding what was read.
    bool load(DATA_STREAM &stream);

private:
    ARRAY<TEAM *, int16_t> lists[max_lists];
    int32_t count;
};

// The national cup: eight groups of four, then a first round of the group winners and the
// first-round entrants, joined in the second round by last season's top eight.
class ITA_CUP : public ACTUAL_COMP
{
public:
    ITA_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 the groups, stage 1 the knock-out; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The first season's groups of the named clubs; 0 for every other team.
    uint8_t get_draw_section(TEAM *team) override;

    // The knock-out's order: each group winner against a first-round entrant, then the top
    // eight; an entry a shorter list does not have is left out.
    static void order_knock_out_entrants(const ARRAY<TEAM *, int16_t> &winners,
                                         const ARRAY<TEAM *, int16_t> &first_round,
                                         const ARRAY<TEAM *, int16_t> &top_eight, ARRAY<TEAM *, int16_t> &entrants);

    ARRAY<TEAM *, int16_t> &get_group_entrants() { return *lists.get(group_list); }
    ARRAY<TEAM *, int16_t> &get_top_eight() { return *lists.get(top_list); }
    ARRAY<TEAM *, int16_t> &get_first_round_entrants() { return *lists.get(first_round_list); }

private:
    static constexpr int32_t group_list = 0;
    static constexpr int32_t top_list = 1;
    static constexpr int32_t first_round_list = 2;

    void add_third_level_finalists(ARRAY<TEAM *, int16_t> &group);

    HELD_TEAM_LISTS lists{3};
};

// The cup of the third and fourth levels: sixteen groups of five, then a knock-out of the
// group winners, the six best runners-up and ten teams held back.
class ITA_C_CUP : public ACTUAL_COMP
{
public:
    // The teams held back from the groups.
    static constexpr int32_t exempt_teams = 10;

    ITA_C_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    ARRAY<TEAM *, int16_t> &get_group_entrants() { return *lists.get(group_list); }
    ARRAY<TEAM *, int16_t> &get_exempt() { return *lists.get(exempt_list); }

private:
    static constexpr int32_t group_list = 0;
    static constexpr int32_t exempt_list = 1;

    void choose_exempt_teams();

    HELD_TEAM_LISTS lists{2};
};
