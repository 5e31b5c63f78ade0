// Mouse pointers by role: one global list owns the pointer of each role, and each window
// holds which role it shows and which pointer that is, so that screens switch pointers by
// role number and the window shows its pointer again as the mouse moves.
#pragma once

#include "foundation/del_array.h"
#include "foundation/rectangle_base.h"

#include <cstdint>

// The pointer roles.
namespace pointer_roles {
constexpr int32_t system = 0;
constexpr int32_t clickable = 1;
constexpr int32_t clicked = 2;
constexpr int32_t draggable = 3;
constexpr int32_t dragging = 4;
constexpr int32_t editable = 5;
constexpr int32_t editing = 6;
constexpr int32_t busy = 7;
} // namespace pointer_roles

class MOUSE_POINTER
{
public:
    MOUSE_POINTER() = default;
    MOUSE_POINTER(const MOUSE_POINTER &) = delete;
    MOUSE_POINTER &operator=(const MOUSE_POINTER &) = delete;
    virtual ~MOUSE_POINTER() = default;

    // Makes this the visible pointer.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void get_hot_spot(POINT &hot_spot) const = 0;
    virtual void get_size(POINT &size) const = 0;
};

// Indexed by role; deleting the list deletes every pointer in it.
class MOUSE_POINTER_LIST : public DEL_STEP_ARRAY<MOUSE_POINTER *, int16_t, 8>
{
};

// The window's share of the pointers: its current pointer (owned by the list) and role.
struct MOUSE_POINTER_HOLDER
{
    static constexpr int32_t no_role = -1;

    MOUSE_POINTER *pointer = nullptr;
    // None at first, so that the first selection of any role applies.
    int32_t role = no_role;
};

// Stores the pointer at the role's index, growing the list (made on first use) as
// needed; a pointer already there is deleted first.
void register_mouse_pointer(int32_t role, MOUSE_POINTER *pointer);
// Shows the role's pointer unless it is the holder's already; a role beyond the list
// changes nothing, a role without a pointer leaves the holder with none and the old role.
void select_mouse_pointer(MOUSE_POINTER_HOLDER &holder, int32_t role);
void show_mouse_pointer_again(const MOUSE_POINTER_HOLDER &holder);
// The current pointer's hot spot and size; left as they were without one.
void query_mouse_pointer(const MOUSE_POINTER_HOLDER &holder, POINT &hot_spot, POINT &size);
// Deletes the list with every pointer in it.
void release_mouse_pointers();
// Null before the first registration and after the release.
const MOUSE_POINTER_LIST *get_mouse_pointer_list();
