#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/workshop.h"

namespace lantern {
class ComponentRegistry;
}

namespace lantern::Packing {

struct PackRequest {
    std::vector<std::filesystem::path> roots;  // laid over each other, the last on top
    std::filesystem::path out;
    std::filesystem::path cache;
    unsigned threads = 1;
    ProgressReport progress;
};

struct PackResult {
    std::vector<std::string> errors;  // "file:line: reason"; with any of them nothing was written
    std::size_t made = 0;             // sprites, sounds and fonts that were not in the cache
};

// Turns content into the bundles and the resources. Throws when a folder cannot be read or written.
PackResult Pack(const PackRequest& request, const ComponentRegistry& registry);

}  // namespace lantern::Packing
