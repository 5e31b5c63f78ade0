// A row of tabs among the global panels showing the current screen's sub-options. Two
// work as a pair: the upper row, and the lower one its layout marks with 'btpn'; up to
// five sub-options show on the upper row alone, six or more are split over both. The tabs
// are drawn by the child 'tabs'; the layout is "bw3 tab bar".
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class MENU_ITEM_SOURCE;

class BW3_TAB_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x62773374u; // 'bw3t'
    static constexpr uint32_t lower_key = 0x6274706Eu;  // 'btpn'
    static constexpr uint32_t tabs_id = 0x74616273u;    // 'tabs'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BW3_TAB_PANEL::class_code, widget_category, "BW3_TAB_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The skin's control height; registered for the update broadcast.
    BW3_TAB_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "bw3 tab bar".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool update_from_screen(const EVENT &event);
    // The row's share of the source's items; none hides both rows, five or fewer the
    // lower one.
    void fill_tabs(MENU_ITEM_SOURCE *source);
};
