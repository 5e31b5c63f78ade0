#include "foundation/error_reporter.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/string_heap.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "platform/host/host.h"
#include "platform/host/host_system.h"
#include "platform/main_loop.h"
#include "platform/qv_window_platform.h"
#include "platform/program_entry.h"
#include "platform_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using platform_fixture::CHILD_RESULT;
using platform_fixture::OTHER_COPY;
using platform_fixture::read_file;
using platform_fixture::run_child;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;

namespace {

// What the scripted application does, and what it saw.
struct SCRIPT
{
    bool console_server;
    int windows;        // fake windows listed at start
    int remove_windows; // the step that removes them all (0 never)
    int end_at;         // the step that answers false (0 never)
    int fail_at;        // the step that reports an error (0 never)
    int warn_at = 0;    // the step that reports a warning (0 never)
    int steps = 0;
    bool heaps_held_at_destruction = false;
    bool destroyed = false;
};

SCRIPT *script = nullptr;

QV_WINDOW *fake_window(int index)
{
    static QV_WINDOW_PLATFORM slots[8];
    return &slots[index];
}

class SCRIPTED_CONTROL : public CONTROL
{
public:
    SCRIPTED_CONTROL() : CONTROL("Test Application")
    {
        for (int i = 0; i < script->windows; ++i)
            add_window(fake_window(i));
    }
    ~SCRIPTED_CONTROL() override
    {
        script->destroyed = true;
        script->heaps_held_at_destruction = get_interned_text_heap()->get_bytes_stored() > 0;
    }
    bool run_step() override
    {
        const int step = ++script->steps;
        if (step == script->remove_windows)
            for (int i = 0; i < script->windows; ++i)
                remove_window(fake_window(i));
        if (step == script->warn_at)
            report_error(true, "SCRIPTED_CONTROL::run_step() - refused a message", 0);
        if (step == script->fail_at) {
            FOLDER::make_run_name();
            RAW_STRING interned("an interned text");
            interned.intern();
            report_error(false, "SCRIPTED_CONTROL::run_step() - failed", 0);
        }
        return step != script->end_at;
    }
};

CONTROL *build_scripted()
{
    set_console_server(script->console_server);
    return new SCRIPTED_CONTROL;
}

int run_entry(std::vector<const char *> arguments, KERNEL_BUILDER build)
{
    arguments.insert(arguments.begin(), "bw4");
    return run_program_entry(static_cast<int>(arguments.size()), const_cast<char **>(arguments.data()),
                             build);
}

class ProgramEntry : public testing::Test
{
protected:
    void TearDown() override
    {
        set_console_server(false);
        DYNLIB::set_library_files_allowed(false);
        set_main_loop_step_observer(nullptr);
        script = nullptr;
    }
};

} // namespace

TEST_F(ProgramEntry, StepComesFirstAndThePlatformPassEndsAWindowlessLoop)
{
    // The platform pass between two steps is where a missing window ends the loop.
    struct
    {
        SCRIPT script;
        int steps;
        int passes;
    } cases[] = {
        {{false, 0, 0, 1, 0}, 1, 0}, // "end" on the first step: no pass at all
        {{false, 0, 0, 0, 0}, 2, 1}, // no window: the first pass ends it after the next step
        {{true, 0, 0, 5, 0}, 5, 4},  // a console server runs without windows
        {{false, 2, 3, 0, 0}, 4, 3}, // the windows removed in step 3
        {{false, 1, 0, 6, 0}, 6, 5},
    };
    static int passes = 0;
    set_main_loop_step_observer([](CONTROL *) { ++passes; });
    for (auto &c : cases) {
        script = &c.script;
        passes = 0;
        EXPECT_EQ(run_entry({}, build_scripted), 0);
        EXPECT_EQ(c.script.steps, c.steps) << "case ending at " << c.script.end_at;
        EXPECT_EQ(passes, c.passes) << "case ending at " << c.script.end_at;
        EXPECT_TRUE(c.script.destroyed);
        EXPECT_EQ(get_control(), nullptr);
        EXPECT_FALSE(is_main_loop_running());
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(ProgramEntry, ErrorInAStepTearsDownInOrderAndAnswersZero)
{
    static const RAW_STRING kept = [] {
        RAW_STRING text("kept across the release");
        text.intern();
        return text;
    }();
    TEMP_FOLDER program;
    SCOPED_VARIABLE program_folder("BW4_PROGRAM_FOLDER", program.path.c_str());
    SCRIPT failing{true, 0, 0, 0, 3};
    script = &failing;
    EXPECT_EQ(run_entry({}, build_scripted), 0);
    EXPECT_EQ(failing.steps, 3);
    EXPECT_TRUE(failing.destroyed);
    // The kernel goes first, then the string heaps.
    EXPECT_TRUE(failing.heaps_held_at_destruction);
    EXPECT_EQ(get_interned_text_heap()->get_bytes_stored(), 0u);
    EXPECT_STREQ(kept.get_text(), "kept across the release");
    // So are the run's working folder and the single running copy.
    EXPECT_STREQ(FOLDER::get_run_name(), "");
    ASSERT_TRUE(std::filesystem::is_directory(program.path / "temp"));
    EXPECT_TRUE(std::filesystem::is_empty(program.path / "temp"));
    EXPECT_TRUE(OTHER_COPY(host::get_instance_lock_path("Test Application")).lock());
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].body, "SCRIPTED_CONTROL::run_step() - failed");
}

