#pragma once

#include <array>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "puzzles/operations/operation_base.h"

namespace lantern {

enum class AnimType { Move, PunchRotate, Rotate, Alpha };
using AnimType1 = AnimType;

constexpr auto EnumNames(AnimType) {
    return std::array{"Move", "PunchRotate", "Rotate", "Alpha"};
}

// One tween of an operation's sequence.
struct AnimationInfo {
    static void Describe(Schema<AnimationInfo>& schema);

    Tween MakeTween() const;

    AnimType m_AnimType = AnimType::Move;
    Ref<Node> m_Trans;
    Vec3 m_Value{0};    // x and y for a move, z for a turn or a punch
    float m_Delay = 0;  // from the start of the sequence
    float m_Time = 1;
    int m_Vibrato = 10;
    float m_Alpha = 1;
};

// The same, with its kind under the name m_AnimType1.
struct AnimationInfo1 : AnimationInfo {
    static void Describe(Schema<AnimationInfo1>& schema);
};

// A step with a sequence of tweens, at whose end the scene changes. A tap stops its own image taking taps; if
// m_RayCastTrueImages turns it on again, the next tap takes the step back.
class TweenOperation : public OperationBase, public PointerClickHandler {
public:
    void Init() override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    virtual std::vector<AnimationInfo> Steps() const = 0;
    // As the sequence begins to play forward.
    virtual void BeginStep() = 0;

private:
    const Tween& Sequence();
    void StopTakingTaps();

    Tween m_Tweener;
};

// Does its step at the tap.
class OperationAnimaion : public TweenOperation {
public:
    static void Describe(Schema<OperationAnimaion>& schema);

private:
    std::vector<AnimationInfo> Steps() const override { return m_AnimInfos; }
    void BeginStep() override { DoStep(Gain::Announced); }

    std::vector<AnimationInfo> m_AnimInfos;
};

// Does its step a second and a half after the tap, even if its view has closed by then, or sooner if its scene goes.
class OperationAnim : public TweenOperation {
public:
    static void Describe(Schema<OperationAnim>& schema);

    void OnDestroy() override;

private:
    std::vector<AnimationInfo> Steps() const override { return {m_AnimInfos1.begin(), m_AnimInfos1.end()}; }
    void BeginStep() override;
    void FinishStep(Gain gain);

    std::vector<AnimationInfo1> m_AnimInfos1;
    bool m_StepDue = false;
};

// What the breaking fence sets off: M1BgBlink, on the object "BtnBorad".
class FenceBlink {
public:
    virtual void PlayBlink() = 0;

protected:
    ~FenceBlink() = default;
};

// The fence of the first mission. Once it is down, and whenever it is found so, it makes its calls and the scene
// blinks.
class BreakM1FenceOperAnim : public OperationAnimaion {
public:
    static void Describe(Schema<BreakM1FenceOperAnim>& schema);

    void CompleteTween() override;

private:
    Event m_Event;
};

}  // namespace lantern
