// What every game widget class shares: a child it drives looked up once by id and kind,
// the answer to 'file' for a class that loads its layout, and the reading of the current
// screen's update broadcast.
#pragma once

#include "foundation/raw_string.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class TYPED_VALUE;

// A child reference filled on first use: looked up by id in the owner and kept when it is
// of kind T, else kept as none for the life of the owner. The children a layout makes live
// as long as the owner, so the reference is never looked up again.
template <class T> class CACHED_CHILD
{
public:
    explicit CACHED_CHILD(uint32_t child_id) : id(child_id) {}

    T *get(CONTAINER &owner)
    {
        if (!looked_up) {
            looked_up = true;
            child = dynamic_cast<T *>(owner.find_child(id));
        }
        return child;
    }
    bool is_looked_up() const { return looked_up; }
    uint32_t get_child_id() const { return id; }

private:
    uint32_t id;
    T *child = nullptr;
    bool looked_up = false;
};

// Answers 'file' with the layout name; false for every other key.
bool answer_layout_name(uint32_t key, const char *layout_name, TYPED_VALUE &out);

// One 'updg' event as a class's update reader sees it: a key is to be refreshed when the
// whole screen was rebuilt ('allg') or the event names it.
class SCREEN_UPDATE
{
public:
    static constexpr uint32_t all_key = 0x616C6C67u; // 'allg'

    explicit SCREEN_UPDATE(const EVENT &event);

    bool is_all() const { return all; }
    bool wants(uint32_t key) const;
    // The current screen's value when the key is wanted; false when it is not wanted or
    // the screen has no such property.
    bool read(uint32_t key, TYPED_VALUE &out) const;
    // Whether the key is wanted; the value is read into out when present, and present
    // tells which.
    bool read_wanted(uint32_t key, TYPED_VALUE &out, bool &present) const;

private:
    const EVENT &event;
    bool all;
};
