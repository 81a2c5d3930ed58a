#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace lantern {

class Material;
class Sprite;

// Fills its rectangle with a sprite, nine-sliced if the sprite has borders, or with plain colour when it has none.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_Sprite = std::move(sprite); }

    // Gives the node the size at which the sprite was drawn; without a sprite it does nothing.
    void SetNativeSize();

    // Null for an ordinary image. Each copy of a template has materials of its own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // Whether the sprite is fitted into the rectangle, and not stretched over it.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    // Taps pass through where the sprite's alpha is below this.
    float AlphaHitThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitThreshold(float threshold) { m_AlphaHitThreshold = threshold; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool Covers(Vec2 point) const override;
    void Draw(DrawList& list, const Transform& transform, Color color) const override;
    void OnEnable() override;

private:
    Rect DrawnRect() const;

    std::shared_ptr<const Sprite> m_Sprite;
    std::shared_ptr<Material> m_Material;
    bool m_PreserveAspect = false;
    float m_AlphaHitThreshold = 0;
};

}  // namespace lantern
