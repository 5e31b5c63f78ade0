// The drop-down choice: a labelled button with an arrow that owns a menu source, shows the
// selected item's text as its label and opens the items as a pop-up menu beside itself. A
// click opens the menu on release, a press held past the hold period opens it at once; the
// menu's choice becomes the selection, and the button's selection event ('sele') reports
// each change. The kind with a caption draws it to the left of the button; the menu-bar
// kind delivers the chosen item's action.
#pragma once

#include "foundation/class_info.h"
#include "platform/timers.h"
#include "widgets/icon_button.h"
#include "widgets/menu_item.h"
#include "widgets/widget_watch.h"

#include <cstdint>
#include <memory>

class MODAL_MENU;

class POPUP_BUTTON : public LABELLED_BUTTON_WITH_ICON
{
public:
    static constexpr uint32_t class_code = 0x7062746Eu;       // 'pbtn'
    static constexpr uint32_t selected_key = 0x736C6374u;     // 'slct'
    static constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t mode_key = 0x6D6F6465u;         // 'mode'
    static constexpr uint32_t fixed_label_key = 0x66697865u;  // 'fixe'
    static constexpr uint32_t save_ticks_key = 0x7376746Bu;   // 'svtk'
    static constexpr uint32_t state_key = 0x73746174u;        // 'stat'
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
    // The arrow of the menu's direction.
    STATE_IMAGE_SET &get_icon_look() const override;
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
    // A selection no item stands for: the id with the text shown; unless quiet, the
    // selection event reports it with no item.
    void select_by_text(const RAW_STRING &text, uint32_t id, bool quiet);
    // From the selected item's position plus the step (the first item when the selection
    // is not among them) to the first choosable item in the step's direction; past either
    // end nothing changes.
    void step(int32_t delta);
    // Opens the items as a pop-up menu; held: the mouse button is still down.
    void open_menu(bool held);

    uint32_t get_selection() const { return selection; }
    MODAL_MENU *get_open_menu() const;
    int32_t get_mode() const { return mode; }

protected:
    // The label rectangle widened to the button's left edge.
    RECTANGLE get_label_area_from_left() const;

private:
    void restore_state(const PROPERTY_LIST &state);

    MENU_ITEM_REF items;
    uint32_t selection = undecided;
    std::unique_ptr<EVENT> selection_event;
    int32_t mode = default_mode;
    TICK_TIMER hold_timer;
    uint8_t fixed_label = 0;
    uint8_t save_ticks = 0;
    WIDGET_WATCH menu;
};

// A pop-up button with a caption to its left; the caption takes 'text' (and 'valu', which
// the button's label takes too).
class POPUP_WITH_LABEL : public POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x706C6162u;         // 'plab'
    static constexpr uint32_t caption_width_key = 0x6C776964u;  // 'lwid'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(POPUP_WITH_LABEL::class_code, widget_category, "POPUP_WITH_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    POPUP_WITH_LABEL();

    int16_t get_preferred_width() const override;
    // The caption in its rectangle, then the button in what is left to its right.
    void draw(IMAGE_BASE &image) override;
    RECTANGLE get_menu_anchor() const override;
    // A positive width as set; -1 the caption's measured width; 0 half of the gap plus the
    // widget's width.
    virtual RECTANGLE get_caption_rect() const;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    MULTI_LINE_STRING &get_caption() { return caption; }

private:
    mutable MULTI_LINE_STRING caption;
    int16_t caption_gap = 4;
    int16_t caption_width = -1;
};

class BUTTON_INFO;

// A menu bar's entry: a pop-up button whose choice is delivered as the chosen item's
// action, travelling up from the entry.
class MENU : public POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6D656E75u; // 'menu'
    static constexpr uint32_t info_key = 0x696E666Fu;   // 'info'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MENU::class_code, widget_category, "MENU") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'info' (a BUTTON_INFO pointer) titles the entry with the record's text and makes the
    // selection event an action; a null pointer goes to the pop-up button.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
};

