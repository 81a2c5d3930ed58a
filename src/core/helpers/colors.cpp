/*
 * Builds colours from hexadecimal text or numbers and applies them to graphics. The setters rest
 * on the plain conversion functions, so both follow the same scales and the same fallback for
 * unreadable text.
 */
#include "core/helpers/colors.h"

#include <algorithm>
#include <vector>

#include "engine/base/color_text.h"
#include "engine/base/random.h"
#include "engine/ui/graphic.h"

namespace lantern {

Color Kestrin::Core::GetColorHex(std::string_view strHexColor) {
    return ParseColor(strHexColor).value_or(kClear);
}

Color Kestrin::Core::GetColorFloat(float r, float g, float b, float a) {
    return {r, g, b, a};
}

Color Kestrin::Core::GetColor255(float r, float g, float b, float a) {
    // Nothing is clamped here, unlike in SetAlpha: 510 gives 2.
    return {r / 255, g / 255, b / 255, a / 255};
}

namespace EngineExtensions {

void SetAlpha(Graphic& graphic, float alpha) {
    // 51 gives 0.2, while 300 is held to 255 and gives 1.
    graphic.SetAlpha(std::clamp(alpha, 0.0f, 255.0f) / 255);
}

void SetColor(Graphic& graphic, float r, float g, float b, float a) {
    graphic.SetColor(Kestrin::Core::GetColorFloat(r, g, b, a));
}

void SetColor255(Graphic& graphic, float r, float g, float b, float a) {
    graphic.SetColor(Kestrin::Core::GetColor255(r, g, b, a));
}

void SetColorHex(Graphic& graphic, std::string_view strHexColor) {
    graphic.SetColor(ToColorHex(strHexColor));
}

Color ToColorHex(std::string_view strHexColor) {
    return Kestrin::Core::GetColorHex(strHexColor);
}

Color SetRandomColor(Graphic& image) {
    constexpr float kDarkest = 200.0f / 255;
    std::vector<float> channels;
    // One channel is full, one is 200/255, about 0.78, and the third is drawn from the range
    // between. Each goes in at a drawn index, so which channel gets which value varies.
    for (const float channel : {Random::Float(kDarkest, 1), 1.0f, kDarkest}) {
        channels.insert(channels.begin() + Random::Int(0, static_cast<int>(channels.size())), channel);
    }
    SetColor(image, channels[0], channels[1], channels[2]);
    return image.GetColor();
}

}  // namespace EngineExtensions
}  // namespace lantern
