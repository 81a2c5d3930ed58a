#include "engine/render/renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/sprite.h"

namespace lantern {
namespace {

// The cache holds this many screenfuls, within limits.
constexpr std::size_t kCachedScreens = 26;
constexpr std::size_t kMinCacheBytes = std::size_t{48} << 20;
constexpr std::size_t kMaxCacheBytes = std::size_t{320} << 20;
// Beyond this many pixels to the unit, pictures are stretched as they are painted.
constexpr float kMaxDensity = 2.25f;
// A sprite shown this much larger than usual is decoded again with all its detail. A pop-in overshoots by less.
constexpr float kZoomed = 1.2f;

}  // namespace

bool Renderer::Draw(const DrawList& list, const Viewport& viewport, std::span<const Quad> overlay) {
    if (PixelRect::Of(viewport.size).Empty()) return false;
    if (viewport != m_Viewport) m_Valid = false;
    if (m_Valid && !m_HasStandIns && list == m_List && std::ranges::equal(overlay, m_Overlay)) return false;
    m_Viewport = viewport;
    m_List = list;
    m_Overlay.assign(overlay.begin(), overlay.end());

    std::vector<Quad> quads = BuildQuads();
    const auto changed = m_Valid ? ChangedAreas(m_Quads, quads) : std::vector{PixelRect::Of(viewport.size)};
    m_Quads = std::move(quads);
    m_Valid = true;
    if (!changed.empty()) m_Surface.Paint(viewport.size, m_Quads, changed);
    return !changed.empty();
}

void Renderer::Prefetch(std::span<const std::shared_ptr<const Sprite>> sprites) {
    for (const auto& sprite : sprites) m_Pictures.Prefetch(sprite, UsualSize(*sprite));
}

// Nothing for an item that shows no sprite on the screen.
std::optional<PixelSize> Renderer::PictureSize(const DrawList::Item& item) const {
    const auto* image = std::get_if<ImageDraw>(&item.draw);
    if (!image || !image->sprite || item.material.surface || item.material.kind == MaterialKind::Spotlight)
        return std::nullopt;
    const Quad quad = Placement(m_Viewport, image->transform, item.clip).Cover(image->rect, 0);
    if (quad.Bounds().Empty()) return std::nullopt;

    const Sprite& sprite = *image->sprite;
    const PixelSize usual = UsualSize(sprite);
    const bool zoomed = !(image->sliced && sprite.HasBorders()) && glm::length(quad.across) > kZoomed * usual.width &&
                        glm::length(quad.down) > kZoomed * usual.height;
    return zoomed ? std::max(usual, sprite.SizeAt(SpriteRecord::kPixelsPerUnit)) : usual;
}

PixelSize Renderer::UsualSize(const Sprite& sprite) const {
    const float density = m_Viewport.pixelsPerUnit;
    return sprite.SizeAt(density > kMaxDensity ? SpriteRecord::kPixelsPerUnit : density);
}

std::vector<Quad> Renderer::BuildQuads() {
    const std::size_t screenBytes = sizeof(Pixel) * PixelRect::Of(m_Viewport.size).Area();
    m_Pictures.BeginFrame(std::clamp(kCachedScreens * screenBytes, kMinCacheBytes, kMaxCacheBytes));
    // All are asked for before any is waited for, so that they are decoded side by side.
    for (const DrawList::Item& item : m_List.Items()) {
        if (const auto size = PictureSize(item)) m_Pictures.Require(std::get<ImageDraw>(item.draw).sprite, *size);
    }

    m_HasStandIns = false;
    std::vector<Quad> quads;
    quads.reserve(m_Quads.size());
    for (const DrawList::Item& item : m_List.Items()) {
        if (const auto* text = std::get_if<TextDraw>(&item.draw)) {
            m_Texts.Paint(*text, {m_Viewport, text->transform, item.clip}, m_Viewport, quads);
            continue;
        }
        const auto& image = std::get<ImageDraw>(item.draw);
        std::shared_ptr<const Bitmap> picture;
        if (const auto size = PictureSize(item)) {
            picture = m_Pictures.Get(*image.sprite, *size, m_Resizing == Resizing::ShowOldSize);
            if (!picture) continue;
            m_HasStandIns |= picture->Size() != *size;
        }
        m_Images.Paint(image, item.material, std::move(picture), {m_Viewport, image.transform, item.clip}, quads);
    }
    for (const Quad& quad : m_Overlay) Emit(quads, quad);
    return quads;
}

}  // namespace lantern
