#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/viewport.h"

namespace lantern {

// Turns images into quads: plain, nine-sliced or through a material.
class ImagePainter {
public:
    // `picture` is the image's sprite, decoded; null for plain colour.
    void Paint(const ImageDraw& image, const MaterialState& material, std::shared_ptr<const Bitmap> picture,
               const Placement& placement, std::vector<Quad>& quads);

private:
    void PaintSpotlight(const ImageDraw& image, const MaterialState& material, const Placement& placement,
                        std::vector<Quad>& quads);

    std::shared_ptr<const Bitmap> m_Hole;
};

}  // namespace lantern
