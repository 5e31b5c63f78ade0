// The strip above the match panels: both teams' names in their colours on their colour
// plates, the score and, for a second leg, the aggregate. Everything comes from the
// statistics the match panel base gives.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_STATS;

class MATCH_TITLEBAR_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D747470u;    // 'mttp'
    static constexpr uint32_t home_name_id = 0x74656131u;  // 'tea1'
    static constexpr uint32_t away_name_id = 0x74656132u;  // 'tea2'
    static constexpr uint32_t home_plate_id = 0x68706963u; // 'hpic'
    static constexpr uint32_t away_plate_id = 0x61706963u; // 'apic'
    static constexpr uint32_t home_goals_id = 0x68676C73u; // 'hgls'
    static constexpr uint32_t away_goals_id = 0x61676C73u; // 'agls'
    static constexpr uint32_t aggregate_id = 0x61676773u;  // 'aggs'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_TITLEBAR_PANEL::class_code, widget_category, "MATCH_TITLEBAR_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_TITLEBAR_PANEL() = default;

    // 'init' follows the update broadcast; 'pnrs' empties the names so that the next
    // refresh writes them again; 'pnup' and 'shwn' refresh.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' names the layout; 'arct' is the rectangle ending at 'chei' when given.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    bool update_from_screen(EVENT &) override { return true; }

    // Names once per reset, goals once the match has a score, the aggregate when it has
    // one; nothing without statistics.
    bool refresh_titles();

private:
    void set_team_title(uint32_t child_id, uint32_t plate_id, const MATCH_STATS &stats, int32_t side);
};
