// The threads that play a match day's full matches. A match set up at kick-off is a unit of
// its own: it reads only its own state and the world's records that nothing writes while the
// matches of the day play, and takes its draws from its own seed. The game's thread sets the
// matches up and hands their results on in the fixtures' order, so the thread count never
// changes a result; with one thread every match is played on the game's thread when its
// turn comes, and no other thread is started.
#pragma once

#include "foundation/error_reporter.h"
#include "foundation/random.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class MATCH;

// While it lives, every fresh generator the calling thread makes draws from the fixture's own
// seed pair, the step of the fixture's handling (its set-up, its play, the storing of its
// result) and how many the step has made, never from the game's running count: one
// fixture's set-up and another's result then draw the same numbers in whichever order they
// come and on whichever thread. The source in place before comes back at its end.
class FIXTURE_DRAWS
{
public:
    enum STEP : uint32_t { set_up = 1, play = 2, result = 3 };
    FIXTURE_DRAWS(const RANDOM_SEED &seed, STEP step);
    ~FIXTURE_DRAWS();
    FIXTURE_DRAWS(const FIXTURE_DRAWS &) = delete;
    FIXTURE_DRAWS &operator=(const FIXTURE_DRAWS &) = delete;

private:
    static bool next_pair(void *context, RANDOM_SEED &pair);
    uint32_t key;
    uint32_t second;
    uint32_t made = 0;
    RANDOM_SEED_SOURCE previous = nullptr;
    void *previous_context = nullptr;
};

class MATCH_WORKERS
{
public:
    // A match to play to its end, with what its play reported.
    class JOB
    {
    public:
        explicit JOB(MATCH *match) : match(match) {}
        MATCH *const match;
        GATHERED_REPORTS reports;
        // The play ended at an error, kept last in the reports: the match is not finished,
        // and the game's thread ends the program with the error at the match's turn.
        bool failed = false;

    private:
        friend class MATCH_WORKERS;
        enum class STATE : uint8_t { waiting, playing, played };
        STATE state = STATE::waiting;
    };

    // Full matches set up ahead of their turn at most: a fixed count, whatever the thread
    // count, so that the day's set-ups and results come in the same order with any.
    static constexpr int32_t ahead_matches = 48;

    // The count the program plays with: default_thread_count unless set.
    static int32_t get_thread_count();
    // 1 or more (1 plays every match on the game's thread and starts no other); the threads
    // are made again at the next match day that needs them.
    static void set_thread_count(int32_t count);
    // The count a "-threads" option gives, or false with the reason.
    static bool parse_thread_count(const char *text, int32_t &count, const char *&reason);
    // The machine's cores, at most ahead_matches.
    static int32_t default_thread_count();

    static MATCH_WORKERS &get();
    ~MATCH_WORKERS();

    // The job is queued for the next free thread; the caller keeps it until wait_for.
    void submit(JOB &job);
    // On the game's thread: the job's match is played to its end, here when no thread has
    // taken it, with other waiting jobs played meanwhile when another thread plays it.
    void wait_for(JOB &job);
    // A queued job taken back before play: it is not played.
    void withdraw(JOB &job);

    // Plays the match to its end on the calling thread, its fresh draws from its own seed
    // and its reports kept in the job; an error stops the play.
    static void play(JOB &job);

private:
    MATCH_WORKERS() = default;
    void start_threads(int32_t count);
    void stop_threads();
    void work();
    // The first waiting job of the queue, taken; none when the queue has none.
    JOB *take_waiting();

    std::mutex guard;
    std::condition_variable queued;
    std::condition_variable finished;
    std::deque<JOB *> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
};
