// An edit box with a drop-down button at its right end: a click on the button opens the
// box's choices as a pop-up menu, and the item picked becomes the selection, its text the
// box's text. Everything else (typing, caret, checks, events) is the edit box's.
#pragma once

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "platform/colour.h"
#include "widgets/box_style.h"
#include "widgets/edit_box.h"
#include "widgets/menu_item.h"
#include "widgets/widget_watch.h"

#include <cstdint>

class MODAL_MENU;

class LIST_BOX : public EDIT_BOX
{
public:
    static constexpr uint32_t class_code = 0x6C697374u;  // 'list'
    static constexpr uint32_t select_key = 0x736C6374u;  // 'slct'
    static constexpr uint32_t items_key = MENU_ITEM::items_key;
    static constexpr uint32_t no_selection = 0x4E554C4Cu; // 'NULL'

    // Bits of the options.
    static constexpr uint8_t sorted_choices = 0x01;
    static constexpr uint8_t dimmed_arrow = 0x04;
    // The arrow's style when it is dimmed: drawn at half opacity.
    static constexpr uint8_t dimmed_style = 0x20;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LIST_BOX::class_code, widget_category, "LIST_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // No choices and no selection; the text in the skin's text style.
    LIST_BOX();
    // An open menu reports to nobody after the box has gone.
    ~LIST_BOX() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Opens the choices on top of the screen, unless they are open.
    void open_menu();
    // Removes the open menu's sheet.
    void close_menu();
    // The item of the choices with the id becomes the selection and its text the box's;
    // the same item again, or an id of none, changes nothing.
    void select(uint32_t id);

    // The drop-down button: the box's right square, 2 pixels in on every side.
    RECTANGLE button_square() const;
    // The arrow's style: dimmed without choices or with the option.
    uint8_t arrow_style() const;

    uint32_t get_selection() const { return selection; }
    const STRING &get_selection_text() const { return selection_text; }
    MENU_ITEM_SOURCE *get_choices() const { return choices.get(); }
    MODAL_MENU *get_choice_menu() const;

private:
    uint8_t options = 0x10;
    BOX_STYLE_FLAGS button_style{BOX_STYLE_FLAGS::thin_border};
    COLOUR button_colour{0xFF808080u};
    uint8_t arrow_size = 10;
    COLOUR arrow_colour{0xFF000000u};
    STRING selection_text;
    MENU_ITEM_REF choices;
    WIDGET_WATCH choice_menu;
    uint32_t selection = no_selection;
};
