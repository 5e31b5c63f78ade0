// The world tournaments of the international group: the confederations cup (the holders
// of the other tournaments and the host, eight sides in two groups of four) and the
// Olympic tournament (the strongest under-23 sides of each continent, sixteen in four
// groups of four).
#pragma once

#include "rules/inter_finals.h"

class INTER_FIFA_CONFED : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t entry_count = 8;
    static constexpr int16_t knock_out_teams = 4;
    // The edition of the fixed entrants.
    static constexpr uint16_t fixed_year = 2003;

    INTER_FIFA_CONFED();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' qualifiers into the knock-out.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // In 2003 the eight fixed sides; otherwise the host and co-host, each listed
    // competition's last winners (or runners-up when the winners are in), then the
    // strongest sides by world-ranking position up to eight.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams);

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};

class INTER_OLYMPICS : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int32_t under_23_kind = 9;
    static constexpr int16_t knock_out_teams = 8;
    // The European nations of this region take no part.
    static constexpr int32_t excluded_region = 14;

    INTER_OLYMPICS();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' qualifiers into the knock-out.
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // Each continent's under-23 sides, strongest first by the nations' world-ranking
    // position, as many as its places.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams);

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};
