// Threads that share out the pieces of one piece of work that only reads: the caller waits
// until every piece is done, and each piece writes only its own place of the answer, so the
// answer is the same with any count. With one thread every piece runs on the caller's
// thread and no other thread is started. A piece takes no draw and writes nothing another
// piece or the caller reads meanwhile; that is the caller's to make sure of.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WORK_THREADS
{
public:
    // work(begin, end) for consecutive pieces covering [0, count), each of at most grain
    // items, on the caller's thread and the workers; back when all are done. A call made
    // from within a piece runs on its own thread alone.
    static void run(int32_t count, int32_t grain, const std::function<void(int32_t, int32_t)> &work);

    // 1 or more; the threads are made again at the next run that needs them.
    static void set_thread_count(int32_t count);
    // The count set, the machine's cores unless set (at most most_threads).
    static int32_t get_thread_count();
    static constexpr int32_t most_threads = 16;

    ~WORK_THREADS();

private:
    WORK_THREADS() = default;
    static WORK_THREADS &get();
    void share_out(int32_t count, int32_t grain, const std::function<void(int32_t, int32_t)> &work);
    void start_threads(int32_t count);
    void stop_threads();
    void serve();
    // Takes and does pieces of the run until none is left.
    void take_pieces(const std::function<void(int32_t, int32_t)> &work, int32_t count, int32_t grain);

    std::mutex guard;
    std::condition_variable started;
    std::vector<std::thread> threads;
    // The run open to threads that have not joined it yet; none once the caller has done
    // its share, so that no thread joins a run that is ending.
    const std::function<void(int32_t, int32_t)> *current = nullptr;
    int32_t total = 0;
    int32_t piece = 1;
    std::atomic<int32_t> next{0};
    // The threads within the run; the caller waits for none before it goes on.
    std::atomic<int32_t> joined{0};
    std::atomic<uint64_t> generation{0};
    bool stopping = false;
};
