#include "foundation/work_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace {

// Every item is done once and only once, whatever the thread count, piece size and count,
// and the caller sees every piece's writes when the run is back.
TEST(WorkThreads, EveryItemOnceWithAnyThreadCount)
{
    const struct { int32_t threads, count, grain; } cases[] = {
        {1, 1000, 7}, {4, 1000, 7}, {4, 3, 64}, {3, 64, 64}, {8, 10007, 1}, {2, 0, 5}, {4, 513, 512},
    };
    for (const auto &c : cases) {
        WORK_THREADS::set_thread_count(c.threads);
        for (int32_t round = 0; round < 20; ++round) {
            std::vector<int32_t> done(static_cast<size_t>(c.count), 0);
            WORK_THREADS::run(c.count, c.grain, [&](int32_t begin, int32_t end) {
                ASSERT_LE(end - begin, c.grain);
                for (int32_t i = begin; i < end; ++i)
                    done[static_cast<size_t>(i)] += i + 1;
            });
            for (int32_t i = 0; i < c.count; ++i)
                ASSERT_EQ(done[static_cast<size_t>(i)], i + 1) << c.threads << " " << c.count << " " << i;
        }
    }
    WORK_THREADS::set_thread_count(1);
}

// A run asked for from within a piece is done there, on that thread, while the outer run
// goes on.
TEST(WorkThreads, RunWithinAPieceIsDoneInIt)
{
    WORK_THREADS::set_thread_count(4);
    std::atomic<int64_t> sum{0};
    WORK_THREADS::run(40, 1, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            WORK_THREADS::run(100, 10, [&](int32_t b, int32_t e) { sum += e - b; });
    });
    EXPECT_EQ(sum.load(), 4000);
    WORK_THREADS::set_thread_count(1);
}

} // namespace
