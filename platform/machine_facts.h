// Facts about the machine from which the game chooses its defaults: processors,
// memory, the system's version code and a performance class derived from them.
#pragma once

#include <cstdint>

// Count (1-255), kind (2 Intel architecture, 3 PowerPC, 0 any other) and clock in MHz
// (800 when the machine does not say). Always true.
bool get_processor_facts(uint8_t &count, uint8_t &kind, uint32_t &mhz);

// 1, 2 or 3, computed on the first call and kept for the rest of the run.
int32_t get_performance_class();
// The class of a machine with that much total physical memory and virtual address
// space (MB), that many processors and that clock.
int32_t compute_performance_class(uint32_t physical_mb, uint32_t virtual_mb, uint8_t processors, uint32_t mhz);

// Available physical memory and available virtual address space in MB. Always true.
bool get_free_memory(uint32_t &physical_mb, uint32_t &virtual_mb);

// System version codes: 2 (3.3), 3 (4.0 NT), 4 (4.0), 5 (4.10), 6 (4.90), 7 (5.0),
// 8 (5.1), 9 (5.2), 10 a later system, 12 anything else. 11 is no system: it stands
// for the running one where a code is asked for.
constexpr int32_t os_version_running = 11;
constexpr int32_t platform_windows = 1;
constexpr int32_t platform_nt = 2;
int32_t get_os_version_code();
int32_t get_os_version_code_for(uint32_t major, uint32_t minor, int32_t platform);
// True only for no feature name and the code 8 (after 11 became the running code).
bool is_os_feature_available(const char *feature, int32_t version_code);
