// Whether a player can play: his injuries, his fitness in one sentence, his bans and the
// bans he is close to, and whether he is withdrawn from the squad or limited in playing
// time. The person screen fills it with the values of the player it shows.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/person_screen_records.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class PLAYER_BAN_LIST;
class RAW_STRING;

class PLAYER_AVAILABILITY_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x7061766Cu; // 'pavl'

    static constexpr uint32_t injuries_id = 0x696E6A77u;   // 'injw'
    static constexpr uint32_t condition_id = 0x636F6E77u;  // 'conw'
    static constexpr uint32_t bans_id = 0x62616E77u;       // 'banw'
    static constexpr uint32_t withdrawal_id = 0x69696E77u; // 'iinw'

    // The withdrawal codes: nothing to show, limited to 45 minutes, out of the squad.
    static constexpr int8_t no_withdrawal = -1;
    static constexpr int8_t limited_minutes = 80;
    static constexpr int8_t withdrawn = 81;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PLAYER_AVAILABILITY_PANEL::class_code, widget_category, "PLAYER_AVAILABILITY_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void fill(const PS_INJURY_LIST &injuries, uint32_t fitness, const PLAYER_BAN_LIST &bans,
              const UPCOMING_BAN_LIST &upcoming, int8_t withdrawal);
    void fill_injuries(const PS_INJURY_LIST &injuries);
    void fill_condition(uint32_t fitness);
    void fill_bans(const PLAYER_BAN_LIST &bans, const UPCOMING_BAN_LIST &upcoming);
    void fill_withdrawal(int8_t code);
    // 'file' is "player availability".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The fitness sentence of the flags; empty for a combination that has none.
    static const char *condition_text(uint32_t fitness);

private:
    CACHED_CHILD<WIDGET> injuries_text{injuries_id};
    CACHED_CHILD<WIDGET> condition_text_widget{condition_id};
    CACHED_CHILD<WIDGET> bans_text{bans_id};
    CACHED_CHILD<WIDGET> withdrawal_text{withdrawal_id};
};
