// The lists of what happened in the match being watched. A side's list names its goal
// scorers (with every minute they scored), the other side's own goals, its missed
// penalties, dismissals and injuries, or in a shoot-out list its kicks. The match details
// panel holds both sides' lists side by side, the half-time line, the shoot-out lists
// under their heading, the fixture's details and the commentary box the controller fills.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_STATS;
class MATCH_INCIDENT;

class MATCH_INCIDENTS_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t shoot_out_key = 0x70656E73u;         // 'pens'
    static constexpr uint32_t view_highlight_action = 0x7677686Cu; // 'vwhl'
    // The name colours by kind.
    static constexpr uint32_t plain_colour = 0xFFFFFFFFu;
    static constexpr uint32_t own_goal_colour = 0xFF60C0FFu;
    static constexpr uint32_t missed_colour = 0xFF008030u;
    static constexpr uint32_t sent_off_colour = 0xFFE00000u;
    static constexpr uint32_t injured_colour = 0xFFFF7000u;

    MATCH_INCIDENTS_PANEL() = default;

    // 'new ' arranges the rows; 'pnup' and 'shwn' refresh.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'pens' chooses the shoot-out kicks.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'vwhl': the key incident covering the link's tick is replayed.
    bool handle_action(uint32_t action, EVENT &event) override;

    // 0 home, 1 away.
    virtual int32_t get_side() const = 0;
    uint8_t lists_shoot_out() const { return shoot_out; }
    // The rows again from the statistics shown: goals and own goals first, one row per
    // player, then the rest in incident order; rows left over are hidden.
    void refresh();

private:
    void fill_row(int32_t row, const MATCH_STATS &stats, const MATCH_INCIDENT &incident);
    CONTAINER *take_row(int32_t row);

    uint8_t shoot_out = 0;
};

class HOME_MATCH_INCIDENTS_PANEL : public MATCH_INCIDENTS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x686D6970u; // 'hmip'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(HOME_MATCH_INCIDENTS_PANEL::class_code, widget_category,
                                    "HOME_MATCH_INCIDENTS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 0; }
};

class AWAY_MATCH_INCIDENTS_PANEL : public MATCH_INCIDENTS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x616D6970u; // 'amip'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(AWAY_MATCH_INCIDENTS_PANEL::class_code, widget_category,
                                    "AWAY_MATCH_INCIDENTS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 1; }
};

class BOTH_MATCH_INCIDENTS_PANELS : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x626D696Eu;    // 'bmin'
    static constexpr uint32_t home_list_id = 0x686D7470u;  // 'hmtp'
    static constexpr uint32_t away_list_id = 0x616D7470u;  // 'amtp'
    static constexpr uint32_t half_time_id = 0x68667473u;  // 'hfts'
    static constexpr uint32_t shoot_out_id = 0x70656E6Cu;  // 'penl'
    static constexpr uint32_t details_id = 0x66786474u;    // 'fxdt'
    static constexpr uint32_t date_id = 0x64617465u;       // 'date'
    static constexpr uint32_t fixture_id = 0x66786E6Du;    // 'fxnm'
    static constexpr uint32_t referee_id = 0x7265666Cu;    // 'refl'
    static constexpr uint32_t weather_id = 0x7765616Cu;    // 'weal'
    static constexpr uint32_t stadium_id = 0x73746164u;    // 'stad'
    static constexpr uint32_t attendance_id = 0x6174746Cu; // 'attl'
    static constexpr uint32_t titled_box_id = 0x6D69746Cu; // 'mitl'
    static constexpr uint32_t plate_id = 0x636D7063u;      // 'cmpc'
    static constexpr uint32_t commentary_id = 0x636D6E74u; // 'cmnt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(BOTH_MATCH_INCIDENTS_PANELS::class_code, widget_category,
                                    "BOTH_MATCH_INCIDENTS_PANELS")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    BOTH_MATCH_INCIDENTS_PANELS() = default;

    // 'new ' builds the lists and the details; 'pnup' refreshes the details; 'shwn'
    // refreshes them and shows the first pair of lists again.
    bool handle_event(uint32_t type, EVENT &event) override;
    // The fixture's details once, the half-time line and the shoot-out heading once each
    // is due.
    void refresh_details();

private:
    bool build();
};
