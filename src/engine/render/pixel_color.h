#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace lantern {

constexpr std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

constexpr Pixel ToPixel(const Color& color) {
    return Premultiply(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

}  // namespace lantern
