// How a player feels: his present state, what he wants, what concerns him, what his
// manager promised him, his personality and a short description of him. What only his own
// manager may know shows only at the viewer's club.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class PLAYER_DESCRIPTION;
class PLAYER_HAPPINESS_INFO;

class PLAYER_HAPPINESS_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70686170u; // 'phap'

    static constexpr uint32_t state_id = 0x67656E77u;            // 'genw'
    static constexpr uint32_t wishes_line_id = 0x736C6970u;      // 'slip'
    static constexpr uint32_t wishes_id = 0x736C6977u;           // 'sliw'
    static constexpr uint32_t concerns_line_id = 0x6D616A70u;    // 'majp'
    static constexpr uint32_t concerns_id = 0x6D616A77u;         // 'majw'
    static constexpr uint32_t promises_line_id = 0x6D707270u;    // 'mprp'
    static constexpr uint32_t promises_id = 0x6D707277u;         // 'mprw'
    static constexpr uint32_t personality_line_id = 0x70657270u; // 'perp'
    static constexpr uint32_t personality_id = 0x70657277u;      // 'perw'
    static constexpr uint32_t description_line_id = 0x64657370u; // 'desp'
    static constexpr uint32_t description_id = 0x64657377u;      // 'desw'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_HAPPINESS_PANEL::class_code, widget_category, "PLAYER_HAPPINESS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The wishes come as two words, bit 0 of the low word first.
    void fill(const PLAYER_HAPPINESS_INFO &happiness, uint16_t promises, uint32_t wishes_low, uint32_t wishes_high,
              int8_t personality, const PLAYER_DESCRIPTION &description);
    // 'file' is "player happiness".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CACHED_CHILD<WIDGET> state{state_id};
    CACHED_CHILD<CONTAINER> wishes_line{wishes_line_id};
    CACHED_CHILD<WIDGET> wishes{wishes_id};
    CACHED_CHILD<CONTAINER> concerns_line{concerns_line_id};
    CACHED_CHILD<WIDGET> concerns{concerns_id};
    CACHED_CHILD<CONTAINER> promises_line{promises_line_id};
    CACHED_CHILD<WIDGET> promises_text{promises_id};
    CACHED_CHILD<CONTAINER> personality_line{personality_line_id};
    CACHED_CHILD<WIDGET> personality_text{personality_id};
    CACHED_CHILD<CONTAINER> description_line{description_line_id};
    CACHED_CHILD<WIDGET> description_text{description_id};
};
