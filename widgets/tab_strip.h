// A row of equal tabs across the widget, one for each shown item of its menu source. A
// click on a tab selects it, ticks its item in its tick group and sends the strip's
// selection event with the item's properties; 'offs' skips shown items before the first
// tab and 'tabs' bounds how many tabs there are.
#pragma once

#include "foundation/class_info.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/widget.h"

#include <cstdint>
#include <memory>
#include <vector>

class STATE_IMAGE_SET;

class TAB_STRIP : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x74616273u;      // 'tabs'
    static constexpr uint32_t selected_key = 0x736C6374u;    // 'slct'
    static constexpr uint32_t state_key = 0x73746174u;       // 'stat'
    static constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t first_tab_key = 0x6F666673u;   // 'offs'
    static constexpr uint32_t tab_count_key = 0x74616273u;   // 'tabs'
    static constexpr uint32_t item_key = 0x6974656Du;        // 'item'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TAB_STRIP::class_code, widget_category, "TAB_STRIP") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // An empty source, nothing selected, an 'itsl' selection event to the parent.
    TAB_STRIP();
    ~TAB_STRIP() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    void set_rectangle(const RECTANGLE &rectangle) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // One tab: its look, then its text inset and centred.
    virtual void draw_tab(IMAGE_BASE &image, const RECTANGLE &rectangle, const MENU_ITEM &item, uint32_t flags);
    // The shared look for a selected or an unselected tab on this strip's side.
    virtual STATE_IMAGE_SET &get_tab_look(bool selected) const;

    // The x positions that split the strip: one per tab and then the last column; empty
    // without a tab to show.
    const std::vector<int32_t> &get_boundaries();
    // The index among the shown items of the tab over x, or -1.
    int32_t hit_test(int32_t x);
    int32_t get_hovered_tab() const { return hovered; }
    uint32_t get_selection() const { return selection; }
    // The item becomes the selection and the ticked item of its group; unless quiet, the
    // selection event reports it. None clears the selection.
    void select(MENU_ITEM *item, bool quiet);
    void get_items(MENU_ITEM_REF &out) const { out = items.get(); }

private:
    // The shown item at that index among the shown items, or none.
    MENU_ITEM *visible_item(int32_t index) const;
    int32_t count_visible() const;
    int32_t first_shown() const { return first_tab < 0 ? 0 : first_tab; }

    FONT_SPEC text_look;
    uint32_t selection = MENU_ITEM::no_id;
    MENU_ITEM_REF items;
    int32_t hovered = -1;
    LAYOUT_FLAGS alignment;
    COLOUR selected_colour;
    std::vector<int32_t> boundaries;
    std::unique_ptr<EVENT> selection_event;
    int16_t first_tab = 0;
    int16_t tab_count = 1000;
};
