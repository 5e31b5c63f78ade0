// A column label that can be picked up and dropped on another: the player names of the
// team-selection and set-piece tables. Only a label that is a drop target alone cannot be
// picked up; one that is neither source nor target still can, carrying no source list.
#pragma once

#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/drag_properties.h"

class DRAGGABLE_LABEL : public STANDARD_COLUMN_LABEL
{
public:
    static constexpr uint32_t class_code = 0x6472676Cu; // 'drgl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(DRAGGABLE_LABEL::class_code, widget_category, "DRAGGABLE_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Source and target, so draggable.
    DRAGGABLE_LABEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    void follow_mode();

    DRAG_PROPERTIES drag;
};
