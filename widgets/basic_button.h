// The base of every clickable widget: mouse and key events become the pressed and hovered
// states and the button's own click and double-click events, which go to the target their
// 'evtg' names. It draws nothing and prefers no size.
#pragma once

#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "widgets/widget.h"

#include <cstdint>
#include <memory>

class EVENT;
class TYPED_VALUE;

// A stored event from a property value: a pointer copies the EVENT it points to, a
// property list becomes an event of its 'evid' and 'evfl', and any other value is an
// 'actn' event of that action code aimed at 'this'. The holder's old event goes first.
void set_event_from_value(std::unique_ptr<EVENT> &holder, const TYPED_VALUE &value);

class BASIC_BUTTON : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x62627574u;             // 'bbut'
    static constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
    static constexpr uint32_t target_first_key = 0x65767466u;       // 'evtf'
    static constexpr uint32_t target_key = event_codes::target_key;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BASIC_BUTTON::class_code, widget_category, "BASIC_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Mouse-sensitive and highlightable, sized to the skin's default control.
    BASIC_BUTTON();
    ~BASIC_BUTTON() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual bool on_click(EVENT &event);
    virtual bool on_double_click(EVENT &event);
    // The four mouse operations answer false, so the events go on to the ancestors.
    virtual bool on_mouse_down(EVENT &event);
    virtual bool on_mouse_enter(EVENT &event);
    virtual bool on_mouse_exit(EVENT &event);
    virtual bool on_mouse_up(EVENT &event);
    virtual bool on_mouse_up_outside(EVENT &event);
    // Return clicks.
    virtual bool on_key(EVENT &event);

    const EVENT *get_click_event() const { return click_event.get(); }
    const EVENT *get_double_click_event() const { return double_click_event.get(); }

protected:
    // The incoming event's properties under the stored one's, sent as the stored type to
    // the stored target.
    bool send_stored_event(const EVENT *stored, const EVENT &incoming);
    // For kinds that write their state into the click event before it goes.
    EVENT *edit_click_event() { return click_event.get(); }

private:
    std::unique_ptr<EVENT> click_event;
    std::unique_ptr<EVENT> double_click_event;
};
