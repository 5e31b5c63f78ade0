// A choice of one value from a list, either from a pop-up menu or by stepping to the
// previous or next value with the two buttons beside it. The list keeps its step buttons
// and its pop-up enabled only while they can do something.
#pragma once

#include "foundation/class_info.h"
#include "widgets/plus_minus_button.h"
#include "widgets/popup_button.h"

#include <cstdint>

class SELECTION_LIST : public PLUS_MINUS_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x736C6C73u; // 'slls'

    // The middle part: a pop-up button in the skin's "selection/button" look.
    class SELECTION_POPUP : public POPUP_BUTTON
    {
    public:
        static constexpr uint32_t class_code = 0x2B2D7370u; // '+-sp'

        class CLASS_INFO : public PERSISTANT_CLASS_INFO
        {
        public:
            CLASS_INFO()
                : PERSISTANT_CLASS_INFO(SELECTION_POPUP::class_code, widget_category,
                                        "SELECTION_LIST::SELECTION_POPUP")
            {
            }
            PERSISTENT *create() const override;
        };
        static const PERSISTANT_CLASS_INFO &get_static_class_info();
        const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

        STATE_IMAGE_SET &get_default_state_images() const override;
        // After a choice from the menu, and once initialised, the list updates its buttons.
        bool handle_event(uint32_t type, EVENT &event) override;
    };

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SELECTION_LIST::class_code, widget_category, "SELECTION_LIST") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    SELECTION_LIST();

    // Adds an item to the pop-up's menu.
    MENU_ITEM *add_item(const RAW_STRING &text, uint32_t id, uint32_t action);
    // Moves the pop-up's selection by the event's 'valu'.
    bool apply_step(EVENT &event) override;
    // Minus only after the first item, plus only before the last (or with the selection
    // not among the items), the pop-up only with two items or more; all only while the
    // list is enabled.
    virtual void update_buttons();
    void value_changed() override { update_buttons(); }

    POPUP_BUTTON *get_popup() const;
};

// A selection list stepped by a left (previous) and a right (next) button.
class LEFT_RIGHT_LIST : public SELECTION_LIST
{
public:
    static constexpr uint32_t class_code = 0x6C726C73u; // 'lrls'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LEFT_RIGHT_LIST::class_code, widget_category, "LEFT_RIGHT_LIST") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    LEFT_RIGHT_LIST() { set_step_classes(right_code, left_code); }
};

// A selection list stepped by an up (previous) and a down (next) button.
class UP_DOWN_LIST : public SELECTION_LIST
{
public:
    static constexpr uint32_t class_code = 0x75646C73u; // 'udls'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(UP_DOWN_LIST::class_code, widget_category, "UP_DOWN_LIST") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    UP_DOWN_LIST() { set_step_classes(down_code, up_code); }
};