namespace {

CONTROL *build_failing_start()
{
    report_error(false, "KERNEL::KERNEL() - Could not start", 0);
    return nullptr;
}

} // namespace

TEST_F(ProgramEntry, ErrorDuringStartUpEndsTheProcessWith255AfterItsBox)
{
    EXPECT_EXIT(
        {
            host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
            run_entry({}, build_failing_start);
        },
        testing::ExitedWithCode(255), "^Error: KERNEL::KERNEL\\(\\) - Could not start\n$");
}

TEST_F(ProgramEntry, LibraryFilesAreAllowedOnlyBySwitch)
{
    EXPECT_EQ(run_entry({"-rule_libraries"}, nullptr), 0);
    EXPECT_TRUE(DYNLIB::are_library_files_allowed());
    EXPECT_EQ(run_entry({"\"-rule_libraries\""}, nullptr), 0);
    EXPECT_FALSE(DYNLIB::are_library_files_allowed());
    EXPECT_EQ(run_entry({}, nullptr), 0);
    EXPECT_FALSE(DYNLIB::are_library_files_allowed());
}

TEST_F(ProgramEntry, RestartIsOnlyForTheProgramsControl)
{
    restart_program(nullptr);
    SUCCEED();
}

TEST_F(ProgramEntry, RestartStartsTheSameArgumentsAgainAndEndsWithZero)
{
    TEMP_FOLDER temp;
    ASSERT_FALSE(temp.path.empty());
    const std::vector<std::string> arguments = {
        BW4_TEST_RESTART_HELPER, "-small_screen", "two words", "quote\"d", "back\\slash", ""};
    // The copy started again outlives its parent; this process adopts and waits for it.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const CHILD_RESULT first = run_child(arguments,
                                         {{"BW4_RESTART_OUTPUT", temp.path.string()},
                                          {"BW4_RESTART_GENERATION", ""},
                                          {"DISPLAY", ""},
                                          {"WAYLAND_DISPLAY", ""}},
                                         {}, temp.path);
    int status = 0;
    const pid_t second = waitpid(-1, &status, 0);
    prctl(PR_SET_CHILD_SUBREAPER, 0);

    EXPECT_TRUE(first.exited);
    EXPECT_EQ(first.exit_code, 0);
    // The kernel was destroyed before the new copy started; the step never returned.
    EXPECT_EQ(read_file(temp.path / "first"), "step\ndestroyed\n");
    ASSERT_GT(second, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string expected;
    for (const std::string &argument : arguments)
        expected += argument + '\0';
    EXPECT_EQ(read_file(temp.path / "second"), expected);
}

// A console server whose standard error has lost its reader reports a refusal and runs on.
void run_server_with_broken_stderr()
{
    alarm(5);
    // As a new process starts: a broken pipe would end it.
    std::signal(SIGPIPE, SIG_DFL);
    int ends[2];
    if (pipe(ends) != 0)
        std::_Exit(2);
    close(ends[0]);
    dup2(ends[1], 2);
    host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
    SCRIPT console{true, 0, 0, 3, 0};
    console.warn_at = 1;
    script = &console;
    const int code = run_entry({"-console_server"}, build_scripted);
    std::_Exit(code == 0 && console.steps == 3 ? 0 : 1);
}

TEST(ProgramEntryDeathTest, AStandardErrorWithNoReaderNeverEndsTheServer)
{
    EXPECT_EXIT(run_server_with_broken_stderr(), testing::ExitedWithCode(0), "");
}
