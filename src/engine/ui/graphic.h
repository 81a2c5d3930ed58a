#pragma once

#include "engine/scene/node.h"

namespace lantern {

class DrawList;
class Outline;

// Something that is seen in its node's rectangle and may take taps there. A disabled one does neither.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Whether it takes taps, however transparent it is. It does not until it is told to.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool takesTaps) { m_RaycastTarget = takesTaps; }

    // The size it would like to have; the height is for the node's present width.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;

    // For the stage. The point is in the node's own space, and the colour is this graphic's after tinting.
    virtual bool Covers(Vec2 point) const;
    virtual void Draw(DrawList& list, const Transform& transform, Color color) const = 0;

protected:
    const Outline* EnabledOutline() const;

private:
    Color m_Color;
    bool m_RaycastTarget = false;
};

// While enabled, draws a rim around the text or the image on its node.
class Outline : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }

private:
    Color m_Color = kBlack;
    float m_Width = 1.5f;
};

}  // namespace lantern
