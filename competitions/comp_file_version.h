// The version of the competition file being read. Stage and settings readers branch on it
// for the older layouts; outside a read it is the version written now.
#pragma once

#include <cstdint>

namespace comp_file_versions {
constexpr int32_t current = 10;
// The first version that keeps the qualified teams and the statistics' second form.
constexpr int32_t qualified_teams = 2;
} // namespace comp_file_versions

// The forms of the competition statistics' stream.
namespace stats_formats {
constexpr uint8_t first = 1;
constexpr uint8_t current = 2;
} // namespace stats_formats

int32_t get_comp_file_version();
// The competition's load sets it for the length of its read and puts the current one back.
void set_comp_file_version(int32_t version);
// The form the statistics reader follows; the current one outside a competition file's read.
uint8_t get_stats_format();
void set_stats_format(uint8_t format);
