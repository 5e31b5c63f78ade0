// Every message box a test binary shows, and every line it writes to the game's log, is
// captured here instead of reaching a screen or a file.
#pragma once

#include <string>
#include <vector>

struct CAPTURED_REPORT
{
    std::string caption;
    std::string body;
    // True for a box a person would have to answer, false for a line of the log.
    bool shown = true;
};

// The boxes shown and log lines written since the current test began (cleared before each test).
const std::vector<CAPTURED_REPORT> &get_captured_reports();
void clear_captured_reports();
// How many captured boxes have a body containing the given text.
int count_captured_reports(const char *body_part);
