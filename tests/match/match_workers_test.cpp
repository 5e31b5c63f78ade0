#include "match/match_workers.h"

#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "platform/host/host.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using PAIR = std::pair<uint32_t, uint32_t>;

PAIR fresh_pair()
{
    const RANDOM random;
    return {random.get_seed().first, random.get_seed().second};
}

TEST(MatchWorkers, AThreadCountIsAWholeNumberFromOneTo256)
{
    struct CASE
    {
        const char *text;
        int32_t count;
        const char *reason;
    };
    const CASE cases[] = {
        {"1", 1, nullptr},
        {"4", 4, nullptr},
        {"256", 256, nullptr},
        {"0", 0, "the thread count must be 1 or more"},
        {"-3", 0, "the thread count cannot be negative"},
        {"-99999999999999999999", 0, "the thread count cannot be negative"},
        {"257", 0, "the thread count must be at most 256"},
        {"99999999999999999999", 0, "the thread count must be at most 256"},
        {"", 0, "the thread count must be a whole number"},
        {"4x", 0, "the thread count must be a whole number"},
        {"many", 0, "the thread count must be a whole number"},
        {nullptr, 0, "the thread count must be a whole number"},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.text ? each.text : "(none)");
        int32_t count = -7;
        const char *reason = nullptr;
        const bool taken = MATCH_WORKERS::parse_thread_count(each.text, count, reason);
        EXPECT_EQ(taken, each.reason == nullptr);
        if (each.reason) {
            ASSERT_NE(reason, nullptr);
            EXPECT_STREQ(reason, each.reason);
            EXPECT_EQ(count, -7);
        } else {
            EXPECT_EQ(count, each.count);
        }
    }
}

// A fixture's fresh generators draw from its seed and step alone: the same on any thread
// and after any other draws, others for another step or seed, and the source in place
// before comes back when the scope ends.
TEST(MatchWorkers, AFixturesFreshGeneratorsDrawFromItsOwnSeedOnAnyThread)
{
    const RANDOM_SEED seed(2024, 77);
    std::vector<PAIR> here;
    {
        const FIXTURE_DRAWS draws(seed, FIXTURE_DRAWS::set_up);
        here = {fresh_pair(), fresh_pair()};
        {
            const FIXTURE_DRAWS inner(seed, FIXTURE_DRAWS::result);
            here.push_back(fresh_pair());
        }
        // The outer scope's count goes on where it was.
        here.push_back(fresh_pair());
    }
    void *context = nullptr;
    EXPECT_EQ(get_thread_random_seed_source(context), nullptr);

    std::vector<PAIR> there;
    std::thread other([&] {
        for (int32_t i = 0; i < 5; ++i)
            fresh_pair();
        const FIXTURE_DRAWS draws(seed, FIXTURE_DRAWS::set_up);
        there = {fresh_pair(), fresh_pair()};
        {
            const FIXTURE_DRAWS inner(seed, FIXTURE_DRAWS::result);
            there.push_back(fresh_pair());
        }
        there.push_back(fresh_pair());
    });
    other.join();
    EXPECT_EQ(here, there);
    EXPECT_NE(here[0], here[1]);
    EXPECT_NE(here[2], here[0]);
    EXPECT_NE(here[3], here[1]);

    const FIXTURE_DRAWS play(seed, FIXTURE_DRAWS::play);
    EXPECT_NE(fresh_pair(), here[0]);
    const FIXTURE_DRAWS another(RANDOM_SEED(2024, 78), FIXTURE_DRAWS::set_up);
    EXPECT_NE(fresh_pair(), here[0]);
}

// What a unit of work reported off the game's thread is reported later, in the order it
// was made, and nothing of it reaches a screen before.
TEST(MatchWorkers, ReportsGatheredOnAWorkerAreReportedInTheirOrderLater)
{
    clear_captured_reports();
    GATHERED_REPORTS reports;
    bool finished = false;
    std::thread worker([&] {
        finished = reports.gather(
            [](void *) {
                report_error(true, "first of the match", 0);
                report_error(true, "second of the match", 0);
            },
            nullptr);
    });
    worker.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_FALSE(reports.is_empty());
    reports.report_all();
    EXPECT_TRUE(reports.is_empty());
    const std::vector<CAPTURED_REPORT> &captured = get_captured_reports();
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_NE(captured[0].body.find("first of the match"), std::string::npos);
    EXPECT_NE(captured[1].body.find("second of the match"), std::string::npos);
}

// An error in a unit of work off the game's thread stops that unit where it is reported,
// and that thread goes on: the program ends only when the game's thread reports what was
// gathered, with the error's own box, after whatever the game's thread did first.
TEST(MatchWorkersDeathTest, AnErrorOnAWorkerEndsTheProgramFromTheGamesThread)
{
    EXPECT_EXIT(
        {
            host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
            GATHERED_REPORTS reports;
            bool finished = true;
            static bool reached_after_error = false;
            std::thread worker([&] {
                finished = reports.gather(
                    [](void *) {
                        report_error(true, "a warning of the match", 0);
                        report_fatal_error("MATCH::run() - failed", 0);
                        reached_after_error = true;
                    },
                    nullptr);
                // The worker's own error reporting is over: a later report is shown again.
                report_error(true, "after the match", 0);
            });
            worker.join();
            std::fprintf(stderr, "the worker is back: %s\n",
                         !finished && !reached_after_error && !reports.is_empty() ? "stopped" : "went on");
            reports.report_all();
            std::fprintf(stderr, "report_all came back\n");
        },
        testing::ExitedWithCode(255), "the worker is back: stopped\nError: MATCH::run\\(\\) - failed\n$");
}

} // namespace
