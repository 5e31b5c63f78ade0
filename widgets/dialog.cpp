#include "widgets/dialog.h"

WIDGET *show_yes_no_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                           uint32_t no_action)
{
    // No dialog class is registered with the toolkit yet: nothing is shown.
    return nullptr;
}
