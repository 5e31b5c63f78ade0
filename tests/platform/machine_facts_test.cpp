#include "platform_fixture.h"

#include "platform/host/host_preferences.h"
#include "platform/machine_facts.h"

#include <gtest/gtest.h>

using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

TEST(MachineFacts, PerformanceClassFromMemoryAndProcessors)
{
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
    const int32_t once = get_performance_class();
    EXPECT_GE(once, 1);
    EXPECT_LE(once, 3);
    EXPECT_EQ(get_performance_class(), once);
}

TEST(MachineFacts, VersionCodes)
{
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
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 0u);

    write_file(cpuinfo, "processor\t: 0\nmodel name\t: Test\ncpu MHz\t\t: 1999.968\n\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 2000u);
    write_file(cpufreq / "cpuinfo_max_freq", "3600000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 3600u);
    write_file(cpufreq / "base_frequency", "2400000\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 2400u);
    write_file(cpufreq / "base_frequency", "garbage\n");
    EXPECT_EQ(host::read_processor_mhz(sys.string(), cpuinfo.string()), 3600u);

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
    EXPECT_EQ(facts.total_physical >> 20, 256u);
    EXPECT_EQ(facts.available_physical >> 20, 100u);
    EXPECT_GE(facts.total_virtual, facts.available_virtual);

    // Without MemAvailable the free, buffer and cache memory count.
    write_file(meminfo, "MemTotal: 262144 kB\nMemFree: 1024 kB\nBuffers: 1024 kB\nCached: 2048 kB\nSwapCached: 999999 kB\n");
    ASSERT_TRUE(host::read_memory_facts(meminfo.string(), facts));
    EXPECT_EQ(facts.available_physical >> 20, 4u);

    uint32_t physical = 0, virtual_mb = 0;
    EXPECT_TRUE(get_free_memory(physical, virtual_mb));
    EXPECT_GT(physical, 0u);
}
