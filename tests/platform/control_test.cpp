/*
 * Checks the application object, its list of windows, the end of the main loop and the lock that
 * allows one running copy. A control registers itself while it lives, and the platform pass asks
 * it whether windows remain before it requests a quit. The lock, the console server setting and
 * the quit request belong to the process, not to a control, so the fixture resets them after each
 * test. Failures that end the program are checked in child processes.
 */
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_system.h"
#include "platform/main_loop.h"
#include "platform/qv_window_platform.h"
#include "platform_fixture.h"

#include <gtest/gtest.h>

using platform_fixture::OTHER_COPY;

namespace {

// Its step does no work, so whatever the tests observe comes from CONTROL and the platform pass.
class TEST_CONTROL : public CONTROL
{
public:
    explicit TEST_CONTROL(const char *name) : CONTROL(name) {}
    bool run_step() override { return false; }
};

// Windows that are never opened: the list keeps them and the platform pass finds
// nothing of theirs to present.
QV_WINDOW *fake_window(int index)
{
    // The slots are static so that their addresses stay valid and distinct for the whole run. The
    // index must be from 0 to 7.
    static QV_WINDOW_PLATFORM slots[8];
    return &slots[index];
}

class Control : public testing::Test
{
protected:
    // Without this a quit request or a held lock from one test would reach the next one.
    void TearDown() override
    {
        close_single_instance_mutex();
        set_console_server(false);
        clear_quit_pending();
    }
};

} // namespace

TEST_F(Control, IsTheProgramsOneApplicationObjectWhileItLives)
{
    EXPECT_EQ(get_control(), nullptr);
    {
        TEST_CONTROL control("Test Application");
        EXPECT_EQ(get_control(), &control);
        EXPECT_STREQ(control.get_application_name().get_text(), "Test Application");
        EXPECT_EQ(control.window_count(), 0);
    }
    // Leaving the scope above destroyed the control, which must withdraw itself so that nobody
    // gets a dangling pointer.
    EXPECT_EQ(get_control(), nullptr);
}

TEST_F(Control, WindowListKeepsOneEntryPerWindowInOrder)
{
    TEST_CONTROL control("Test Application");
    EXPECT_EQ(control.add_window(fake_window(0)), 0);
    EXPECT_EQ(control.add_window(fake_window(1)), 1);
    // Adding a window already in the list returns its old index, 0, and makes no second entry.
    EXPECT_EQ(control.add_window(fake_window(0)), 0);
    EXPECT_EQ(control.add_window(fake_window(2)), 2);
    EXPECT_EQ(control.window_count(), 3);

    // Removing a window that was never added is ignored.
    control.remove_window(fake_window(5));
    EXPECT_EQ(control.window_count(), 3);
    // Removal closes the gap and keeps the order: window 2 moves from index 1 + 1 to index 1, so
    // window 1 is appended at index 2 when it returns.
    control.remove_window(fake_window(1));
    ASSERT_EQ(control.window_count(), 2);
    EXPECT_EQ(control.get_window(0), fake_window(0));
    EXPECT_EQ(control.get_window(1), fake_window(2));
    EXPECT_EQ(control.add_window(fake_window(1)), 2);

    control.remove_window(fake_window(0));
    control.remove_window(fake_window(2));
    control.remove_window(fake_window(1));
    EXPECT_EQ(control.window_count(), 0);
}

TEST_F(Control, PlatformPassEndsTheLoopWhenNoWindowIsLeftUnlessConsoleServer)
{
    TEST_CONTROL control("Test Application");
    // Without a control the pass reports 0 and must not ask for a quit, even though there are no
    // windows.
    EXPECT_EQ(message_pump(nullptr), 0);
    EXPECT_FALSE(is_quit_pending());

    control.add_window(fake_window(0));
    EXPECT_FALSE(control.has_no_windows());
    EXPECT_EQ(message_pump(&control), 1);
    EXPECT_FALSE(is_quit_pending());

    control.remove_window(fake_window(0));
    // A console server may run without windows, so has_no_windows answers false although the list
    // is empty and the loop goes on.
    set_console_server(true);
    EXPECT_FALSE(control.has_no_windows());
    main_loop_step(&control);
    EXPECT_FALSE(is_quit_pending());

    set_console_server(false);
    EXPECT_TRUE(control.has_no_windows());
    main_loop_step(&control);
    EXPECT_TRUE(is_quit_pending());
}

TEST_F(Control, SingleInstanceIsHeldByNameUntilClosed)
{
    // An empty name cannot identify a program, so no lock is taken for it.
    EXPECT_FALSE(create_single_instance_mutex(""));
    ASSERT_TRUE(create_single_instance_mutex("Test Application"));
    const std::string path = host::get_instance_lock_path("Test Application");
    // The second holder tries the same lock path. It has to fail while the lock is held and
    // succeed once it is closed.
    EXPECT_FALSE(OTHER_COPY(path).lock());
    close_single_instance_mutex();
    EXPECT_TRUE(OTHER_COPY(path).lock());
}

TEST_F(Control, SecondRunningCopyIsRefusedAndTheFirstUndisturbed)
{
    // The child of the death test is the second copy; this process is the first.
    const bool held = create_single_instance_mutex("Benchwright 4");
    // The message box is sent to standard error because a death test matches its pattern against
    // that stream. The lock must already be held when the child starts, or the second control
    // would be created normally.
    EXPECT_EXIT(
        {
            host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
            TEST_CONTROL second("Benchwright 4");
        },
        testing::ExitedWithCode(255), "^Error: Benchwright 4 is already running\\.\n$");
    EXPECT_TRUE(held);
    // The refused copy must not have released the lock of the running one when it exited.
    EXPECT_FALSE(OTHER_COPY(host::get_instance_lock_path("Benchwright 4")).lock());
}

TEST_F(Control, SecondApplicationObjectIsAnError)
{
    // Both objects have the same name in one process, yet the message must be about the second
    // object and not about another running copy.
    EXPECT_EXIT(
        {
            host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
            TEST_CONTROL first("Test Application");
            TEST_CONTROL second("Test Application");
        },
        testing::ExitedWithCode(255), "^Error: Second CONTROL class declared\\.\n$");
}
