/*
 * Drives puzzle steps that play a tween sequence. A tap first checks for the needed item, then
 * either begins the step and plays the sequence forward or, if the step is done already, undoes it
 * and plays the sequence backwards. The sequence is built on first need from what Steps() returns
 * and reports its two ends through CompleteTween and FlipTween. Subclasses choose when the step
 * itself gets done: at the tap, or after a delay that the object's destruction cuts short.
 */
#include "puzzles/operations/tween_operations.h"

#include "core/timers/coroutine_manager.h"
#include "engine/application.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic_tweens.h"

namespace lantern {
namespace {

constexpr float kLateStepSeconds = 1.5f;

// The name of the kind field is a parameter because the two Info types store the same member under
// different names, while the other six names are shared.
template <class Info>
void DescribeStep(Schema<Info>& schema, const char* kindField) {
    schema.Field(kindField, &Info::m_AnimType)
        .Field("m_Trans", &Info::m_Trans)
        .Field("m_Value", &Info::m_Value)
        .Field("m_Delay", &Info::m_Delay)
        .Field("m_Time", &Info::m_Time)
        .Field("m_Vibrato", &Info::m_Vibrato)
        .Field("m_Alpha", &Info::m_Alpha);
}

}  // namespace

void AnimationInfo::Describe(Schema<AnimationInfo>& schema) {
    DescribeStep(schema, "m_AnimType");
}

void AnimationInfo1::Describe(Schema<AnimationInfo1>& schema) {
    DescribeStep(schema, "m_AnimType1");
}

Tween AnimationInfo::MakeTween() const {
    switch (m_AnimType) {
        case AnimType::Move: return TweenAnchoredPosition(*m_Trans, Vec2(m_Value), m_Time);
        case AnimType::PunchRotate: return PunchRotation(*m_Trans, m_Value.z, m_Time, m_Vibrato);
        case AnimType::Rotate: return TweenRotation(*m_Trans, m_Value.z, m_Time);
        // The fade acts on the node's Image component, whereas the other kinds act on the node
        // itself.
        case AnimType::Alpha: return TweenAlpha(*Ref(m_Trans->GetComponent<Image>()), m_Alpha, m_Time);
    }
    // Only a value outside the four enumerators gets here, and it yields a default Tween.
    return {};
}

void TweenOperation::Init() {
    if (!IsDone()) return;
    StopTakingTaps();  // as the tap did, or a restart would offer to take the step back
    OperationBase::Init();
    // Puts the sequence at its end without playing it through, so that a later tap can play it
    // backwards from there.
    Sequence().Complete();
}

void TweenOperation::OnPointerClick(const PointerEvent&) {
    if (!AskForNeededItem()) return;
    if (IsDone()) {
        StopTakingTaps();
        UndoStep(Gain::Announced);
        Sequence().PlayBackwards();
    } else if (!Sequence().IsComplete()) {
        // Not done and yet complete is possible: an OperationAnim whose sequence lasts 1 s waits
        // another 0.5 s for its step, and a tap in that gap changes nothing past the item check.
        StopTakingTaps();
        BeginStep();
        Sequence().PlayForward();
    }
}

const Tween& TweenOperation::Sequence() {
    if (!m_Tweener.IsAlive()) {
        // Without SetAutoKill(false) the sequence would be gone after its first run and could not
        // be played back; Pause() keeps it still until a caller plays it.
        m_Tweener = Tween::Sequence(*this).SetAutoKill(false).Pause();
        // Insert places each tween at an absolute time, so delays of 0 and 0.5 with a length of 1
        // overlap, and the sequence ends at 1.5.
        for (const AnimationInfo& step : Steps()) m_Tweener.Insert(step.m_Delay, step.MakeTween());
        m_Tweener.OnComplete(*this, [this] { CompleteTween(); }).OnRewind(*this, [this] { FlipTween(); });
    }
    return m_Tweener;
}

void TweenOperation::StopTakingTaps() {
    if (auto* image = GetComponent<Image>()) image->SetRaycastTarget(false);
}

void OperationAnimaion::Describe(Schema<OperationAnimaion>& schema) {
    schema.Extends<OperationBase>().Field("m_AnimInfos", &OperationAnimaion::m_AnimInfos);
}

void OperationAnim::Describe(Schema<OperationAnim>& schema) {
    schema.Extends<OperationBase>().Field("m_AnimInfos1", &OperationAnim::m_AnimInfos1);
}

void OperationAnim::BeginStep() {
    // The exchange gives the old flag, so a second call while the step is still due starts no
    // second timer.
    if (std::exchange(m_StepDue, true)) return;
    CoroutineManager::Instance().DelayStart(kLateStepSeconds, Guarded(*this, [this] { FinishStep(Gain::Announced); }));
}

// As the game ends the bag may be gone. Nothing is spent yet, so the step is then simply there to do again.
void OperationAnim::OnDestroy() {
    if (App().IsRunning()) FinishStep(Gain::Quiet);
}

void OperationAnim::FinishStep(Gain gain) {
    // Timer and OnDestroy both end here. Clearing the flag before DoStep lets whichever comes
    // first do the step, and the other then finds nothing due.
    if (std::exchange(m_StepDue, false)) DoStep(gain);
}

void BreakM1FenceOperAnim::Describe(Schema<BreakM1FenceOperAnim>& schema) {
    schema.Extends<OperationAnimaion>().Field("m_Event", &BreakM1FenceOperAnim::m_Event);
}

void BreakM1FenceOperAnim::CompleteTween() {
    OperationAnimaion::CompleteTween();
    m_Event.Invoke();

    // The way on depends on the blink, so an inactive board counts too.
    const Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    for (Component* component : root->GetComponentsInChildren<Component>(true)) {
        auto* blink = dynamic_cast<FenceBlink*>(component);
        // Type and name must both match. The first match blinks and ends the search; with no match
        // nothing happens.
        if (blink && component->Name() == "BtnBorad") return blink->PlayBlink();
    }
}

}  // namespace lantern
