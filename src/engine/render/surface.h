#pragma once

#include <span>

#include "engine/render/quad.h"

namespace lantern {

// Where frames end up: a bitmap, or a window.
class Surface {
public:
    virtual ~Surface() = default;

    // Shows the quads over black. Outside the `changed` areas the picture is the same as the last one.
    virtual void Paint(PixelSize size, std::span<const Quad> quads, std::span<const PixelRect> changed) = 0;
};

}  // namespace lantern
