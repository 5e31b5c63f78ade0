// The version of the competition file being read. Stage and settings readers branch on it
// for the older layouts; outside a read it is the version written now.
#pragma once

#include <cstdint>

namespace comp_file_versions {
constexpr int32_t current = 10;
} // namespace comp_file_versions

int32_t get_comp_file_version();
// The competition's load sets it for the length of its read and puts the current one back.
void set_comp_file_version(int32_t version);
