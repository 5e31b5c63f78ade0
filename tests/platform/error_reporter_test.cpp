/*
 * Checks how report_error turns a flag, a text and a code into a caption and a body, and what
 * becomes of the program afterwards. Reports made with true are read back through
 * get_captured_reports, while the log test takes the sink out for a moment and reads the written
 * files instead. Reports made with false end the run: outside the main loop with exit status 255,
 * inside it by unwinding the stack to run_program_entry. For the latter, guards and a control that
 * fails on its third step count their own destruction.
 */
#include "foundation/error_reporter.h"
#include "platform/control.h"
#include "platform/program_entry.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

// A warning is a line of the log, never a box a person has to answer: the operation
// that reported it goes on and the clock with it.
TEST(ErrorReporter, WarningIsLoggedWithItsTextAloneAndShowsNoBox)
{
    report_error(true, "array access out of bounds", 0);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warning");
    EXPECT_EQ(get_captured_reports()[0].body, "array access out of bounds");
    EXPECT_FALSE(get_captured_reports()[0].shown);
}

// The code is widened with its sign to 32 bits and printed in hex with at least four digits, so 12
// gives 0x000C and the 16-bit -1 gives 0xFFFFFFFF.
TEST(ErrorReporter, CodeIsAppendedToTitleAndRepeatedInBody)
{
    const struct { int16_t code; const char *caption; } cases[] = {
        {12, "Warning 0x000C"},
        {-1, "Warning 0xFFFFFFFF"},
        {0x1234, "Warning 0x1234"},
    };
    for (const auto &c : cases) {
        // Clearing first keeps the expected count at one for each case.
        clear_captured_reports();
        report_error(true, "Unable to open window", c.code);
        ASSERT_EQ(get_captured_reports().size(), 1u);
        EXPECT_EQ(get_captured_reports()[0].caption, c.caption);
        EXPECT_EQ(get_captured_reports()[0].body, std::string(c.caption) + ": Unable to open window");
        EXPECT_FALSE(get_captured_reports()[0].shown);
    }
}

// Neither an empty nor a null text leaves a captured report, not even an unshown one.
TEST(ErrorReporter, EmptyTextShowsNoBox)
{
    report_error(true, "", 0);
    report_error(true, nullptr, 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

// The log's own file: beside the preferences, one dated line a report, appended.
TEST(ErrorReporter, TheDefaultLogAppendsDatedLinesBesideThePreferences)
{
    TEMP_FOLDER home;
    SCOPED_VARIABLE config("XDG_CONFIG_HOME", home.path.string().c_str());
    host::LOG_SINK sink = nullptr;
    void *context = nullptr;
    // The sink and its context are put back before the first check, because a failing ASSERT
    // returns at once and would leave later tests without them.
    host::get_log_sink(sink, context);
    host::set_log_sink(nullptr, nullptr);
    host::set_manual_time_seconds(1041379200); // 1 January 2003, midnight
    host::write_log_line("Log Test", "Warning", "RULE_GROUP_MANAGER::create_rule_groups() - first");
    report_error(true, "second", 0);
    host::clear_manual_time_seconds();
    host::set_log_sink(sink, context);
    EXPECT_TRUE(get_captured_reports().empty());

    std::ifstream first(host::get_log_file_path("Log Test"));
    std::string line;
    ASSERT_TRUE(std::getline(first, line));
    EXPECT_EQ(line, "2003-01-01 00:00:00 Warning: RULE_GROUP_MANAGER::create_rule_groups() - first");
    // A second read must fail: one report writes exactly one line.
    EXPECT_FALSE(std::getline(first, line));
    // Without an application object the report is the game's, in its own log.
    std::ifstream second(host::get_log_file_path("Benchwright 4"));
    ASSERT_TRUE(std::getline(second, line));
    EXPECT_EQ(line, "2003-01-01 00:00:00 Warning: second");
    EXPECT_EQ(home.path / "Quillmoor Ltd" / "Log Test" / "log.txt",
              std::filesystem::path(host::get_log_file_path("Log Test")));
}

TEST(ErrorReporterDeathTest, ErrorOutsideTheLoopExitsWith255)
{
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test program
    // itself.
    EXPECT_EXIT(report_error(false, "Unable to open window", 12), testing::ExitedWithCode(255), "");
}

namespace {

int destroyed_guards = 0;
int destroyed_controls = 0;
bool reached_after_error = false;

struct GUARD
{
    ~GUARD() { ++destroyed_guards; }
};

// Called with 4, this stacks five frames with a guard in each before the innermost one reports the
// error. A frame that resumed normally would set reached_after_error.
void fail_deep_down(int depth)
{
    GUARD guard;
    if (depth == 0)
        report_error(false, "TEST::step() - failed", 12);
    else
        fail_deep_down(depth - 1);
    reached_after_error = true;
}

class FAILING_CONTROL : public CONTROL
{
public:
    FAILING_CONTROL() : CONTROL("Test Application") {}
    ~FAILING_CONTROL() override { ++destroyed_controls; }
    bool run_step() override
    {
        ++steps;
        if (steps == 3)
            fail_deep_down(4);
        return true;
    }
    int steps = 0;
};

FAILING_CONTROL *built = nullptr;

CONTROL *build_failing()
{
    built = new FAILING_CONTROL;
    return built;
}

} // namespace

TEST(ErrorReporter, ErrorInsideTheLoopUnwindsToTheEntry)
{
    char name[] = "bw4";
    char *argv[] = {name, nullptr};
    // Without windows only a console server keeps the loop turning until the third step.
    set_console_server(true);
    // The entry returns 0 even after the error, and the control from build_failing is destroyed by
    // then although nothing here deletes it.
    EXPECT_EQ(run_program_entry(1, argv, build_failing), 0);
    set_console_server(false);
    EXPECT_EQ(destroyed_guards, 5);
    EXPECT_EQ(destroyed_controls, 1);
    EXPECT_FALSE(reached_after_error);
    EXPECT_FALSE(is_main_loop_running());
    EXPECT_EQ(get_control(), nullptr);
    // An error ends the game: the person is shown why.
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_TRUE(get_captured_reports()[0].shown);
    EXPECT_EQ(get_captured_reports()[0].caption, "Error 0x000C");
    EXPECT_EQ(get_captured_reports()[0].body, "Error 0x000C: TEST::step() - failed");
}
