// A multi-line text entry with a vertical scroll bar along its right edge: the two are
// kept in step both ways, and editing the text updates the bar's range. Properties given
// to the control are its edit box's, except 'stat', which saves and restores the bar.
#pragma once

#include "foundation/class_info.h"
#include "widgets/boxes.h"

#include <cstdint>

class EDIT_BOX;
class PROPERTY_LIST;
class SCROLL_BAR;

class EDIT_CONTROL : public GROUP_BOX
{
public:
    static constexpr uint32_t class_code = 0x6563746Cu;    // 'ectl'
    static constexpr uint32_t text_scrolled_type = 0x54585343u; // 'TXSC'
    static constexpr uint32_t bar_moved_type = 0x53425343u;     // 'SBSC'
    static constexpr uint32_t bar_id = 0x45565342u;              // 'EVSB'
    static constexpr uint32_t state_key = 0x73746174u;           // 'stat'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(EDIT_CONTROL::class_code, widget_category, "EDIT_CONTROL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // {'EVSB': the bar's value}; empty without a bar.
    virtual void get_scroll_state(PROPERTY_LIST &out) const;
    // The bar's range raised to the saved value, then the bar set to it; a value outside
    // 0-32,767 (a saved state is a user's file) is left out.
    virtual void set_scroll_state(const PROPERTY_LIST &state);

    SCROLL_BAR *get_scroll_bar() const { return scroll_bar; }
    EDIT_BOX *get_edit_box() const { return edit_box; }

private:
    // The bar and the edit box, made once: on the first property or on 'new '.
    void make_children();
    void place_children();
    void update_scroll_range();

    SCROLL_BAR *scroll_bar = nullptr;
    EDIT_BOX *edit_box = nullptr;
};
