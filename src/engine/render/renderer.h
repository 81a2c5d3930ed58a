#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/image_painter.h"
#include "engine/render/picture_cache.h"
#include "engine/render/surface.h"
#include "engine/render/text_painter.h"

namespace lantern {

// Turns draw lists into pictures on a surface, and does nothing while they stay the same.
class Renderer {
public:
    // While a sprite is decoded at a new size, after a resize or a zoom: show the old size, or hold the frame back.
    enum class Resizing { ShowOldSize, Wait };

    explicit Renderer(Surface& surface, Resizing resizing = Resizing::Wait)
        : m_Surface(surface), m_Resizing(resizing) {}

    // The overlay is painted on top, as it is. False when there was nothing new to paint.
    bool Draw(const DrawList& list, const Viewport& viewport, std::span<const Quad> overlay = {});

    // Has sprites decoded in the background, for the screen last drawn and as far as there is room.
    void Prefetch(std::span<const std::shared_ptr<const Sprite>> sprites);

    // The surface has lost its picture.
    void Invalidate() { m_Valid = false; }

    std::size_t PictureBytes() const { return m_Pictures.Bytes(); }

private:
    std::optional<PixelSize> PictureSize(const DrawList::Item& item) const;
    PixelSize UsualSize(const Sprite& sprite) const;
    std::vector<Quad> BuildQuads();

    Surface& m_Surface;
    Resizing m_Resizing;
    PictureCache m_Pictures;
    ImagePainter m_Images;
    TextPainter m_Texts;

    // The frame on the surface.
    bool m_Valid = false;
    bool m_HasStandIns = false;
    Viewport m_Viewport;
    DrawList m_List;
    std::vector<Quad> m_Overlay;
    std::vector<Quad> m_Quads;
};

}  // namespace lantern
