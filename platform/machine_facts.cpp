/*
 * Reduces what the host reports about processors and memory to small codes and megabyte counts,
 * with fixed substitutes for unknown values. The rules that rank a machine or a system version
 * work on their arguments alone, and separate functions feed them the values for the running
 * machine. The performance class is kept after its first computation, while free memory is asked
 * for anew on each call.
 */
#include "platform/machine_facts.h"

#include "platform/host/host_preferences.h"

#include <string>

namespace {

constexpr uint32_t unknown_mhz = 800;
constexpr uint8_t kind_intel = 2;
constexpr uint8_t kind_powerpc = 3;
constexpr int32_t unknown_os = 12;
constexpr int32_t picture_pointer_os = 8;

uint8_t get_processor_kind()
{
    const std::string machine = host::get_machine_architecture();
    // A 64-bit x86 machine runs the game as an Intel-architecture program.
    if (machine == "x86_64" || machine == "amd64" || machine == "i386" || machine == "i486" ||
        machine == "i586" || machine == "i686" || machine == "x86")
        return kind_intel;
    // Compares only the beginning, so longer names such as "ppc64le" match too.
    if (machine.compare(0, 3, "ppc") == 0 || machine.compare(0, 7, "powerpc") == 0)
        return kind_powerpc;
    return 0;
}

uint32_t to_mb(uint64_t bytes)
{
    // Rounds down to whole megabytes, so anything under 1,048,576 bytes counts as 0.
    const uint64_t mb = bytes >> 20;
    return mb > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(mb);
}

} // namespace

bool get_processor_facts(uint8_t &count, uint8_t &kind, uint32_t &mhz)
{
    const int32_t processors = host::get_processor_count();
    count = static_cast<uint8_t>(processors < 1 ? 1 : processors > 255 ? 255 : processors);
    kind = get_processor_kind();
    mhz = host::get_processor_mhz();
    // The substitute is below both clock limits of the performance class, so a machine of unknown
    // speed gets class 3 if it has several processors and enough memory, and otherwise class 1.
    if (mhz == 0)
        mhz = unknown_mhz;
    return true;
}

int32_t compute_performance_class(uint32_t physical_mb, uint32_t virtual_mb, uint8_t processors, uint32_t mhz)
{
    // Added in 64 bits, because two large counts could wrap around in 32.
    const uint64_t total = uint64_t{physical_mb} + virtual_mb;
    // All limits are exclusive. With 256 MB physical and 2048 MB virtual, two processors at 800
    // MHz give class 3, while one at 2000 MHz fails here and gets class 2 below.
    if (physical_mb > 128 && total > 512 && (mhz > 2500 || processors > 1))
        return 3;
    if (physical_mb > 96 && total > 256 && mhz > 1400)
        return 2;
    return 1;
}

int32_t get_performance_class()
{
    static const int32_t performance_class = [] {
        host::MEMORY_FACTS memory;
        host::get_memory_facts(memory);
        uint8_t count = 1;
        uint8_t kind = 0;
        uint32_t mhz = 0;
        get_processor_facts(count, kind, mhz);
        return compute_performance_class(to_mb(memory.total_physical), to_mb(memory.total_virtual), count, mhz);
    }();
    return performance_class;
}

bool get_free_memory(uint32_t &physical_mb, uint32_t &virtual_mb)
{
    host::MEMORY_FACTS memory;
    host::get_memory_facts(memory);
    physical_mb = to_mb(memory.available_physical);
    virtual_mb = to_mb(memory.available_virtual);
    return true;
}

int32_t get_os_version_code_for(uint32_t major, uint32_t minor, int32_t platform)
{
    if (major >= 6)
        return 10;
    if (major < 3 || major > 5)
        return unknown_os;
    // Comes before the tests for each major version, so 4.91 is a later system while 4.90 still
    // reaches its own case.
    if (minor > 90)
        return 10;
    if (major == 3)
        return minor == 3 ? 2 : unknown_os;
    if (major == 4) {
        switch (minor) {
        case 0:
            // Only version 4.0 needs the platform to tell two systems apart.
            return platform == platform_nt ? 3 : platform == platform_windows ? 4 : unknown_os;
        case 10:
            return 5;
        case 90:
            return 6;
        default:
            return unknown_os;
        }
    }
    switch (minor) {
    case 0:
        return 7;
    case 1:
        return 8;
    case 2:
        return 9;
    default:
        return unknown_os;
    }
}

int32_t get_os_version_code()
{
    // This platform offers everything the game asks of the system it knows best
    // (5.1): mouse pointers built from pictures with transparency among them.
    return get_os_version_code_for(5, 1, platform_nt);
}

bool is_os_feature_available(const char *feature, int32_t version_code)
{
    if (version_code == os_version_running)
        version_code = get_os_version_code();
    if (version_code == unknown_os)
        return false;
    // For the running system the code has become 8 by now, so a null feature gives true and any
    // named feature false.
    return !feature && version_code == picture_pointer_os;
}
