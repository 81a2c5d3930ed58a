/*
 * Keeps the first place of each claimed name, and collects errors in a set that sorts them and
 * drops repeats.
 */
#include "pack/diagnostics.h"

namespace lantern::Packing {

void Claims::Claim(const std::string& name, const Location& where) {
    // A refused claim leaves the first place as it was, so later duplicates point there too.
    if (const auto [first, added] = m_Places.emplace(name, where); !added) {
        throw ContentError(where, "duplicate {} '{}', also at {}", m_Noun, name, first->second.ToString());
    }
}

void Diagnostics::Report(const ContentError& error) {
    const std::lock_guard lock(m_Mutex);
    m_Errors.emplace(error.Where().file, error.Where().line, error.what());
}

std::vector<std::string> Diagnostics::Lines() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> lines;
    for (const auto& [file, line, reason] : m_Errors) lines.push_back(fmt::format("{}:{}: {}", file, line, reason));
    return lines;
}

}  // namespace lantern::Packing
