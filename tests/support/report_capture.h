// Every message box a test binary shows is captured here instead of reaching a screen.
#pragma once

#include <string>
#include <vector>

struct CAPTURED_REPORT
{
    std::string caption;
    std::string body;
};

// The boxes shown since the current test began (cleared before each test).
const std::vector<CAPTURED_REPORT> &get_captured_reports();
void clear_captured_reports();
// How many captured boxes have a body containing the given text.
int count_captured_reports(const char *body_part);
