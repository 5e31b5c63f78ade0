/*
 * Checks the platform's figures about the machine: its performance class, operating system codes,
 * processor clock and memory. Fixed tables and small files written to a temporary folder pin the
 * exact arithmetic and the fallback order. The last test instead reads /sys and /proc itself,
 * works out the same figures with the helpers below, and compares them with what the platform code
 * reports. That test runs only where those files can be read, and it allows a margin for figures
 * that move between two readings.
 */
#include "platform_fixture.h"

#include "platform/host/host_preferences.h"
#include "platform/machine_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

using platform_fixture::read_file;
using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

namespace {

// The number after the colon of the first line of text that begins with key; -1 when
// there is none.
double keyed_number(const std::string &text, const std::string &key)
{
    // The key is matched as a prefix, so the lines' order matters when two keys begin alike.
    // strtod skips the blanks after the colon and stops at the unit: "MemTotal:  262144 kB" gives
    // 262144.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (line.compare(0, key.size(), key) == 0 && colon != std::string::npos)
            return std::strtod(line.c_str() + colon + 1, nullptr);
    }
    // Callers divide by 1024 before testing, which keeps the sign, so a missing key still shows as
    // a negative figure.
    return -1;
}

// A kernel CPU list such as "0-3,6,8-9" counts 7.
int32_t count_cpu_list(const std::string &list)
{
    // Both ends of a range count: "0-3" adds 4, "6" adds 1 and "8-9" adds 2. An empty list adds
    // nothing, and atoi stops at the newline that ends the kernel's text.
    int32_t count = 0;
    std::istringstream ranges(list);
    for (std::string range; std::getline(ranges, range, ',');) {
        const size_t dash = range.find('-');
        const int32_t first = std::atoi(range.c_str());
        const int32_t last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
        count += last - first + 1;
    }
    return count;
}

// A clock file of the kernel's, in kHz, as MHz; 0 when there is none.
uint32_t cpufreq_mhz(const char *name)
{
    const std::string text = read_file(std::string("/sys/devices/system/cpu/cpu0/cpufreq/") + name);
    // Empty or non-numeric text becomes 0 here. Adding 500 before the division rounds to the
    // nearest MHz: 1999968 kHz gives 2000, not 1999.
    const long long khz = std::atoll(text.c_str());
    return khz > 0 ? static_cast<uint32_t>((khz + 500) / 1000) : 0;
}

} // namespace

