#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lantern {

enum class TweenKind { Move, MoveBy, Scale, Shake, Rotate, RotateBy, Wobble, Fade };
constexpr auto EnumNames(TweenKind) {
    return std::array{"Move", "MoveBy", "Scale", "Shake", "Rotate", "RotateBy", "Wobble", "Fade"};
}

// One tween of this node, set up in a template and played by code or by a call. It can be played before its node has
// ever been active, and it goes on when the node is switched off, unless it loops for ever.
class TweenAnimation : public Component {
public:
    static void Describe(Schema<TweenAnimation>& schema);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play() { GetTween().Play(); }
    void PlayForward() { GetTween().PlayForward(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Pause() { GetTween().Pause(); }
    void Restart() { GetTween().Restart(); }
    void Rewind() { GetTween().Rewind(); }
    void Complete() { GetTween().Complete(); }

    // Made, paused, on first use, and kept when it completes.
    const Tween& GetTween();

private:
    Tween Make() const;

    TweenKind m_Kind = TweenKind::Move;
    Vec2 m_To{0};       // Move, MoveBy, Scale and Shake
    float m_Value = 0;  // degrees for Rotate, RotateBy and Wobble; the alpha for Fade
    float m_Seconds = 1;
    float m_Delay = 0;
    std::optional<Ease> m_Ease;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    int m_Vibrato = 10;
    bool m_AutoPlay = false;
    Event m_OnComplete;

    Tween m_Tween;
    bool m_Suspended = false;
};

}  // namespace lantern
