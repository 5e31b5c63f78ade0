// The match engine's developers' panels: 'mtdb' shows the inner state of the player
// picked on the pitch (where he is, the ball, his decision values, his current and last
// action) and moves the watched match to a typed time or a key incident, or joins another
// live match; 'mpdb' puts an upright pitch and such a panel side by side. Its children come
// from the panel layout "match debug".
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_PERSON;
class MATCH_PLAYER;

class MATCH_DEBUG_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D746462u; // 'mtdb'
    static constexpr int8_t none = -1;                  // stored as 255

    // The longest period code, match minute and second a jump may name.
    static constexpr int32_t last_period = 10;
    static constexpr int32_t last_minute = 120;
    static constexpr int32_t last_second = 59;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_DEBUG_PANEL::class_code, widget_category, "MATCH_DEBUG_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_DEBUG_PANEL() = default;

    // 'init' registers for updates, 'pnup' refreshes, 'psel' selects the figure picked.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'grab', 'rese', 'ince', 'load' and 'prof'; nothing without a viewer.
    bool handle_action(uint32_t action, EVENT &event) override;
    // The viewer's incident and match lists go to 'ince' and 'load'.
    bool update_from_screen(EVENT &event) override;
    // 'file' is "match debug".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void select_player(const MATCH_PERSON *person);
    void refresh();
    // The match player at the selected side and slot of the viewer's match; none.
    MATCH_PLAYER *get_selected_player();

    int8_t get_selected_side() const { return selected_side; }
    int8_t get_selected_slot() const { return selected_slot; }

private:
    int32_t read_number(uint32_t id, int32_t otherwise);

    int8_t selected_slot = none;
    int8_t selected_side = none;
};

class MATCH_DEBUG_PITCH_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D706462u; // 'mpdb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_DEBUG_PITCH_PANEL::class_code, widget_category,
                                    "MATCH_DEBUG_PITCH_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_DEBUG_PITCH_PANEL() = default;

    // 'new ' builds the two halves; 'shwn' goes to each child too; 'updg' is taken.
    bool handle_event(uint32_t type, EVENT &event) override;
    void build_contents();
};
