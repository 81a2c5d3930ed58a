#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/diagnostics.h"

namespace lantern::Packing {

// Bytes by name.
using Entries = std::map<std::string, std::string>;

// A slow piece of work whose result depends on nothing but what its key was made from.
struct Job {
    std::string label;
    std::string key;
    std::size_t weight = 0;  // a guess at its cost: heavy jobs start first, so that no core is left to finish alone
    std::function<std::string()> make;
    std::function<void(std::string)> deliver;  // on any thread; not called when `make` throws
};

using ProgressReport = std::function<void(std::size_t done, std::size_t total, const std::string& label)>;

// Does jobs on several threads and keeps their results, by key, in a folder that any number of runs may share.
class Workshop {
public:
    Workshop(std::filesystem::path cache, unsigned threads, Diagnostics& diagnostics);

    // Calls `work` with 0 to count - 1, and reports the content errors it throws.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const;

    // Gives the number of jobs whose result was not in the cache.
    std::size_t Run(const std::vector<Job>& jobs, const ProgressReport& progress) const;

private:
    std::filesystem::path PathOf(const Job& job) const;
    std::optional<std::string> Recall(const Job& job) const;
    std::string Make(const Job& job) const;

    std::filesystem::path m_Cache;
    unsigned m_Threads;
    Diagnostics& m_Diagnostics;
};

}  // namespace lantern::Packing
