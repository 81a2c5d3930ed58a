#pragma once

#include "engine/render/surface.h"

namespace lantern {

// Paints into a bitmap without a graphics card, and only where the picture changed.
class SoftwareSurface : public Surface {
public:
    void Paint(PixelSize size, std::span<const Quad> quads, std::span<const PixelRect> changed) override;

    const Bitmap& Frame() const { return m_Frame; }

private:
    void PaintArea(std::span<const Quad> quads, const PixelRect& area);
    void PaintQuad(const Quad& quad, const PixelRect& area);

    Bitmap m_Frame{{}, Bitmap::Format::Opaque};
    Bitmap m_Tinted{{}, Bitmap::Format::Translucent};
};

}  // namespace lantern
