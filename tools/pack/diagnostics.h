#pragma once

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace lantern::Packing {

// A line of a source file.
struct Location {
    std::string file;
    int line = 1;

    std::string ToString() const { return fmt::format("{}:{}", file, line); }
};

// Something wrong with the content. Throwing it gives up on one thing (a sprite, a row, a field), not on the run.
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    ContentError(Location where, fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)), m_Where(std::move(where)) {}

    const Location& Where() const { return m_Where; }

private:
    Location m_Where;
};

// Names that must be unique, and where each was first given.
class Claims {
public:
    explicit Claims(std::string noun) : m_Noun(std::move(noun)) {}

    // Throws when the name is taken.
    void Claim(const std::string& name, const Location& where);
    bool Contains(const std::string& name) const { return m_Places.contains(name); }

private:
    std::string m_Noun;
    std::map<std::string, Location> m_Places;
};

// The errors of one run, from any thread. The same error is kept once, however often a piece repeats it.
class Diagnostics {
public:
    void Report(const ContentError& error);

    // Runs `work` and reports the error it throws, if any. True when there was none.
    template <class Work>
    bool Attempt(Work&& work) {
        try {
            work();
            return true;
        } catch (const ContentError& error) {
            Report(error);
            return false;
        }
    }

    // "file:line: reason", by file and line.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex m_Mutex;
    std::set<std::tuple<std::string, int, std::string>> m_Errors;
};

}  // namespace lantern::Packing
