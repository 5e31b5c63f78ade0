// A value with two step buttons to its right: a container of a middle widget made by class
// code, then a minus and a plus button. A click on a step button sends the container a
// '+=cl' event carrying minus or plus the step; the container applies it and then lets its
// kind react to the new value. Held step buttons repeat on the skin's delay and interval.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"
#include "widgets/container.h"

#include <cstdint>

class TICK_TIMER;

class PLUS_MINUS_BUTTON : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x2B2D6274u;   // '+-bt'
    static constexpr uint32_t step_type = 0x2B3D636Cu;    // '+=cl'
    static constexpr uint32_t plus_class_key = 0x2B2D706Bu;  // '+-pk'
    static constexpr uint32_t minus_class_key = 0x2B2D6D6Bu; // '+-mk'
    static constexpr uint32_t state_key = 0x73746174u;       // 'stat'

    static constexpr uint32_t plus_code = 0x2B2D7062u;  // '+-pb'
    static constexpr uint32_t minus_code = 0x2B2D6D62u; // '+-mb'
    static constexpr uint32_t right_code = 0x2B2D7262u; // '+-rb'
    static constexpr uint32_t left_code = 0x2B2D6C62u;  // '+-lb'
    static constexpr uint32_t down_code = 0x2B2D6462u;  // '+-db'
    static constexpr uint32_t up_code = 0x2B2D7562u;    // '+-ub'

    // A step button: a labelled push button in the skin look its kind names, outlined
    // round its label when focused, as the game's action buttons are. A double click steps
    // again; held down, it steps once each time the shared repeat timer is due.
    class INTERNAL_BUTTON : public LABELLED_BUTTON
    {
    public:
        explicit INTERNAL_BUTTON(STATE_IMAGE_SET &look) : look(look) {}
        STATE_IMAGE_SET &get_default_state_images() const override { return look; }
        void get_outer_rectangle(RECTANGLE &out) const override { get_label_rectangle(out); }
        bool handle_event(uint32_t type, EVENT &event) override;
        int16_t get_preferred_width() const override;

        // The one timer every step button repeats by.
        static TICK_TIMER &get_repeat_timer();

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
    // The class records of all six step buttons.
    static void register_classes();
    // The records of the plus ('+-pb') and minus ('+-mb') buttons, and of any kind by code
    // (nullptr for a code that names no step button).
    static const PERSISTANT_CLASS_INFO &get_plus_class_info();
    static const PERSISTANT_CLASS_INFO &get_minus_class_info();
    static const PERSISTANT_CLASS_INFO *get_step_class_info(uint32_t code);

    // A middle widget of the class; the plain step buttons.
    explicit PLUS_MINUS_BUTTON(uint32_t middle_class);

    // '+=cl' applies the step, then reports the value changed; 'new ' makes the parts;
    // disabling and enabling reach every part.
    bool handle_event(uint32_t type, EVENT &event) override;
    // '+-pk' and '+-mk' choose the buttons' classes before 'new '; 'stat' is the middle
    // widget's 'valu'; the container's own keys stay here and every other key goes to the
    // middle widget once there is one.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Adds the step to the middle widget's 'valu' when it has one; the sum saturates.
    virtual bool apply_step(EVENT &event);
    // The middle widget, then the minus and the plus button, as children in that order.
    virtual void create_parts();
    // Side by side, each as tall as the container: the middle takes what the buttons leave.
    virtual void arrange_parts();
    // After a step, or after the middle widget took a value.
    virtual void value_changed() {}

    WIDGET *get_middle() const { return middle; }
    WIDGET *get_minus_button() const { return minus; }
    WIDGET *get_plus_button() const { return plus; }
    int32_t get_step() const { return step; }

protected:
    void set_step_classes(uint32_t plus_kind, uint32_t minus_kind)
    {
        plus_class = plus_kind;
        minus_class = minus_kind;
    }

private:
    uint32_t middle_class;
    uint32_t plus_class;
    uint32_t minus_class;
    WIDGET *middle = nullptr;
    WIDGET *minus = nullptr;
    WIDGET *plus = nullptr;
    int32_t step = 1;
};
