// Everything a cup stage runs on: its rounds, the fate actions of the rounds' winners and
// losers, the links through which teams settled in other stages enter given slots, the
// fixed pairings between rounds and the place codes of teams that belong to another
// competition. A rule group builds one each season and the cup stage owns it from then on.
#pragma once

#include "competitions/stage.h"
#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class CUP_FATE_ACTION;
class CUP_ROUND;
class NEXT_STAGE_INFO;

// A team settled in another stage goes into a slot of the cup.
class CUP_TEAM_LEAGUE_LINK : public DATA_STREAM_CLIENT
{
public:
    CUP_TEAM_LEAGUE_LINK() = default;
    CUP_TEAM_LEAGUE_LINK(int16_t slot, int32_t source, uint8_t key) : slot(slot), source(source), key(key) {}

    // Slot, source, key.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The stage entry the team goes into.
    int16_t slot = 0;
    // The stage-name id of the stage the team comes from.
    int32_t source = 0;
    // The fate or position key the source stage passes.
    uint8_t key = 0;
};

// A tie of a round whose two sides are the winners of two given ties of the round before.
class CUP_TIE_MAPPING : public DATA_STREAM_CLIENT
{
public:
    CUP_TIE_MAPPING() = default;
    CUP_TIE_MAPPING(uint8_t round, int16_t tie, int16_t source_0, int16_t source_1)
        : destination_round(round), destination_tie(tie), source_ties{source_0, source_1}
    {
    }

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    uint8_t destination_round = 0;
    int16_t destination_tie = 0;
    // The ties feeding side 0 and side 1.
    int16_t source_ties[2] = {0, 0};
};

// The place codes of a round's side for teams whose competition statistics belong to
// another competition.
struct CUP_FATE_OVERRIDE
{
    uint8_t round_index = 0;
    // 0 the winners, 1 the losers, 2 the start of the stage.
    uint8_t side = 0;
    uint8_t current = 255;
    uint8_t worst = 255;
    uint8_t best = 255;
};

class CUP_SETTINGS : public STAGE_SETTINGS
{
public:
    CUP_SETTINGS();
    ~CUP_SETTINGS() override;

    bool is_cup() const override { return true; }
    // The first (last) round's match date; no date without rounds.
    void get_start_date(QV_SHORT_DATE &out) const override;
    void get_end_date(QV_SHORT_DATE &out) const override;
    // The ties of every round side whose place is final and is the place a set-league-fate
    // action promotes (relegates).
    uint8_t get_promotion_places() const override;
    uint8_t get_relegation_places() const override;
    // One entry per round, and one more for a second leg; the parent name and the flag are
    // not used.
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool flag) override;
    bool save(DATA_STREAM &stream) const override;
    // Gated on the competition file's version. A load that fails leaves the lists as they
    // were before it.
    bool load(DATA_STREAM &stream) override;

    // Place codes from base a and winner code b over n rounds: round i's losers all a + n -
    // i; its winners b now and at best, and at worst the next round's losers' code (b in
    // the last round).
    void set_round_fate_codes(int32_t base, int32_t winner_code);

    // Each adds an action to the first round with that stage-name id and answers that
    // round's index; with no such round nothing is added and the round count is answered.
    // A competition id of -1 gives no target.
    int32_t add_round_qualification(int32_t stage_name_id, uint8_t side, const NEXT_STAGE_INFO &next_stage);
    int32_t add_round_set_league_fate(int32_t stage_name_id, uint8_t side, int32_t comp_id,
                                      uint8_t through_children, uint8_t stage_index, uint8_t new_fate);
    int32_t add_round_add_cup_team(int32_t stage_name_id, uint8_t side, int32_t comp_id, uint8_t stage_index);
    int32_t add_round_set_continental_cup(int32_t stage_name_id, uint8_t side, int32_t comp_id);
    int32_t add_round_comp_qualification(int32_t stage_name_id, uint8_t side, int32_t comp_id, uint8_t key);

    // Each list refuses what its count cannot hold, with a warning; a refused round, action
    // or override is deleted.
    bool add_round(CUP_ROUND *round);
    bool add_fate_action(CUP_FATE_ACTION *action);
    bool add_team_link(const CUP_TEAM_LEAGUE_LINK &link);
    bool add_tie_mapping(const CUP_TIE_MAPPING &mapping);
    bool add_fate_override(CUP_FATE_OVERRIDE *override_record);

    const DEL_ARRAY<CUP_ROUND *, int8_t> &get_rounds() const { return rounds; }
    CUP_ROUND *get_round(int32_t index) const;
    const DEL_ARRAY<CUP_FATE_ACTION *, int8_t> &get_fate_actions() const { return fate_actions; }
    const ARRAY<CUP_TEAM_LEAGUE_LINK, int16_t> &get_team_links() const { return team_links; }
    ARRAY<CUP_TIE_MAPPING, int16_t> &get_tie_mappings() { return tie_mappings; }
    const ARRAY<CUP_TIE_MAPPING, int16_t> &get_tie_mappings() const { return tie_mappings; }
    const DEL_ARRAY<CUP_FATE_OVERRIDE *, int8_t> &get_fate_overrides() const { return fate_overrides; }

    int16_t team_count = 0;
    // Another stage of the competition that also receives every result; 255 none.
    uint8_t linked_stage_index = 255;

private:
    // -1 when no round has the id.
    int32_t find_round_by_stage_name_id(int32_t stage_name_id) const;
    int32_t add_round_action(int32_t stage_name_id, uint8_t side, CUP_FATE_ACTION *action);
    uint8_t count_fate_places(uint8_t fate) const;
    bool load_lists(DATA_STREAM &stream);
    void drop_beyond(int32_t rounds_kept, int32_t actions_kept, int32_t links_kept, int32_t mappings_kept,
                     int32_t overrides_kept);

    DEL_ARRAY<CUP_ROUND *, int8_t> rounds;
    DEL_ARRAY<CUP_FATE_ACTION *, int8_t> fate_actions;
    ARRAY<CUP_TEAM_LEAGUE_LINK, int16_t> team_links;
    ARRAY<CUP_TIE_MAPPING, int16_t> tie_mappings;
    DEL_ARRAY<CUP_FATE_OVERRIDE *, int8_t> fate_overrides;
};