TEST(MachineFacts, PerformanceClassFromMemoryAndProcessors)
{
    // Neighbouring rows pin the borders. With 97 MB and one processor at 1401 MHz, 160 MB of
    // address space gives class 2 and 159 gives 1; at 1400 MHz even 256 MB gives only 1. The
    // 0xFFFFFFFF row must count as a huge size, since read as a signed number it would be -1.
    const struct
    {
        uint32_t physical, virtual_mb;
        uint8_t processors;
        uint32_t mhz;
        int32_t expected;
    } cases[] = {
        {256, 2048, 1, 2400, 2}, {256, 2048, 2, 2400, 3}, {64, 2048, 2, 2400, 1},  {256, 2048, 1, 2600, 3},
        {128, 2048, 2, 3000, 2}, {97, 160, 1, 1401, 2},   {97, 159, 1, 1401, 1},   {256, 2048, 1, 1400, 1},
        {200, 0xFFFFFFFFu, 4, 3000, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(compute_performance_class(c.physical, c.virtual_mb, c.processors, c.mhz), c.expected)
            << c.physical << " " << c.virtual_mb << " " << int(c.processors) << " " << c.mhz;
    // The class of the machine running the test is not known here, so only its range and its
    // repeatability are checked.
    const int32_t once = get_performance_class();
    EXPECT_GE(once, 1);
    EXPECT_LE(once, 3);
    EXPECT_EQ(get_performance_class(), once);
}

TEST(MachineFacts, VersionCodes)
{
    // Code 12 is expected for pairs that match no other code, such as 3.51, 5.3 or platform 0. NT
    // 5.91 shares code 10 with 6.0 and 10.0, although 5.3 does not.
    const struct
    {
        uint32_t major, minor;
        int32_t platform;
        int32_t code;
    } cases[] = {
        {5, 1, platform_nt, 8}, {4, 10, platform_windows, 5}, {4, 0, platform_nt, 3}, {4, 0, platform_windows, 4},
        {6, 0, platform_nt, 10}, {3, 3, platform_nt, 2},     {3, 51, platform_nt, 12}, {4, 90, platform_windows, 6},
        {5, 0, platform_nt, 7}, {5, 2, platform_nt, 9},      {5, 91, platform_nt, 10}, {4, 0, 0, 12},
        {2, 0, platform_nt, 12}, {5, 3, platform_nt, 12},    {10, 0, platform_nt, 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(get_os_version_code_for(c.major, c.minor, c.platform), c.code) << c.major << "." << c.minor;

    EXPECT_TRUE(is_os_feature_available(nullptr, os_version_running));
    EXPECT_TRUE(is_os_feature_available(nullptr, 8));
    // A feature name alone turns the answer to false, as version 8 passes without one.
    EXPECT_FALSE(is_os_feature_available("layered windows", 8));
    EXPECT_FALSE(is_os_feature_available(nullptr, 10));
    EXPECT_FALSE(is_os_feature_available(nullptr, 12));
}

TEST(MachineFacts, ProcessorClockFromSysOrCpuinfo)
{
    TEMP_FOLDER temp;
    const auto sys = temp.path / "cpu";
    const auto cpufreq = sys / "cpu0" / "cpufreq";
    const auto cpuinfo = temp.path / "cpuinfo";
    // Neither source exists yet, and the answer is then 0 rather than a default clock.
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 0u);

    // Two processors with different clocks show that the first one listed is used; 1999.968 rounds
    // up to 2000.
    write_file(cpuinfo, "processor\t: 0\nmodel name\t: Test\ncpu MHz\t\t: 1999.968\n\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 2000u);
    // From here each new file outranks those already written, which stay in place, so the answer
    // must change each time. Unreadable text in base_frequency falls back to the maximum clock.
    write_file(cpufreq / "cpuinfo_max_freq", "3600000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 3600u);
    write_file(cpufreq / "base_frequency", "2400000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 2400u);
    write_file(cpufreq / "base_frequency", "garbage\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 3600u);

    // The kind starts at 9, a value rejected below, so the call must really set it.
    uint8_t count = 0, kind = 9;
    uint32_t mhz = 0;
    EXPECT_TRUE(get_processor_facts(count, kind, mhz));
    EXPECT_GE(count, 1);
    EXPECT_GT(mhz, 0u);
    EXPECT_TRUE(kind == 0 || kind == 2 || kind == 3);
}

TEST(MachineFacts, MemoryFromMeminfo)
{
    TEMP_FOLDER temp;
    const auto meminfo = temp.path / "meminfo";
    host::MEMORY_FACTS facts;
    EXPECT_FALSE(host::read_memory_facts(meminfo.string(), facts));

    write_file(meminfo, "MemTotal:         262144 kB\nMemFree:           10240 kB\nMemAvailable:     102400 kB\n");
    ASSERT_TRUE(host::read_memory_facts(meminfo.string(), facts));
    // The facts are in bytes and the shift by 20 turns them into MB: 262144 kB is 256 MB.
    // Available memory is 100, from MemAvailable, where MemFree would give 10.
    EXPECT_EQ(facts.total_physical >> 20, 256u);
    EXPECT_EQ(facts.available_physical >> 20, 100u);
    EXPECT_GE(facts.total_virtual, facts.available_virtual);

    // Without MemAvailable the free, buffer and cache memory count.
    write_file(meminfo, "MemTotal: 262144 kB\nMemFree: 1024 kB\nBuffers: 1024 kB\nCached: 2048 kB\nSwapCached: 999999 kB\n");
    ASSERT_TRUE(host::read_memory_facts(meminfo.string(), facts));
    // 1024 + 1024 + 2048 kB make 4 MB. The large SwapCached figure would show at once if it were
    // mistaken for Cached.
    EXPECT_EQ(facts.available_physical >> 20, 4u);

    uint32_t physical = 0, virtual_mb = 0;
    EXPECT_TRUE(get_free_memory(physical, virtual_mb));
    EXPECT_GT(physical, 0u);
}

TEST(MachineFacts, FiguresAreTheSystemsOwn)
{
    const std::string online = read_file("/sys/devices/system/cpu/online");
    const std::string meminfo = read_file("/proc/meminfo");
    if (online.empty() || meminfo.empty())
        GTEST_SKIP() << "this system shows no /sys/devices/system/cpu/online or /proc/meminfo";

    uint8_t count = 0, kind = 9;
    uint32_t mhz = 0;
    ASSERT_TRUE(get_processor_facts(count, kind, mhz));
    // The count is held in eight bits, so the expected figure stops at 255 too.
    EXPECT_EQ(count, std::min(count_cpu_list(online), 255));
    // The rated clock, else the highest, else the first one /proc/cpuinfo names, else 800.
    uint32_t expected_mhz = cpufreq_mhz("base_frequency");
    if (expected_mhz == 0)
        expected_mhz = cpufreq_mhz("cpuinfo_max_freq");
    if (expected_mhz == 0) {
        // A missing "cpu MHz" line gives -1, which fails the test for a positive clock and selects
        // 800.
        const double listed = keyed_number(read_file("/proc/cpuinfo"), "cpu MHz");
        expected_mhz = listed > 0 ? static_cast<uint32_t>(listed + 0.5) : 800;
    }
    EXPECT_EQ(mhz, expected_mhz);
    const std::string arch = read_file("/proc/sys/kernel/arch");
    if (!arch.empty()) {
        // Prefixes are compared because the text ends in a newline. The second form takes i386 to
        // i686, and the size check keeps compare from starting past the end of a short name, which
        // would throw.
        const bool intel =
            arch.compare(0, 6, "x86_64") == 0 || (arch.size() >= 4 && arch[0] == 'i' && arch.compare(2, 2, "86") == 0);
        const bool powerpc = arch.compare(0, 3, "ppc") == 0;
        EXPECT_EQ(kind, intel ? 2 : powerpc ? 3 : 0) << arch;
    }

    // Free memory moves while the test looks, more so on a busy machine: the figure must
    // lie within an eighth of the machine's memory of what the system says around it.
    const double total_mb = keyed_number(meminfo, "MemTotal") / 1024;
    const double before_mb = keyed_number(meminfo, "MemAvailable") / 1024;
    uint32_t physical = 0, virtual_mb = 0;
    ASSERT_TRUE(get_free_memory(physical, virtual_mb));
    const double after_mb = keyed_number(read_file("/proc/meminfo"), "MemAvailable") / 1024;
    ASSERT_GT(total_mb, 0);
    if (before_mb >= 0) {
        // With 8192 MB in all and readings of 4000 and 3900, figures from 2876 to 5024 pass.
        EXPECT_GE(physical, std::min(before_mb, after_mb) - total_mb / 8);
        EXPECT_LE(physical, std::max(before_mb, after_mb) + total_mb / 8);
    }

    // The address space: the limit this process runs under (or the 47 bits a 64-bit
    // process has), less what it already uses.
    const std::string limits = read_file("/proc/self/limits");
    const size_t line = limits.find("Max address space");
    ASSERT_NE(line, std::string::npos);
    // "Max address space" is 17 characters long, so the first word after it is the soft limit,
    // either a number of bytes or "unlimited".
    std::istringstream fields(limits.substr(line + 17));
    std::string soft;
    fields >> soft;
    double space_mb = sizeof(void *) >= 8 ? double(uint64_t{1} << 47) / (1 << 20) : 3072.0;
    if (soft != "unlimited")
        space_mb = std::min(space_mb, std::strtod(soft.c_str(), nullptr) / (1 << 20));
    const double used_mb = keyed_number(read_file("/proc/self/status"), "VmSize") / 1024;
    // The process may map or release memory between the two readings, hence the margin of 1024 MB.
    EXPECT_NEAR(virtual_mb, space_mb - used_mb, 1024.0);

    // The class rests on the total memory and the whole address space, not on the free amounts, so
    // it does not vary with the machine's load.
    EXPECT_EQ(get_performance_class(),
              compute_performance_class(static_cast<uint32_t>(total_mb), static_cast<uint32_t>(space_mb), count,
                                        expected_mhz));
}
