// The small panel that shows the game's date and time slot wherever a layout places it:
// on every update it formats the current screen's 'date' with the skin's template into
// its 'date' child and shows its 'dbox'; a screen without a date hides the box. Its
// layout is the panel "game date".
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class GAME_DATE : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x67616D64u; // 'gamd'
    static constexpr uint32_t format_key = 0x666D6174u; // 'fmat'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(GAME_DATE::class_code, widget_category, "GAME_DATE") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The skin's template; registered for the update broadcast.
    GAME_DATE();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "game date"; 'fmat' the template.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // A different 'fmat' redraws at once; the new text shows from the next update.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    bool update_from_screen();

private:
    CACHED_CHILD<WIDGET> date{0x64617465u}; // 'date'
    CACHED_CHILD<WIDGET> box{0x64626F78u};  // 'dbox'
    RAW_STRING format;
};
