// The match report: the match's key incidents in order, each a row with its minute and the
// commentary lines of its events coloured by the kind of event. A row replays its incident;
// "View Highlights" replays every highlight of a chosen level. The panel asks the match
// controller for the report, waits for it and builds its rows once.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class CONTAINER;

class MATCH_REPORT_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D747270u;      // 'mtrp'
    static constexpr uint32_t box_id = 0x6D727462u;          // 'mrtb'
    static constexpr uint32_t view_menu_id = 0x76686D6Eu;    // 'vhmn'
    static constexpr uint32_t view_all_action = 0x76776168u; // 'vwah'
    static constexpr uint32_t view_one_action = 0x7677686Cu; // 'vwhl'
    // Idle events waited for before the report is asked for again.
    static constexpr uint8_t idle_wait = 5;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_REPORT_PANEL::class_code, widget_category, "MATCH_REPORT_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_REPORT_PANEL() = default;

    // 'idle' waits for the report, 'new ' builds the box, 'pnup' and 'shwn' refresh.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'vwah' replays a level's highlights, 'vwhl' one incident of the list.
    bool handle_action(uint32_t action, EVENT &event) override;
    // The rows when the report is there, else the report asked for and waited for.
    void refresh();
    void idle_step();
    // The text colour of a commentary entry's event type.
    static uint32_t entry_colour(int32_t event_type);

    CONTAINER *get_content() const { return content; }
    uint8_t get_idle_count() const { return idle_count; }

private:
    void build();
    void build_report();

    CONTAINER *content = nullptr;
    CONTAINER *scroller = nullptr;
    uint8_t idle_count = 0;
};
