/*
 * Runs jobs on several threads and keeps their results in a cache folder, in files named by key.
 * Run first recalls and delivers what the cache holds, then makes the rest, heaviest first.
 * ForEach drives both passes, so deliver may be called from several threads at once and must allow
 * for that.
 */
#include "pack/workshop.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

#include "core/crypto/digest.h"
#include "engine/io/files.h"
#include "pack/files.h"

namespace lantern::Packing {
namespace {

// A cached result follows its own MD5, so that a damaged file is made again and not packed.
constexpr std::size_t kSealSize = 32;

}  // namespace

// With zero threads, ForEach would start no worker and silently do nothing, hence the minimum of
// one.
Workshop::Workshop(std::filesystem::path cache, unsigned threads, Diagnostics& diagnostics)
    : m_Cache(std::move(cache)), m_Threads(std::max(threads, 1u)), m_Diagnostics(diagnostics) {}

void Workshop::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        // The shared counter hands an index to exactly one worker; a worker stops once its index
        // reaches count.
        for (std::size_t i = next++; i < count; i = next++) m_Diagnostics.Attempt([&] { work(i); });
    };
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min<std::size_t>(m_Threads, count)) {
        workers.push_back(std::async(std::launch::async, drain));
    }
    // get() waits for the worker and passes on an exception that Attempt let through.
    for (auto& worker : workers) worker.get();
}

std::size_t Workshop::Run(const std::vector<Job>& jobs, const ProgressReport& progress) const {
    std::mutex mutex;
    std::vector<const Job*> missing;
    ForEach(jobs.size(), [&](std::size_t i) {
        if (auto result = Recall(jobs[i])) return jobs[i].deliver(std::move(*result));
        const std::lock_guard lock(mutex);
        missing.push_back(&jobs[i]);
    });

    std::ranges::sort(missing, std::greater(), &Job::weight);
    std::size_t done = 0;
    ForEach(missing.size(), [&](std::size_t i) {
        const Job& job = *missing[i];
        // This attempt lies inside the one in ForEach, so a failed job still counts as done and
        // progress reaches the total.
        m_Diagnostics.Attempt([&] { job.deliver(Make(job)); });
        // The lock guards the counter and also keeps progress calls from overlapping.
        const std::lock_guard lock(mutex);
        if (progress) progress(++done, missing.size(), job.label);
    });
    return missing.size();
}

std::filesystem::path Workshop::PathOf(const Job& job) const {
    // The key "abcdef" is stored as "ab/cdef", so a key needs more than two characters.
    return m_Cache / job.key.substr(0, 2) / job.key.substr(2);
}

std::optional<std::string> Workshop::Recall(const Job& job) const {
    const auto sealed = ReadWholeFile(PathOf(job));
    if (!sealed || sealed->size() < kSealSize) return std::nullopt;
    std::string result = sealed->substr(kSealSize);
    if (!sealed->starts_with(Kestrin::Core::Md5Hex(result))) return std::nullopt;
    return result;
}

std::string Workshop::Make(const Job& job) const {
    // The lock only saves work: of two runs that need the same result, one waits for the other's.
    const auto lockPath = PathOf(job).concat(".lock");
    const FileLock lock(lockPath);
    // Looked up again under the lock, since another run may have stored the result while this one
    // waited.
    auto result = Recall(job);
    if (!result) {
        result = job.make();
        ReplaceFile(PathOf(job), Kestrin::Core::Md5Hex(*result) + *result);
    }
    std::error_code ignored;
    std::filesystem::remove(lockPath, ignored);
    return std::move(*result);
}

}  // namespace lantern::Packing
