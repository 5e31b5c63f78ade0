// A push button that can be picked up and dropped on another: the training screen's
// activity buttons. Its drag look 'dflt' picks one of four skin looks ("drag1" to "drag3",
// "drag0" for any other value); a button that is a drop target only, or neither source
// nor target, cannot be picked up.
#pragma once

#include "game_panels/action_button.h"
#include "game_panels/buttons/drag_properties.h"

#include <cstdint>

class DRAGGABLE_BUTTON : public ACTION_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x64726762u;     // 'drgb'
    static constexpr uint32_t drag_look_key = 0x64666C74u;  // 'dflt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(DRAGGABLE_BUTTON::class_code, widget_category, "DRAGGABLE_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Drag look 0, source and target, so draggable.
    DRAGGABLE_BUTTON();

    bool handle_event(uint32_t type, EVENT &event) override;
    STATE_IMAGE_SET &get_default_state_images() const override;
    // The drag keys first; 'dflt' is stored and still goes on to the label.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t get_drag_look() const { return drag_look; }

private:
    void follow_mode();

    int32_t drag_look = 0;
    DRAG_PROPERTIES drag;
};
