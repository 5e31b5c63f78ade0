#include "widgets/widget_flags.h"

namespace {

const FLAG_NAME widget_flag_names[] = {
    {"initialised", WIDGET_FLAGS::not_initialised},
    {"visible", WIDGET_FLAGS::visible},
    {"enabled", WIDGET_FLAGS::enabled},
    {"changed", WIDGET_FLAGS::changed},
    {"accepts_focus", WIDGET_FLAGS::accepts_focus},
};

} // namespace

int32_t WIDGET_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = widget_flag_names;
    return static_cast<int32_t>(sizeof(widget_flag_names) / sizeof(widget_flag_names[0]));
}
