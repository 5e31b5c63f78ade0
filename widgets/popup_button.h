// The drop-down choice: a labelled button that owns a menu source, shows the selected
// item's text as its label and opens the items as a pop-up menu beside itself. A click
// opens the menu on release; the menu's choice becomes the selection, and the button's
// selection event ('sele') reports each change.
#pragma once

#include "foundation/class_info.h"
#include "platform/timers.h"
#include "widgets/composite_button.h"
#include "widgets/menu_item.h"
#include "widgets/widget_watch.h"

#include <cstdint>
#include <memory>

class MODAL_MENU;

class POPUP_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x7062746Eu;       // 'pbtn'
    static constexpr uint32_t selected_key = 0x736C6374u;     // 'slct'
    static constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t mode_key = 0x6D6F6465u;         // 'mode'
    static constexpr uint32_t fixed_label_key = 0x66697865u;  // 'fixe'
    static constexpr uint32_t items_key = MENU_ITEM::items_key;
    // The selection before the button has decided on one.
    static constexpr uint32_t undecided = 0x4E554C4Du; // 'NULM'
    static constexpr uint32_t no_selection = 0x4E554C4Cu; // 'NULL'
    // A release sooner than this after the press is a click that opens the menu.
    static constexpr int32_t hold_period = 250;
    static constexpr int32_t default_mode = 0x00040002;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(POPUP_BUTTON::class_code, widget_category, "POPUP_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // An empty source, no decided selection, an 'itsl' selection event to the parent,
    // menus opening below; the label left-aligned.
    POPUP_BUTTON();
    // An open menu forgets the button.
    ~POPUP_BUTTON() override;

    STATE_IMAGE_SET &get_default_state_images() const override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool on_mouse_down(EVENT &event) override;
    bool on_mouse_up(EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // The rectangle the menu opens against.
    virtual RECTANGLE get_menu_anchor() const;

    // Each enables the button and answers what the source answers.
    MENU_ITEM *add_item(const RAW_STRING &text, uint32_t id, uint32_t action);
    MENU_ITEM_SOURCE *add_submenu(const RAW_STRING &text, uint32_t id, uint32_t action);
    MENU_ITEM *add_separator();
    void clear_items();
    // A counted hold on the source.
    void get_menu_source(MENU_ITEM_REF &out) const { out = items.get(); }
    // The item becomes the selection (none clears it); unless quiet, the selection event
    // reports it.
    void select_item(MENU_ITEM *item, bool quiet);
    void select_by_id(uint32_t id, bool quiet, bool choose);
    // From the selected item's position plus the step (the first item when the selection
    // is not among them) to the first choosable item in the step's direction; past either
    // end nothing changes.
    void step_selection(int32_t step);
    // Opens the items as a pop-up menu; held: the mouse button is still down.
    void open_menu(bool held);

    uint32_t get_selection() const { return selection; }
    MODAL_MENU *get_open_menu() const;

private:
    MENU_ITEM_REF items;
    uint32_t selection = undecided;
    std::unique_ptr<EVENT> selection_event;
    int32_t mode = default_mode;
    TICK_TIMER hold_timer;
    uint8_t fixed_label = 0;
    WIDGET_WATCH menu;
};
