#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(HostTicks, ManualTicksWrapAt32Bits)
{
    host::set_manual_ticks(0xFFFFFFF0u);
    EXPECT_EQ(host::get_tick_count(), 0xFFFFFFF0u);
    host::advance_manual_ticks(0x20);
    EXPECT_EQ(host::get_tick_count(), 0x10u);
    host::clear_manual_ticks();
}

TEST(HostPaths, ProgramFolderCanBePointedElsewhere)
{
    const char *old = std::getenv("BW4_PROGRAM_FOLDER");
    std::string saved = old ? old : "";
    setenv("BW4_PROGRAM_FOLDER", "/tmp/fixture", 1);
    EXPECT_EQ(host::get_program_folder(), "/tmp/fixture/");
    unsetenv("BW4_PROGRAM_FOLDER");
    const std::string real = host::get_program_folder();
    EXPECT_EQ(real.back(), '/');
    EXPECT_NE(real, "/tmp/fixture/");
    if (old)
        setenv("BW4_PROGRAM_FOLDER", saved.c_str(), 1);
}
