#include "foundation/work_threads.h"

#include <algorithm>
#include <chrono>

namespace {

int32_t thread_count = 0;
// Set on a worker and while the caller does its share: a run from within a piece does
// not wait on the threads that are doing the outer run.
thread_local bool within_piece = false;
// A thread that has done its pieces looks for the next run this long before it sleeps: the
// runs of a walk come close together, and a thread woken from its sleep on a busy machine
// may wait long for a core.
constexpr auto watch_for_next_run = std::chrono::microseconds(200);

} // namespace

WORK_THREADS &WORK_THREADS::get()
{
    static WORK_THREADS threads;
    return threads;
}

WORK_THREADS::~WORK_THREADS()
{
    stop_threads();
}

void WORK_THREADS::set_thread_count(int32_t count)
{
    thread_count = std::clamp<int32_t>(count, 1, most_threads);
}

int32_t WORK_THREADS::get_thread_count()
{
    if (thread_count <= 0) {
        const unsigned cores = std::thread::hardware_concurrency();
        thread_count = cores == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(cores, most_threads));
    }
    return thread_count;
}

void WORK_THREADS::run(int32_t count, int32_t grain, const std::function<void(int32_t, int32_t)> &work)
{
    if (count <= 0)
        return;
    grain = std::max<int32_t>(grain, 1);
    if (within_piece || get_thread_count() <= 1 || count <= grain) {
        for (int32_t begin = 0; begin < count; begin += grain)
            work(begin, std::min(count, begin + grain));
        return;
    }
    get().share_out(count, grain, work);
}

void WORK_THREADS::share_out(int32_t count, int32_t grain, const std::function<void(int32_t, int32_t)> &work)
{
    const int32_t wanted = get_thread_count() - 1;
    if (static_cast<int32_t>(threads.size()) != wanted) {
        stop_threads();
        start_threads(wanted);
    }
    {
        const std::lock_guard<std::mutex> held(guard);
        current = &work;
        total = count;
        piece = grain;
        next.store(0);
        generation.fetch_add(1);
    }
    started.notify_all();
    within_piece = true;
    take_pieces(work, count, grain);
    within_piece = false;
    {
        const std::lock_guard<std::mutex> held(guard);
        current = nullptr;
    }
    // The pieces still being done are short: the caller stays on its core for them.
    while (joined.load() > 0)
        std::this_thread::yield();
}

void WORK_THREADS::take_pieces(const std::function<void(int32_t, int32_t)> &work, int32_t count, int32_t grain)
{
    for (;;) {
        const int32_t begin = next.fetch_add(grain);
        if (begin >= count)
            return;
        work(begin, std::min(count, begin + grain));
    }
}

void WORK_THREADS::serve()
{
    within_piece = true;
    uint64_t seen = 0;
    for (;;) {
        const auto watched = std::chrono::steady_clock::now();
        while (generation.load() == seen && std::chrono::steady_clock::now() - watched < watch_for_next_run)
            std::this_thread::yield();
        const std::function<void(int32_t, int32_t)> *work = nullptr;
        int32_t count = 0;
        int32_t grain = 1;
        {
            std::unique_lock<std::mutex> held(guard);
            started.wait(held, [&] { return stopping || generation.load() != seen; });
            if (stopping)
                return;
            seen = generation.load();
            if (!current)
                continue;
            work = current;
            count = total;
            grain = piece;
            joined.fetch_add(1);
        }
        take_pieces(*work, count, grain);
        joined.fetch_sub(1);
    }
}

void WORK_THREADS::start_threads(int32_t count)
{
    stopping = false;
    threads.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        threads.emplace_back([this] { serve(); });
}

void WORK_THREADS::stop_threads()
{
    {
        const std::lock_guard<std::mutex> held(guard);
        stopping = true;
    }
    started.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
    stopping = false;
}
