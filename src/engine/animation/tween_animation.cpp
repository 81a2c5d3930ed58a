/*
 * Builds one tween from the fields and drives it through the handle m_Tween. Each control call
 * goes through GetTween, which makes a tween only when none is alive, so the fields and the node's
 * position are read at that moment and not at each play. OnDisable and OnEnable share m_Suspended,
 * so that an endless tween rests while its node is off.
 */
#include "engine/animation/tween_animation.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_tweens.h"

namespace lantern {

void TweenAnimation::Describe(Schema<TweenAnimation>& schema) {
    schema.Field("kind", &TweenAnimation::m_Kind)
        .Field("to", &TweenAnimation::m_To)
        .Field("value", &TweenAnimation::m_Value)
        .Field("seconds", &TweenAnimation::m_Seconds)
        .Field("delay", &TweenAnimation::m_Delay)
        .Field("ease", &TweenAnimation::m_Ease)
        .Field("loops", &TweenAnimation::m_Loops)
        .Field("loopType", &TweenAnimation::m_LoopType)
        .Field("vibrato", &TweenAnimation::m_Vibrato)
        .Field("autoPlay", &TweenAnimation::m_AutoPlay)
        .Field("onComplete", &TweenAnimation::m_OnComplete)
        .Method("Play", &TweenAnimation::Play)
        .Method("PlayForward", &TweenAnimation::PlayForward)
        .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Rewind", &TweenAnimation::Rewind)
        .Method("Complete", &TweenAnimation::Complete);
}

void TweenAnimation::Start() {
    if (m_AutoPlay) Play();
}

void TweenAnimation::OnEnable() {
    // Resumes only what OnDisable paused; a tween that was paused by a call stays paused.
    if (std::exchange(m_Suspended, false)) m_Tween.Play();
}

void TweenAnimation::OnDisable() {
    m_Suspended = m_Loops == kLoopForever && m_Tween.IsPlaying();
    if (m_Suspended) m_Tween.Pause();
}

const Tween& TweenAnimation::GetTween() {
    if (m_Tween.IsAlive()) return m_Tween;
    // Without auto-kill the tween outlives its completion and can be played again. It starts
    // paused, so that the caller decides what happens first.
    m_Tween = Make().SetDelay(m_Delay).SetLoops(m_Loops, m_LoopType).SetAutoKill(false).Pause();
    m_Tween.OnComplete(*this, [this] { m_OnComplete.Invoke(); });
    // With no ease set, the tween keeps its own default.
    if (m_Ease) m_Tween.SetEase(*m_Ease);
    return m_Tween;
}

Tween TweenAnimation::Make() const {
    Node& node = GetNode();
    switch (m_Kind) {
        case TweenKind::Move: return TweenAnchoredPosition(node, m_To, m_Seconds);
        // The end is fixed when the tween is made: from (10, 0) with m_To (5, 0) it is (15, 0), on
        // later plays too.
        case TweenKind::MoveBy: return TweenAnchoredPosition(node, node.AnchoredPosition() + m_To, m_Seconds);
        case TweenKind::Scale: return TweenScale(node, m_To, m_Seconds);
        case TweenKind::Shake: return PunchPosition(node, m_To, m_Seconds, m_Vibrato);
        case TweenKind::Rotate: return TweenRotation(node, m_Value, m_Seconds, Turn::Exact);
        case TweenKind::RotateBy: return TweenRotation(node, m_Value, m_Seconds, Turn::By);
        case TweenKind::Wobble: return PunchRotation(node, m_Value, m_Seconds, m_Vibrato);
        case TweenKind::Fade: return TweenAlpha(*Ref(GetComponent<Graphic>()), m_Value, m_Seconds);
    }
    return {};
}

}  // namespace lantern
