// A value with two step buttons to its right: a container of a middle widget made by class
// code, then a minus and a plus button. A click on a step button sends the container a
// '+=cl' event carrying minus or plus the step; the container applies it and then lets its
// kind update the buttons.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"
#include "widgets/container.h"

#include <cstdint>

class PLUS_MINUS_BUTTON : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x2B2D6274u;   // '+-bt'
    static constexpr uint32_t step_type = 0x2B3D636Cu;    // '+=cl'
    static constexpr uint32_t plus_class_key = 0x2B2D706Bu;  // '+-pk'
    static constexpr uint32_t minus_class_key = 0x2B2D6D6Bu; // '+-mk'

    // A step button: a labelled button in the skin look its kind names.
    class STEP_BUTTON : public LABELLED_BUTTON
    {
    public:
        STEP_BUTTON(uint32_t code, const char *look_name);
        STATE_IMAGE_SET &get_default_state_images() const override { return look; }
        // A double click steps again.
        bool on_double_click(EVENT &event) override { return on_click(event); }
        int16_t get_preferred_width() const override;

    private:
        STATE_IMAGE_SET &look;
    };

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLUS_MINUS_BUTTON::class_code, widget_category, "PLUS_MINUS_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }
    // The step buttons' class records.
    static void register_classes();
    // The records of the plus ('+-pb') and minus ('+-mb') buttons.
    static const PERSISTANT_CLASS_INFO &get_plus_class_info();
    static const PERSISTANT_CLASS_INFO &get_minus_class_info();

    // A middle widget of the class; the plain step buttons.
    explicit PLUS_MINUS_BUTTON(uint32_t middle_class);

    // '+=cl' applies the step, then updates the buttons; 'new ' makes the parts; disabling
    // and enabling reach every part.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    // Adds the step to the middle widget's 'valu' when it has one.
    virtual bool apply_step(EVENT &event);
    // The middle widget, then the minus and the plus button, as children in that order.
    virtual void create_parts();
    // Side by side, each as tall as the container: the middle takes what the buttons leave.
    virtual void arrange_parts();
    virtual void update_buttons() {}

    WIDGET *get_middle() const { return middle; }
    WIDGET *get_minus_button() const { return minus; }
    WIDGET *get_plus_button() const { return plus; }
    int32_t get_step() const { return step; }

private:
    uint32_t middle_class;
    uint32_t plus_class;
    uint32_t minus_class;
    WIDGET *middle = nullptr;
    WIDGET *minus = nullptr;
    WIDGET *plus = nullptr;
    int32_t step = 1;
};
