#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace lantern {

class Graphic;

namespace Kestrin::Core {

// HTML notation; all four channels 0 for text that is no colour.
Color GetColorHex(std::string_view strHexColor);
// Channels from 0 to 1, and from 0 to 255.
Color GetColorFloat(float r, float g, float b, float a = 1);
Color GetColor255(float r, float g, float b, float a = 255);

}  // namespace Kestrin::Core

namespace EngineExtensions {

// From 0 to 255.
void SetAlpha(Graphic& graphic, float alpha);
void SetColor(Graphic& graphic, float r, float g, float b, float a = 1);
void SetColor255(Graphic& graphic, float r, float g, float b, float a = 255);
void SetColorHex(Graphic& graphic, std::string_view strHexColor);
Color ToColorHex(std::string_view strHexColor);
// Gives the image a random light colour, which it also returns.
Color SetRandomColor(Graphic& image);

}  // namespace EngineExtensions
}  // namespace lantern
