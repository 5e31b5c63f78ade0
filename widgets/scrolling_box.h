// A box that shows one child, its content, in a window of its own size and scrolls it
// vertically with a scroll bar when the content is taller than the box. The content always
// takes the box's width, less the bar's when the bar shows. A descendant can be brought
// into view by its id.
#pragma once

#include "foundation/class_info.h"
#include "widgets/boxes.h"

#include <cstdint>

class PROPERTY_LIST;
class SCROLL_BAR;

class SCROLLING_BOX : public GROUP_BOX
{
public:
    static constexpr uint32_t class_code = 0x73626F78u;       // 'sbox'
    static constexpr uint32_t select_key = 0x736C6374u;       // 'slct'
    static constexpr uint32_t scrolled_type = 0x53425343u;    // 'SBSC'
    static constexpr uint32_t horizontal_bar_id = 0x48424152u; // 'HBAR'
    static constexpr uint32_t vertical_bar_id = 0x56424152u;   // 'VBAR'
    static constexpr uint32_t viewport_id = 0x434F4E54u;       // 'CONT'
    static constexpr uint32_t no_id = 0x4E554C4Cu;             // 'NULL'
    // The bars' values are the content's offsets, which are 16-bit.
    static constexpr int32_t largest_offset = 32767;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SCROLLING_BOX::class_code, widget_category, "SCROLLING_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // {'HBAR': the horizontal bar's value, 'VBAR': the vertical bar's}.
    virtual void get_scroll_state(PROPERTY_LIST &out) const;
    // Each bar's value, its range raised to it first; a value outside the offsets' range
    // (a saved state is a user's file) is left out.
    virtual void set_scroll_state(const PROPERTY_LIST &state);

    // Scrolls so that the descendant of the viewport shows.
    void bring_into_view(WIDGET &descendant);

    SCROLL_BAR *get_vertical_bar() const { return vertical_bar; }
    SCROLL_BAR *get_horizontal_bar() const { return horizontal_bar; }
    GROUP_BOX *get_viewport() const { return viewport; }
    WIDGET *get_content() const { return content; }
    int16_t get_vertical_offset() const { return vertical_offset; }

private:
    void build();
    void layout_box();
    // Places the content and has it size itself; its size then.
    void size_content(const RECTANGLE &place, int16_t &width, int16_t &height);
    // The content follows the bars.
    void resync();

    SCROLL_BAR *horizontal_bar = nullptr;
    SCROLL_BAR *vertical_bar = nullptr;
    GROUP_BOX *viewport = nullptr;
    WIDGET *content = nullptr;
    int16_t horizontal_offset = 0;
    int16_t vertical_offset = 0;
    uint32_t pending = no_id;
};
