// A widget that owns an ordered list of child widgets.
#pragma once

#include "foundation/del_array.h"
#include "widgets/widget.h"

#include <cstdint>

class PROPERTY_LIST;

class CONTAINER : public WIDGET
{
public:
    // The key of a widget's own id, by which its container finds it.
    static constexpr uint32_t widget_id_key = 0x69642020u; // 'id  '

    CONTAINER() = default;
    // Deletes the children.
    ~CONTAINER() override = default;

    int32_t count_children() const { return children.get_count(); }
    // Outside 0 .. count - 1 the out-of-bounds warning and none.
    WIDGET *get_child(int32_t index) const;
    // Inserts the child at the position (-1 appends) and becomes its parent; the
    // container then owns it.
    void add_child(WIDGET *child, int32_t position = -1);
    // Removes every child, deleting them when asked.
    void clear_children(bool delete_children);
    // A new child of the widget class with that four-character code, appended; none when
    // no widget class has the code.
    WIDGET *create_child_by_code(uint32_t class_code);
    // As create_child_by_code, the new child then taking the properties when given.
    WIDGET *create_child(uint32_t class_code, const PROPERTY_LIST *properties);
    // The first child whose id is the code; none when no child has it.
    WIDGET *find_child(uint32_t id) const;

private:
    DEL_ARRAY<WIDGET *, int16_t> children;
};
