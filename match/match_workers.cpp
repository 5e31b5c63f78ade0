/*
 * Plays matches on a pool of threads fed by one queue. submit puts a job on the queue and wakes a
 * thread; work takes it, plays it with the lock released and marks it played; wait_for has the
 * calling thread play jobs too until its own is done. The queue, the stop flag and the state of a
 * queued job are shared under guard. While a match plays, FIXTURE_DRAWS replaces the thread's seed
 * source, and its end puts the old one back.
 */
#include "match/match_workers.h"

#include "foundation/random.h"
#include "match/match.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The machine's cores unless set (0 until first asked for).
int32_t thread_count = 0;

} // namespace

// The step goes into the top byte of the key: a first number of 31 gives 0x0200001F for play and
// 0x0300001F for result, so the steps of one fixture draw apart.
FIXTURE_DRAWS::FIXTURE_DRAWS(const RANDOM_SEED &seed, STEP step)
    : key(seed.first | step << 24), second(seed.second)
{
    previous = get_thread_random_seed_source(previous_context);
    set_thread_random_seed_source(next_pair, this);
}

FIXTURE_DRAWS::~FIXTURE_DRAWS()
{
    set_thread_random_seed_source(previous, previous_context);
}

bool FIXTURE_DRAWS::next_pair(void *context, RANDOM_SEED &pair)
{
    auto *draws = static_cast<FIXTURE_DRAWS *>(context);
    pair = mix_random_seed(draws->key, draws->second, ++draws->made);
    return true;
}

int32_t MATCH_WORKERS::default_thread_count()
{
    // More threads than the matches set up ahead would find nothing to play.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when it cannot tell, and one thread is then assumed; 64 cores
    // give 48.
    return cores == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(cores, ahead_matches));
}

int32_t MATCH_WORKERS::get_thread_count()
{
    if (thread_count <= 0)
        thread_count = default_thread_count();
    return thread_count;
}

void MATCH_WORKERS::set_thread_count(int32_t count)
{
    thread_count = std::max<int32_t>(count, 1);
}

bool MATCH_WORKERS::parse_thread_count(const char *text, int32_t &count, const char *&reason)
{
    char *end = nullptr;
    const long read = text ? std::strtol(text, &end, 10) : 0;
    // "8x" leaves end at the x and is refused, as is empty text. A number too large for long comes
    // back as the largest long and fails the 256 test below. count is written on success only.
    if (!text || !*text || *end) {
        reason = "the thread count must be a whole number";
        return false;
    }
    if (read < 0) {
        reason = "the thread count cannot be negative";
        return false;
    }
    if (read < 1) {
        reason = "the thread count must be 1 or more";
        return false;
    }
    if (read > 256) {
        reason = "the thread count must be at most 256";
        return false;
    }
    count = static_cast<int32_t>(read);
    return true;
}

MATCH_WORKERS &MATCH_WORKERS::get()
{
    static MATCH_WORKERS workers;
    return workers;
}

MATCH_WORKERS::~MATCH_WORKERS()
{
    stop_threads();
}

void MATCH_WORKERS::start_threads(int32_t count)
{
    // The game's thread plays too while it waits: the others are one fewer.
    const int32_t wanted = count - 1;
    if (static_cast<int32_t>(threads.size()) == wanted)
        return;
    stop_threads();
    for (int32_t i = 0; i < wanted; ++i)
        threads.emplace_back([this] { work(); });
}

void MATCH_WORKERS::stop_threads()
{
    {
        // Set under guard so that a thread between testing its condition and sleeping cannot miss
        // the wake-up. The joins come after the lock is let go, since waking threads need it.
        const std::lock_guard<std::mutex> held(guard);
        stopping = true;
    }
    queued.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
    const std::lock_guard<std::mutex> held(guard);
    stopping = false;
}

void MATCH_WORKERS::play(JOB &job)
{
    const FIXTURE_DRAWS draws(job.match->seed, FIXTURE_DRAWS::play);
    const auto run = [](void *match) { static_cast<MATCH *>(match)->run(5, 0, 0, 0, -1); };
    job.failed = !job.reports.gather(run, job.match);
}

MATCH_WORKERS::JOB *MATCH_WORKERS::take_waiting()
{
    while (!queue.empty()) {
        JOB *job = queue.front();
        queue.pop_front();
        if (job->state == JOB::STATE::waiting) {
            job->state = JOB::STATE::playing;
            return job;
        }
    }
    return nullptr;
}

void MATCH_WORKERS::submit(JOB &job)
{
    const int32_t count = get_thread_count();
    if (count <= 1) {
        // No thread of its own: the match is played when its turn comes.
        job.state = JOB::STATE::waiting;
        return;
    }
    start_threads(count);
    {
        const std::lock_guard<std::mutex> held(guard);
        job.state = JOB::STATE::waiting;
        queue.push_back(&job);
    }
    queued.notify_one();
}

void MATCH_WORKERS::work()
{
    std::unique_lock<std::mutex> held(guard);
    for (;;) {
        queued.wait(held, [this] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        JOB *job = take_waiting();
        if (!job)
            continue;
        held.unlock();
        play(*job);
        held.lock();
        job->state = JOB::STATE::played;
        finished.notify_all();
    }
}

void MATCH_WORKERS::wait_for(JOB &job)
{
    std::unique_lock<std::mutex> held(guard);
    // Each pass plays one match at most and then looks at the job's state again; with nothing left
    // to play it sleeps until some match ends.
    while (job.state != JOB::STATE::played) {
        JOB *own = nullptr;
        if (job.state == JOB::STATE::waiting) {
            own = &job;
            own->state = JOB::STATE::playing;
        } else {
            // Another thread plays it: a waiting job is played here meanwhile.
            own = take_waiting();
        }
        if (!own) {
            finished.wait(held);
            continue;
        }
        held.unlock();
        play(*own);
        held.lock();
        own->state = JOB::STATE::played;
        finished.notify_all();
    }
}

void MATCH_WORKERS::withdraw(JOB &job)
{
    std::unique_lock<std::mutex> held(guard);
    // Marked as played so that a later wait for it returns at once. The erase finds nothing with a
    // thread count of 1, as submit then queues nothing.
    if (job.state == JOB::STATE::waiting) {
        job.state = JOB::STATE::played;
        queue.erase(std::remove(queue.begin(), queue.end(), &job), queue.end());
        return;
    }
    finished.wait(held, [&job] { return job.state == JOB::STATE::played; });
}
