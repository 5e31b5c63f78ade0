#include "game/startup.h"

#include "game/screen_factory.h"
#include "kernel/kernel_fixture.h"
#include "platform/command_line.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

namespace {

class GameStartup : public kernel_fixture::KERNEL_TEST
{
protected:
    void TearDown() override
    {
        const char *const none[] = {"bw4"};
        keep_program_arguments(1, none);
        KERNEL_TEST::TearDown();
    }
};

} // namespace

TEST_F(GameStartup, BuildsTheKernelWithTheGamesGeometryAndFactory)
{
    const struct
    {
        const char *argument;
        int16_t minimum_width;
        int16_t minimum_height;
    } cases[] = {{"-other", 1024, 768}, {"-small_screen", 800, 600}, {"-Small_screen", 1024, 768}};
    for (const auto &c : cases) {
        const char *const arguments[] = {"bw4", c.argument};
        keep_program_arguments(2, arguments);
        kernel = create_kernel();
        ASSERT_NE(kernel, nullptr) << c.argument;
        EXPECT_STREQ(kernel->get_application_name().get_text(), "Benchwright 4");
        EXPECT_EQ(kernel->get_discovery_port(), 9091);
        EXPECT_FALSE(is_console_server());
        const SCREEN_GEOMETRY &geometry = SCREEN_SETTINGS::get_geometry();
        EXPECT_EQ(geometry.design_width, 1024);
        EXPECT_EQ(geometry.design_height, 768);
        EXPECT_EQ(geometry.minimum_width, c.minimum_width) << c.argument;
        EXPECT_EQ(geometry.minimum_height, c.minimum_height) << c.argument;
        EXPECT_EQ(geometry.maximum_width, 1600);
        EXPECT_EQ(geometry.maximum_height, 1200);
        EXPECT_EQ(geometry.window_options, 12);
        EXPECT_EQ(SCREEN_SETTINGS::get_factory(), &create_screen);
        destroy_kernel(kernel);
        kernel = nullptr;
        close_single_instance_mutex();
    }
    destroy_kernel(nullptr);
}
