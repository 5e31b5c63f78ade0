// The match panel that shows a highlight while the match controller replays it: a pitch
// and, during a replay, a row of controls to replay it again, go to the previous or next
// highlight the highlight mode shows, choose the replay speed and pause.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_HIGHLIGHTS_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x68696C67u;      // 'hilg'
    static constexpr uint32_t box_id = 0x6D687462u;          // 'mhtb'
    static constexpr uint32_t controls_id = 0x686C6261u;     // 'hlba'
    static constexpr uint32_t previous_id = 0x70726576u;     // 'prev'
    static constexpr uint32_t next_id = 0x6E657874u;         // 'next'
    static constexpr uint32_t speed_id = 0x72707364u;        // 'rpsd'
    static constexpr uint32_t pause_id = 0x70617573u;        // 'paus'
    static constexpr uint32_t replay_action = 0x72657068u;   // 'reph'
    static constexpr uint32_t previous_action = 0x70726568u; // 'preh'
    static constexpr uint32_t next_action = 0x6E657868u;     // 'nexh'
    static constexpr uint32_t pause_action = 0x70617573u;    // 'paus'
    static constexpr uint32_t speed_action = 0x73706568u;    // 'speh'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_HIGHLIGHTS_PANEL::class_code, widget_category,
                                    "MATCH_HIGHLIGHTS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_HIGHLIGHTS_PANEL() = default;

    // 'new ' builds the box, the pitch and the controls; 'pnup' and 'shwn' refresh.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'reph' is left unhandled while no highlight is replayed.
    bool handle_action(uint32_t action, EVENT &event) override;
    // The title by the period, the controls shown only during a replay, previous and next
    // enabled where the mode shows another highlight, the speed and the pause text.
    void refresh();

private:
    bool build();
};
