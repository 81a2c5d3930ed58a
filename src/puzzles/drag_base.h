#pragma once

#include "engine/ui/pointer.h"

namespace lantern {

// Lets the pointer carry its node about, with the anchored position held between m_Min and m_Max.
class DragBase : public Component, public DragHandler {
public:
    static void Describe(Schema<DragBase>& schema);

    // Runs on waking, unless a lock has called it before. An override calls this first.
    virtual void Init() { m_Init = true; }

    void Awake() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    Vec2 m_Max{9999};
    Vec2 m_Min{-9999};
    Vec2 m_NowPos{0};  // where it was last dragged to

private:
    Vec2 InParent(const PointerEvent& pointer) const;

    Vec2 m_Offset{0};  // from the pointer to the node
    bool m_Init = false;
};

// A reading glass. A clipping window follows it, and the enlarged picture in that window slides the other way.
class MagnifierBase : public DragBase {
public:
    static void Describe(Schema<MagnifierBase>& schema);

    void Init() override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    Ref<Node> m_MaskTrans;
    Ref<Node> m_BigPicTrans;
    Vec2 m_PixelRate{1};           // how far the picture slides for each unit that the glass moves
    Vec2 m_MagnifierRegionPos{0};  // where the glass began, over the middle of the picture
};

}  // namespace lantern
