#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A box is as wide as its longest line: a long line is broken at its last blank inside the
// width, a word longer than the width at the width, and the lines already there stay.
TEST(HostMessageBox, LongLinesAreBrokenToTheWidth)
{
    const struct
    {
        const char *text;
        const char *wrapped;
    } cases[] = {
        {"", ""},
        {"short", "short"},
        {"exactly ten", "exactly\nten"},
        {"ten chars!", "ten chars!"},
        {"one two three four", "one two\nthree four"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy"},
        {"a    b          c", "a    b\nc"},
        {"first line\n\nsecond one too long", "first line\n\nsecond one\ntoo long"},
        {"ends with\n", "ends with\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(host::wrap_message_lines(c.text, 10), c.wrapped) << c.text;
    // Every line of a long report fits the box's width.
    const std::string report = host::wrap_message_lines(
        "not well-formed (invalid token) at line 1 of screens/setup\n\n"
        "PK\x03\x04 a context line of the damaged layout that runs on much further than any box could show",
        72);
    size_t start = 0;
    while (start < report.size()) {
        const size_t end = std::min(report.find('\n', start), report.size());
        EXPECT_LE(end - start, 72u);
        start = end + 1;
    }
    EXPECT_NE(report.find("any box could show"), std::string::npos);
}
