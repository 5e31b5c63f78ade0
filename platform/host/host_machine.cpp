/*
 * Answers questions about the machine: processors, clock speed, memory and locale. Clock and
 * memory figures come from small system text files, which are read into a string up to a limit,
 * searched for a line by its key and parsed as a number with one decimal. The readers that take
 * paths do the work, and their counterparts without paths supply the system's own. A fact that
 * cannot be found becomes a fallback such as 0, 1, an empty string or false.
 */
#include "platform/host/host_preferences.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace host {
namespace {

// The first bytes of a small system file; empty when it cannot be read.
std::string read_small_file(const std::string &path, size_t limit)
{
    std::string contents;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return contents;
    char buffer[4096];
    // Reads until the end of the file or the limit without asking for the file's size, which
    // system files often give as 0. The last block may overshoot, so the result is trimmed
    // afterwards.
    while (contents.size() < limit) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        contents.append(buffer, static_cast<size_t>(got));
    }
    close(descriptor);
    if (contents.size() > limit)
        contents.resize(limit);
    return contents;
}

// The whole number at the start of text (after blanks), rounded from its first
// decimal; false when there is no digit. Kept from overflowing.
bool parse_number(const char *text, uint64_t &value, int32_t &tenths)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    // Nothing is stored before this test, so on failure the caller's value and tenths stay as they
    // were.
    if (*text < '0' || *text > '9')
        return false;
    value = 0;
    while (*text >= '0' && *text <= '9') {
        // Once another digit might overflow, further digits are skipped but still stepped over, so
        // the decimal point is found.
        if (value < UINT64_MAX / 10 - 10)
            value = value * 10 + static_cast<uint64_t>(*text - '0');
        ++text;
    }
    tenths = 0;
    // The decimal is handed back apart and the caller rounds: "2399.998" gives 2399 and 9, which
    // read_processor_mhz makes 2400.
    if (*text == '.' && text[1] >= '0' && text[1] <= '9')
        tenths = text[1] - '0';
    return true;
}

uint32_t clamp_to_32_bits(uint64_t value)
{
    return value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
}

uint32_t read_cpufreq_mhz(const std::string &file)
{
    const std::string text = read_small_file(file, 64);
    uint64_t khz = 0;
    int32_t tenths = 0;
    if (!parse_number(text.c_str(), khz, tenths))
        return 0;
    // Adding half the divisor rounds to the nearest: 2399600 kHz gives 2400 MHz.
    return clamp_to_32_bits((khz + 500) / 1000);
}

// The number after the colon of the first line that begins with key.
bool find_keyed_number(const std::string &text, const char *key, uint64_t &value, int32_t &tenths)
{
    const size_t key_length = std::strlen(key);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // The key must stand at the start of a line, so "Cached:" does not match "SwapCached:".
        if (text.compare(start, key_length, key) == 0) {
            const size_t colon = text.find(':', start);
            // The colon must lie on the same line. The first line with key and colon decides, even
            // when no number follows.
            if (colon != std::string::npos && colon < end) {
                const std::string rest = text.substr(colon + 1, end - colon - 1);
                return parse_number(rest.c_str(), value, tenths);
            }
        }
        start = end + 1;
    }
    return false;
}

// The room a process of this build has for its addresses when nothing limits it.
uint64_t get_user_address_space()
{
    // 128 TiB for a 64-bit build, 3 GiB for a 32-bit one.
    return sizeof(void *) >= 8 ? (uint64_t{1} << 47) : (uint64_t{3} << 30);
}

} // namespace

int32_t get_processor_count()
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    if (count < 1)
        return 1;
    return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

std::string get_machine_architecture()
{
    utsname names{};
    if (uname(&names) != 0)
        return std::string();
    return names.machine;
}

uint32_t read_processor_mhz(const std::string &sys_cpu_folder, const std::string &cpuinfo_path)
{
    // Only the first processor is asked, and its figure stands for them all. A result of 0 means
    // unknown and moves on to the next source.
    const std::string cpufreq = sys_cpu_folder + "/cpu0/cpufreq/";
    // The base frequency is the rated clock; the highest one may include a boost.
    if (const uint32_t mhz = read_cpufreq_mhz(cpufreq + "base_frequency"))
        return mhz;
    if (const uint32_t mhz = read_cpufreq_mhz(cpufreq + "cpuinfo_max_freq"))
        return mhz;
    const std::string cpuinfo = read_small_file(cpuinfo_path, 1024 * 1024);
    uint64_t mhz = 0;
    int32_t tenths = 0;
    if (!find_keyed_number(cpuinfo, "cpu MHz", mhz, tenths))
        return 0;
    return clamp_to_32_bits(mhz + (tenths >= 5 ? 1 : 0));
}

uint32_t get_processor_mhz()
{
    return read_processor_mhz("/sys/devices/system/cpu", "/proc/cpuinfo");
}

bool read_memory_facts(const std::string &meminfo_path, MEMORY_FACTS &facts)
{
    const std::string meminfo = read_small_file(meminfo_path, 64 * 1024);
    uint64_t total = 0;
    int32_t tenths = 0;
    // Without a total the call fails and facts is left untouched.
    if (!find_keyed_number(meminfo, "MemTotal:", total, tenths))
        return false;
    uint64_t available = 0;
    // When the file has no MemAvailable line, free memory, buffers and cache are added up as an
    // estimate; a missing part counts as nothing.
    if (!find_keyed_number(meminfo, "MemAvailable:", available, tenths)) {
        uint64_t part = 0;
        if (find_keyed_number(meminfo, "MemFree:", part, tenths))
            available += part;
        if (find_keyed_number(meminfo, "Buffers:", part, tenths))
            available += part;
        if (find_keyed_number(meminfo, "Cached:", part, tenths))
            available += part;
    }
    // The file counts in kB.
    const uint64_t largest_kb = UINT64_MAX >> 10;
    // Capping at largest_kb before the shift keeps the change from kB to bytes from overflowing.
    facts.total_physical = (total > largest_kb ? largest_kb : total) << 10;
    facts.available_physical = (available > largest_kb ? largest_kb : available) << 10;
    // Keeps available from exceeding the total, which the estimate could otherwise do.
    if (facts.available_physical > facts.total_physical)
        facts.available_physical = facts.total_physical;

    facts.total_virtual = get_user_address_space();
    rlimit limit{};
    // A limit on the address space counts only when it is tighter than what the build can address.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < facts.total_virtual)
        facts.total_virtual = limit.rlim_cur;
    uint64_t used_kb = 0;
    const std::string status = read_small_file("/proc/self/status", 64 * 1024);
    if (!find_keyed_number(status, "VmSize:", used_kb, tenths))
        used_kb = 0;
    const uint64_t used = used_kb > largest_kb ? UINT64_MAX : used_kb << 10;
    // Use at or beyond the total gives 0, since the unsigned subtraction would wrap round to a
    // huge number. An unreadable status counts as no use.
    facts.available_virtual = used < facts.total_virtual ? facts.total_virtual - used : 0;
    return true;
}

bool get_memory_facts(MEMORY_FACTS &facts)
{
    return read_memory_facts("/proc/meminfo", facts);
}

std::string get_locale_name()
{
    // The order is the precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
    // set to nothing counts as unset.
    const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *name : names) {
        const char *value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return std::string();
}

} // namespace host
