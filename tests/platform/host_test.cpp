#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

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

// A report written to a standard error that leads nowhere, or to a reader that takes
// nothing, is dropped: the program neither ends nor waits.
TEST(HostMessageBoxDeathTest, ReportsToAStandardErrorThatTakesNothingAreDropped)
{
    const auto write_reports = [] {
        for (int i = 0; i < 5; ++i)
            host::write_message_box_to_stderr("Warning", "KERNEL::tick() - refused", nullptr);
    };
    EXPECT_EXIT(
        {
            // Killed by the alarm, were anything to wait.
            alarm(5);
            std::signal(SIGPIPE, SIG_IGN);
            int ends[2];
            if (pipe(ends) != 0)
                std::_Exit(2);
            // A reader that reads nothing: the pipe is full.
            fcntl(ends[1], F_SETFL, O_NONBLOCK);
            const std::string filler(4096, 'x');
            while (write(ends[1], filler.data(), filler.size()) > 0) {
            }
            fcntl(ends[1], F_SETFL, 0);
            dup2(ends[1], 2);
            write_reports();
            // No reader at all.
            close(ends[0]);
            write_reports();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}
