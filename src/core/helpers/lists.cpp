#include "core/helpers/lists.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/text.h"
#include "core/log.h"

namespace lantern::EngineExtensions {

std::int64_t ToRandomValue(const std::vector<std::int64_t>& list) {
    if (list.size() != 2) {
        Log::e("==数组长度不够或者为空");
        return 0;
    }
    // A long double holds every 64-bit number, so no rounding carries the result past either end.
    const long double least = std::min(list[0], list[1]);
    const long double most = std::max(list[0], list[1]);
    const long double drawn = least + std::floor((most - least + 1) * Random::Float(0, 1));
    return static_cast<std::int64_t>(std::min(drawn, most));
}

std::int64_t ToRandomValue(const std::vector<std::string>& list) {
    std::vector<std::int64_t> numbers;
    numbers.reserve(list.size());
    for (const std::string& text : list) numbers.push_back(ToLong(text));
    return ToRandomValue(numbers);
}

}  // namespace lantern::EngineExtensions
