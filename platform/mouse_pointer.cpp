/*
 * Keeps the pointers in one list that is made at the first registration, and lets holders refer to
 * them without owning them. Selecting a role copies its pointer into the holder; later uses look
 * that pointer up in the list again, because replacing or releasing pointers does not update the
 * holders.
 */
#include "platform/mouse_pointer.h"

#include <new>

namespace {

MOUSE_POINTER_LIST *pointer_list = nullptr;

// A holder keeps a pointer the list owns; one replaced or released since is gone and
// must not be shown.
MOUSE_POINTER *live_pointer(const MOUSE_POINTER_HOLDER &holder)
{
    if (!holder.pointer || !pointer_list)
        return nullptr;
    // Compares addresses only, so a pointer that has been deleted is not dereferenced.
    for (int16_t i = 0; i < pointer_list->get_count(); ++i)
        if (*pointer_list->get_element_address(i) == holder.pointer)
            return holder.pointer;
    return nullptr;
}

} // namespace

void register_mouse_pointer(int32_t role, MOUSE_POINTER *pointer)
{
    if (!pointer_list)
        pointer_list = new (std::nothrow) MOUSE_POINTER_LIST;
    // Ownership passes to this function even when it cannot store the pointer. The role is limited
    // because the list counts in int16_t.
    if (!pointer_list || role < 0 || role >= INT16_MAX) {
        delete pointer;
        return;
    }
    pointer_list->set(pointer, role, true);
}

void select_mouse_pointer(MOUSE_POINTER_HOLDER &holder, int32_t role)
{
    if (role == holder.role)
        return;
    if (!pointer_list || role < 0 || role >= pointer_list->get_count())
        return;
    holder.pointer = *pointer_list->get_element_address(role);
    if (!holder.pointer)
        return;
    holder.pointer->show();
    holder.role = role;
}

void show_mouse_pointer_again(const MOUSE_POINTER_HOLDER &holder)
{
    if (MOUSE_POINTER *pointer = live_pointer(holder))
        pointer->show();
}

void query_mouse_pointer(const MOUSE_POINTER_HOLDER &holder, POINT &hot_spot, POINT &size)
{
    if (MOUSE_POINTER *pointer = live_pointer(holder)) {
        pointer->get_hot_spot(hot_spot);
        pointer->get_size(size);
    }
}

void release_mouse_pointers()
{
    delete pointer_list;
    // Makes live_pointer refuse old holders and lets a later registration start a new list.
    pointer_list = nullptr;
}

const MOUSE_POINTER_LIST *get_mouse_pointer_list()
{
    return pointer_list;
}
