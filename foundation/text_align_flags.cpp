/*
 * Supplies the table that pairs each alignment bit's text name with its value.
 */
#include "foundation/text_align_flags.h"

namespace {

// "centre" is 0x03, both axis bits together, so that value also contains "centre_x" and
// "centre_y".
const FLAG_NAME names[] = {
    {"centre", TEXT_ALIGN_FLAGS::centre},     {"centre_x", TEXT_ALIGN_FLAGS::centre_x},
    {"centre_y", TEXT_ALIGN_FLAGS::centre_y}, {"left", TEXT_ALIGN_FLAGS::left},
    {"right", TEXT_ALIGN_FLAGS::right},       {"top", TEXT_ALIGN_FLAGS::top},
    {"bottom", TEXT_ALIGN_FLAGS::bottom},     {"can_scale", TEXT_ALIGN_FLAGS::can_scale},
};

} // namespace

int32_t TEXT_ALIGN_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = names;
    return static_cast<int32_t>(sizeof names / sizeof names[0]);
}
