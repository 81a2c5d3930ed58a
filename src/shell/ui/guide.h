#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "shell/scene_instance.h"

namespace lantern {

class Image;
class ScrollView;

// Marks what a tutorial step wants tapped.
class GuideStep : public Component {
public:
    static void Describe(Schema<GuideStep>& schema);

    bool IsHaveStep(const std::string& id) const;

    std::vector<std::string> StepID;
};

// The tutorial's spotlight, which darkens the screen and lets only the tap or the drag in its hole through; and the
// finger that points an idle player to the hints.
class Guide : public SceneInstance<Guide>, public PointerClickHandler, public DragHandler {
public:
    static constexpr int kClickStep = 0;
    static constexpr int kDragStep = 1;

    static void Describe(Schema<Guide>& schema);

    void Init();

    // Starts a step, in place of any other. Its name is also its progress key.
    void InitClick(float x, float y, float radius, const std::string& guideName, Action finishCallBack, int guideType);
    void Complete();

    // For the time between missions: puts the guide out of sight, and then brings its step back or drops it.
    void Suspend();
    void Resume();
    void Abandon();

    void TipFinger(float x, float y);
    void HideFinger();

    void OnPointerClick(const PointerEvent& pointer) override;
    bool InvitesClick(Vec2 position) const override { return IsInHole(position); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    // A script may give a step's finger another motion; the tween it leaves in m_Tweener ends with the step.
    Ref<Node> m_FingerTrans;
    Ref<Image> m_FingerImage;
    Tween m_Tweener;

private:
    bool IsInHole(Vec2 worldPoint) const;
    void StopFinger();

    Ref<Image> fingerInterval;  // the idle finger
    Ref<Image> m_Image;
    Vec2 m_TargetPos{65, 0};
    float m_TargetRadius = 100;
    std::string m_GuideName;  // empty while there is no step
    int m_GuideType = kClickStep;
    Action m_FinishCallBack;
    bool m_Dragging = false;
    Ref<ScrollView> m_Scroll;
};

}  // namespace lantern
