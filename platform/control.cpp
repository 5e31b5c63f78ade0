#include "platform/control.h"

#include "foundation/error_reporter.h"

#include <cstdio>

namespace {

CONTROL *the_control = nullptr;

} // namespace

CONTROL::CONTROL(const char *name)
{
    std::snprintf(application_name, sizeof(application_name), "%s", name ? name : "");
    if (the_control)
        report_error(false, "Second CONTROL class declared.", 0);
    the_control = this;
}

CONTROL::~CONTROL()
{
    if (the_control == this)
        the_control = nullptr;
}

CONTROL *get_control()
{
    return the_control;
}
