#include "report_capture.h"

#include "platform/host/host.h"
#include "platform/host/host_preferences.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

std::vector<CAPTURED_REPORT> reports;

void capture(const char *caption, const char *body, void *)
{
    reports.push_back({caption, body, true});
}

void capture_log_line(const char *, const char *caption, const char *body, void *)
{
    reports.push_back({caption, body, false});
}

class CLEAR_REPORTS : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { reports.clear(); }
};

} // namespace

const std::vector<CAPTURED_REPORT> &get_captured_reports()
{
    return reports;
}

void clear_captured_reports()
{
    reports.clear();
}

int count_captured_reports(const char *body_part)
{
    int count = 0;
    for (const CAPTURED_REPORT &r : reports)
        if (r.body.find(body_part) != std::string::npos)
            ++count;
    return count;
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    host::set_message_box_sink(capture, nullptr);
    host::set_log_sink(capture_log_line, nullptr);
    // Windows open on SDL's offscreen driver, drawn by its software renderer into a
    // framebuffer in memory: no test needs a display or a graphics driver, whatever the
    // environment says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // Sound goes to SDL's dummy device, which plays its queue away in real time unheard.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    testing::UnitTest::GetInstance()->listeners().Append(new CLEAR_REPORTS);
    return RUN_ALL_TESTS();
}
