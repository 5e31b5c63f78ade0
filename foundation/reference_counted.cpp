/*
 * Drops one reference and, at 0, deletes the object, which must therefore come from new.
 */
#include "foundation/reference_counted.h"

void REFERENCE_COUNTED::release()
{
    before_release();
    if (--reference_count == 0) {
        last_reference_gone();
        delete this;
    }
}
