/*
 * Carries work between threads through two queues in one `State`: `jobs` for the pool and `posted`
 * for the main thread. Threads start on demand, and each runs `Work` until `Stop`. Jobs and
 * actions run with the mutex released, so they may themselves call `Post` or `RunOnWorker`.
 */
#include "engine/base/dispatcher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/base/platform_log.h"

namespace lantern::Dispatcher {
namespace {

constexpr std::size_t kMostWorkers = 8;

struct State {
    // The application makes this slot as it starts, on its own thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Action> posted;
    std::deque<Action> jobs;
    std::vector<std::thread> workers;
    // Queued and running jobs together.
    std::size_t unfinishedJobs = 0;
    bool stopping = false;
};

void Work(State& state) {
    std::unique_lock lock(state.mutex);
    while (true) {
        state.changed.wait(lock, [&] { return state.stopping || !state.jobs.empty(); });
        if (state.stopping) return;
        Action job = std::move(state.jobs.front());
        state.jobs.pop_front();
        lock.unlock();
        RunLogged(job);
        // Frees what the job captured while the lock is still open, as those destructors may call
        // back into here.
        job = nullptr;
        lock.lock();
        // Counted down only after the job has run, so `Busy` sees no gap between a job and the
        // result it posts.
        --state.unfinishedJobs;
    }
}

}  // namespace

void Post(Action action) {
    State& state = App().Slot<State>();
    const std::lock_guard lock(state.mutex);
    if (!state.stopping) state.posted.push_back(std::move(action));
}

void RunOnWorker(Action job) {
    State& state = App().Slot<State>();
    const std::lock_guard lock(state.mutex);
    if (state.stopping) return;
    state.jobs.push_back(std::move(job));
    // With one worker busy, a second job makes 2 > 1 and starts another thread; with that worker
    // idle, 1 > 1 is false and it is reused.
    if (++state.unfinishedJobs > state.workers.size() && state.workers.size() < kMostWorkers) {
        state.workers.emplace_back(Work, std::ref(state));
    }
    state.changed.notify_one();
}

bool Stopping() {
    State& state = App().Slot<State>();
    const std::lock_guard lock(state.mutex);
    return state.stopping;
}

bool Busy() {
    State& state = App().Slot<State>();
    const std::lock_guard lock(state.mutex);
    return state.unfinishedJobs > 0 || !state.posted.empty();
}

bool IsMainThread() {
    return App().Slot<State>().mainThread == std::this_thread::get_id();
}

void RunPosted() {
    State& state = App().Slot<State>();
    std::vector<Action> due;
    {
        const std::lock_guard lock(state.mutex);
        // Actions posted while these run wait for the next call.
        due.swap(state.posted);
    }
    for (const Action& action : due) RunLogged(action);
}

void Stop() {
    State& state = App().Slot<State>();
    {
        const std::lock_guard lock(state.mutex);
        state.stopping = true;
    }
    state.changed.notify_all();
    // Joined without the lock, which the workers need in order to leave. `stopping` already keeps
    // `RunOnWorker` from adding threads.
    for (std::thread& worker : state.workers) worker.join();
    state.workers.clear();
    state.jobs.clear();
    state.posted.clear();
}

}  // namespace lantern::Dispatcher
