// The match panel that shows where the match has been played: a pitch split into thirds,
// with each third's share of play and the home side's share of possession there, for the
// period chosen in its "View" popup. Periods not yet played are disabled in the popup.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class POPUP_BUTTON;

class MATCH_ACTION_ZONES_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D617A70u;      // 'mazp'
    static constexpr uint32_t popup_id = 0x61787670u;        // 'axvp'
    static constexpr uint32_t box_id = 0x61787462u;          // 'axtb'
    static constexpr uint32_t pitch_id = 0x617A7074u;        // 'azpt'
    static constexpr uint32_t period_action = 0x63687072u;   // 'chpr'
    static constexpr uint32_t home_colour_key = 0x68636F6Cu; // 'hcol'
    static constexpr uint32_t away_colour_key = 0x61636F6Cu; // 'acol'

    // The periods the popup offers.
    static constexpr int8_t first_half = 1;
    static constexpr int8_t second_half = 2;
    static constexpr int8_t extra_time = 3;
    static constexpr int8_t overall = 4;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_ACTION_ZONES_PANEL::class_code, widget_category,
                                    "MATCH_ACTION_ZONES_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_ACTION_ZONES_PANEL() = default;

    // 'new ' builds the contents, 'pnup' refreshes, 'shwn' refreshes and goes on.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'chpr': the period chosen in the popup ('slct').
    bool handle_action(uint32_t action, EVENT &event) override;

    void build_contents();
    void refresh();
    bool is_period_disabled(int8_t period) const;
    void update_title();
    // The period's name, translated.
    static RAW_STRING get_period_name(int8_t period);

    int8_t get_chosen_period() const { return chosen_period; }

private:
    POPUP_BUTTON *find_popup();
    // The period code of the controller's match, full time without one.
    uint8_t get_match_period() const;

    int8_t chosen_period = overall;
    // The match's own period when the menu was last recomputed.
    uint8_t menu_period = no_period;
};
