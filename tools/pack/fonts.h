#pragma once

#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "pack/workshop.h"

namespace lantern::Packing {

// The characters that the content uses, and the fonts cut down to them.
class Fonts {
public:
    explicit Fonts(Diagnostics& diagnostics) : m_Diagnostics(diagnostics) {}

    // From any thread. `language` is a key of the texts, such as "ja", or empty for a text shown in all of them.
    void Use(std::string_view text, std::string_view language, const Location& where);

    // Reports each character that no face has, and gives the jobs that fill `fonts`.
    std::vector<Job> Plan(Entries& fonts) const;

private:
    Diagnostics& m_Diagnostics;
    std::mutex m_Mutex;
    std::map<std::string_view, std::map<char32_t, Location>> m_Used;  // by font
};

}  // namespace lantern::Packing
