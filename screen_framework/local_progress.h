// The progress display of the local window: shown with the title of its kind, a text
// and how many of how many steps are done; advanced one step at a time; closed.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>

struct LOCAL_PROGRESS
{
    bool shown = false;
    uint8_t kind = 255;
    RAW_STRING text;
    int32_t done = 0;
    int32_t total = 0;
};

void show_local_progress(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total);
void step_local_progress();
void end_local_progress();
const LOCAL_PROGRESS &get_local_progress();
