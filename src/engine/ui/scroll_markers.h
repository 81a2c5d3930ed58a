#pragma once

#include "engine/ui/layout.h"

namespace lantern {

class Graphic;
class ScrollView;

// Fades one graphic in while a scroll view's content reaches past the top of its view, and another while it reaches
// past the bottom, so that the player can tell there is more to see. Neither takes taps unless its template says so.
class ScrollMarkers : public LayoutController {
public:
    static void Describe(Schema<ScrollMarkers>& schema);

    void SetMarkers(Graphic* above, Graphic* below) {
        m_Above = above;
        m_Below = below;
    }

    void OnEnable() override;
    void LateUpdate() override;
    // Measured with the layout, which may just have grown or shrunk the content.
    void Arrange() override;

private:
    void Show(float above, float below);

    Ref<ScrollView> m_ScrollView;  // the one on this node when there is none
    Ref<Graphic> m_Above;
    Ref<Graphic> m_Below;

    bool m_MoreAbove = false;
    bool m_MoreBelow = false;
    float m_AboveAlpha = 0;
    float m_BelowAlpha = 0;
};

}  // namespace lantern
