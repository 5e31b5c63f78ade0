// The World Cup finals: every four years from 2006, the hosts and the qualifiers of the
// continental zones, 32 nations in eight groups of four with the hosts apart, then the
// round of 16, quarter-finals, semi-finals, a match for third place and the final, on the
// dates and at the host grounds of the 1998 finals' schedule.
#pragma once

#include "rules/national_tournaments.h"

namespace wc_comp_ids {
constexpr int32_t world_cup = 1301385;
} // namespace wc_comp_ids

class WC_WORLD_CUP : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t entry_count = 32;
    static constexpr uint8_t group_count = 8;
    static constexpr int16_t knock_out_teams = 16;
    // The reference season of the round-date template.
    static constexpr uint16_t template_year = 1998;

    WC_WORLD_CUP();
    // The host and the co-host with reason 0; no holders.
    void on_host_chosen() override;
    // The group stage from the qualified-team list, the hosts in pot 1 and the qualifiers
    // in pot 2, and the knock-out stage with its sixteen places empty until the groups
    // fill them. Past 32 the rest are left out, under 16 the edition is not played; both
    // with a warning.
    void create_first_stages(bool start) override;
    // Index 0 the groups, 1 the knock-out; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool is_held_this_season() const override;
    // Eight bands, from the winners to the groups' last two.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The 1998 world finals' schedule of template entries: the groups A-H (rounds 76-83,
    // parts 0-5), the round of 16, quarter-finals, semi-finals, match for third place and
    // final, in the template year.
    static const national_tournaments::TEMPLATE_ENTRY *get_world_finals_template(int32_t &count);

private:
    STAGE_SETTINGS *create_group_settings(int16_t &team_count);
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};
