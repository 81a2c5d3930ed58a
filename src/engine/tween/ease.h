#pragma once

#include <array>

namespace lantern {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",  "InSine",   "OutSine",    "InOutSine", "InQuad",  "OutQuad",  "InOutQuad",
                      "InCubic", "OutCubic", "InOutCubic", "InBack",    "OutBack", "OutBounce"};
}

// How far along a change is when the fraction `t` of its time has passed: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace lantern
