// The toolkit's ready-made dialogs.
#pragma once

#include <cstdint>

class RAW_STRING;
class WIDGET;

// A dialog asking yes or no: its 'yes ' and 'no  ' buttons raise the given actions (0 for
// none). Answers the dialog, or none while no dialog class is registered to build it.
WIDGET *show_yes_no_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                           uint32_t no_action);
