#include "widgets/layout_flags.h"

namespace {

// Whole axes come before their sides, so that the text form says "horizontal," rather
// than "left,right,".
const FLAG_NAME layout_flag_names[] = {
    {"all", LAYOUT_FLAGS::all},           {"horizontal", LAYOUT_FLAGS::horizontal},
    {"vertical", LAYOUT_FLAGS::vertical}, {"left", LAYOUT_FLAGS::left},
    {"right", LAYOUT_FLAGS::right},       {"top", LAYOUT_FLAGS::top},
    {"bottom", LAYOUT_FLAGS::bottom},     {"middle", LAYOUT_FLAGS::middle},
    {"fill", LAYOUT_FLAGS::fill},         {"extend", LAYOUT_FLAGS::extend},
};

} // namespace

int32_t LAYOUT_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = layout_flag_names;
    return static_cast<int32_t>(sizeof(layout_flag_names) / sizeof(layout_flag_names[0]));
}
