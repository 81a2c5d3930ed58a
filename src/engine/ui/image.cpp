/*
 * Draws a sprite or plain colour in the node's rectangle and answers hit tests for it. Drawing and
 * the alpha test both take their rectangle from DrawnRect, so a fitted sprite is tested where it
 * is seen.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace lantern {

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>()
        .Field("sprite", &Image::m_Sprite)
        .Field("material", &Image::m_Material)
        .Field("preserveAspect", &Image::m_PreserveAspect)
        .Field("alphaHitThreshold", &Image::m_AlphaHitThreshold);
}

void Image::SetNativeSize() {
    if (m_Sprite) GetNode().SetSize(m_Sprite->Size());
}

float Image::PreferredWidth() const {
    return m_Sprite ? m_Sprite->Size().x : 0;
}

float Image::PreferredHeight() const {
    return m_Sprite ? m_Sprite->Size().y : 0;
}

bool Image::Covers(Vec2 point) const {
    if (!Graphic::Covers(point)) return false;
    if (!m_Sprite || m_AlphaHitThreshold <= 0) return true;
    const Rect rect = DrawnRect();
    // The point becomes a fraction of the drawn rectangle; in the margins beside a fitted sprite
    // it falls below 0 or above 1.
    return m_Sprite->AlphaAt((point - rect.min) / rect.Size()) >= m_AlphaHitThreshold;
}

void Image::Draw(DrawList& list, const Transform& transform, Color color) const {
    const ImageDraw image{m_Sprite, DrawnRect(), transform, color, m_Sprite && m_Sprite->HasBorders()};
    if (image.rect.Empty()) return;
    if (const Outline* outline = EnabledOutline()) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            ImageDraw rim = image;
            // The shift goes through the transform, so the rim turns and scales with the node.
            rim.transform.origin = transform.Apply(corner * outline->Width());
            // The image's alpha multiplies the rim's, so both fade together.
            rim.color = outline->GetColor() * kWhite.WithAlpha(color.a);
            list.Add(std::move(rim));
        }
    }
    list.Add(image, m_Material.get());
}

// What is on stage but transparent is usually about to fade in.
void Image::OnEnable() {
    if (m_Sprite && Alpha() <= 0) Sprite::Prefetch(m_Sprite);
}

Rect Image::DrawnRect() const {
    const Node& node = GetNode();
    if (!m_PreserveAspect || !m_Sprite) return node.LocalRect();
    // The smaller scale wins: a 200 by 100 sprite in a 100 by 100 node has scales 0.5 and 1, and
    // is drawn 100 by 50. With the pivot in the middle that runs from (-50, -25) to (50, 25).
    const Vec2 fit = node.Size() / m_Sprite->Size();
    const Vec2 size = m_Sprite->Size() * std::min(fit.x, fit.y);
    return {-size * node.Pivot(), size * (1.0f - node.Pivot())};
}

}  // namespace lantern
