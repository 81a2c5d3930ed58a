#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace lantern::EngineExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

// Shuffles in place.
template <class T>
void RandomSortList(std::vector<T>& sources) {
    const int count = static_cast<int>(sources.size());
    for (int i = 0; i < count; ++i) {
        const int j = Random::Int(0, count - 1);
        if (j != i) std::swap(sources[i], sources[j]);
    }
}

// A number from the first element to the second, both included. Any other length gives 0 and an error line.
std::int64_t ToRandomValue(const std::vector<std::int64_t>& list);
std::int64_t ToRandomValue(const std::vector<std::string>& list);

}  // namespace lantern::EngineExtensions
