// A base for objects held by several owners at once: the last owner to let go deletes it.
#pragma once

#include <cstdint>

class REFERENCE_COUNTED
{
public:
    REFERENCE_COUNTED() = default;
    // A copy is a new object: nobody holds it yet.
    REFERENCE_COUNTED(const REFERENCE_COUNTED &) {}
    REFERENCE_COUNTED &operator=(const REFERENCE_COUNTED &) { return *this; }
    virtual ~REFERENCE_COUNTED() = default;

    // Called once the last holder has let go, just before the object is deleted.
    virtual void last_reference_gone() {}
    // Called on every release, before the count drops.
    virtual void before_release() {}

    void add_reference() { ++reference_count; }
    // Gives one reference back; giving back the last one deletes the object.
    void release();
    int32_t get_reference_count() const { return reference_count; }

private:
    int32_t reference_count = 0;
};
