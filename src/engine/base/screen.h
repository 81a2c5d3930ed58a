#pragma once

#include "engine/base/math.h"

// The window, and the world that it shows. World space is in canvas units from the middle of the screen with y up,
// scaled so that the reference size just fits.
namespace lantern::Screen {

inline constexpr Vec2 kReferenceSize{1136, 640};

Vec2i PixelSize();
float PixelsPerUnit();
Vec2 Size();  // in canvas units

// Pixels count from the top left corner.
Vec2 ToWorld(Vec2 pixel);
Vec2 ToPixel(Vec2 world);

// For the application; others call Application::Resize.
void SetPixelSize(Vec2i size);

}  // namespace lantern::Screen
