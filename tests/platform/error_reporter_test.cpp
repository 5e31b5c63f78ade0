#include "foundation/error_reporter.h"
#include "platform/control.h"
#include "platform/program_entry.h"
#include "report_capture.h"

#include <gtest/gtest.h>

TEST(ErrorReporter, WarningShowsTextAloneAndReturns)
{
    report_error(true, "array access out of bounds", 0);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warning");
    EXPECT_EQ(get_captured_reports()[0].body, "array access out of bounds");
}

TEST(ErrorReporter, CodeIsAppendedToTitleAndRepeatedInBody)
{
    const struct { int16_t code; const char *caption; } cases[] = {
        {12, "Warning 0x000C"},
        {-1, "Warning 0xFFFFFFFF"},
        {0x1234, "Warning 0x1234"},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        report_error(true, "Unable to open window", c.code);
        ASSERT_EQ(get_captured_reports().size(), 1u);
        EXPECT_EQ(get_captured_reports()[0].caption, c.caption);
        EXPECT_EQ(get_captured_reports()[0].body, std::string(c.caption) + ": Unable to open window");
    }
}

TEST(ErrorReporter, EmptyTextShowsNoBox)
{
    report_error(true, "", 0);
    report_error(true, nullptr, 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(ErrorReporterDeathTest, ErrorOutsideTheLoopExitsWith255)
{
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
    EXPECT_EQ(run_program_entry(1, argv, build_failing), 0);
    set_console_server(false);
    EXPECT_EQ(destroyed_guards, 5);
    EXPECT_EQ(destroyed_controls, 1);
    EXPECT_FALSE(reached_after_error);
    EXPECT_FALSE(is_main_loop_running());
    EXPECT_EQ(get_control(), nullptr);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Error 0x000C");
    EXPECT_EQ(get_captured_reports()[0].body, "Error 0x000C: TEST::step() - failed");
}
