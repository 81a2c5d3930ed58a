/*
 * Runs one tutorial step at a time over the screen, and a separate idle finger. InitClick records
 * the hole, the step's name and its callback and starts the spotlight and finger tweens; the
 * pointer handlers then test a tap or drag against the hole, pass it to what lies beneath, and end
 * the step through Complete. A non-empty m_GuideName marks a step as running, so Resume and
 * Complete go by it. Init has to come first, since it finds the images the other methods use.
 */
#include "shell/ui/guide.h"

#include <algorithm>

#include "core/log.h"
#include "engine/render/material.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_tweens.h"
#include "engine/ui/scroll_view.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/ui_root.h"

namespace lantern {

namespace {

constexpr int kIdleBobs = 16;

// Moves a finger to just beside a place, and then to it and back.
void PointAt(Node& finger, Vec2 place, int bobs, const Action& done) {
    // The second tween starts where the first ends, so the finger swings between the offset point
    // and the place itself. An endless loop never completes, so done matters only for a finite
    // count such as kIdleBobs.
    constexpr float kSeconds = 0.5f;
    TweenAnchoredPosition(finger, place + Vec2(10), kSeconds).OnComplete(finger, [&finger, place, bobs, done] {
        TweenAnchoredPosition(finger, place, kSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(bobs, LoopType::Yoyo)
            .OnComplete(finger, done);
    });
}

}  // namespace

void GuideStep::Describe(Schema<GuideStep>& schema) {
    schema.Field("StepID", &GuideStep::StepID);
}

bool GuideStep::IsHaveStep(const std::string& id) const {
    return std::ranges::find(StepID, id) != StepID.end();
}

void Guide::Describe(Schema<Guide>& schema) {
    schema.Field("m_FingerTrans", &Guide::m_FingerTrans).Field("fingerInterval", &Guide::fingerInterval);
}

void Guide::Init() {
    m_Image = GetComponent<Image>();
    m_Image->SetEnabled(true);
    m_FingerImage = m_FingerTrans->GetComponent<Image>();
    UIRoot::Instance().KeepFullScreenSize(GetNode());
    GetNode().SetActive(false);
}

void Guide::InitClick(float x, float y, float radius, const std::string& guideName, Action finishCallBack,
                      int guideType) {
    // Drops a step still running without saving it or calling its callback. It has to come before
    // the fields are set, because it clears the name and the callback.
    Abandon();
    Extension::InVisiable(*fingerInterval);
    GetNode().SetAsLastSibling();

    m_GuideName = guideName;
    m_TargetPos = {x, y};
    m_TargetRadius = radius;
    m_GuideType = guideType;
    m_FinishCallBack = std::move(finishCallBack);

    const std::shared_ptr<Material>& spotlight = m_Image->GetMaterial();
    KillTweens(spotlight);
    spotlight->SetVector("_Center", m_TargetPos);
    // The opening starts at the reference width and closes in on the target within half a second.
    // IsInHole uses the final radius from the start.
    spotlight->SetFloat("_Silder", Screen::kReferenceSize.x);
    TweenFloat(spotlight, "_Silder", radius, 0.5f);

    m_Image->SetEnabled(true);
    GetNode().SetActive(true);
    m_FingerImage->SetColor(kWhite);
    PointAt(*m_FingerTrans, m_TargetPos, kLoopForever, {});
    Log::i("============" + guideName + "===============");
}

void Guide::Complete() {
    if (m_GuideName.empty()) return;
    GameDataManager::SaveOperationData(m_GuideName);
    // The callback is moved out because Abandon clears it, and it runs last because it may call
    // InitClick: an Abandon after it would wipe the new step.
    const Action finished = std::move(m_FinishCallBack);
    Abandon();
    if (finished) finished();
}

void Guide::Suspend() {
    GetNode().SetActive(false);
}

void Guide::Resume() {
    // Stays hidden if the step was dropped in the meantime.
    GetNode().SetActive(!m_GuideName.empty());
}

void Guide::Abandon() {
    StopFinger();
    m_GuideName.clear();
    m_FinishCallBack = nullptr;
    m_Dragging = false;
    Suspend();
}

void Guide::StopFinger() {
    m_Tweener.Kill();
    KillTweens(*m_FingerTrans);
    KillTweens(*m_FingerImage);
}

void Guide::TipFinger(float x, float y) {
    Extension::InVisiable(*m_FingerImage);
    // A tip doesn't darken the screen; InitClick enables this image again for its spotlight.
    m_Image->SetEnabled(false);
    GetNode().SetActive(true);

    Node& finger = fingerInterval->GetNode();
    KillTweens(finger);
    finger.SetAnchoredPosition({x, y});
    Extension::Show(*fingerInterval);
    PointAt(finger, {x, y}, kIdleBobs, Guarded(*this, [this] { HideFinger(); }));
}

void Guide::HideFinger() {
    Extension::Hide(*fingerInterval);
}

bool Guide::IsInHole(Vec2 worldPoint) const {
    // The rim counts as inside. With the target at (65, 0) and a radius of 100, the local point
    // (125, 80) is 60 and 80 away, exactly 100, and so is in the hole.
    return Length(GetNode().WorldToLocal(worldPoint) - m_TargetPos) <= m_TargetRadius;
}

void Guide::OnPointerClick(const PointerEvent& pointer) {
    if (!IsInHole(pointer.position)) return;
    for (Graphic* hit : UIRoot::Instance().GetCanvas().Raycast(pointer.position)) {
        const auto* step = hit->GetNode().GetComponentInParent<GuideStep>();
        if (!step || !step->IsHaveStep(m_GuideName)) continue;
        // Completing first means that the tapped object's handler runs with the step already
        // saved. It also empties or replaces m_GuideName, so the loop must not go on.
        Complete();
        if (const Node* receiver = FindReceiver<PointerClickHandler>(&hit->GetNode())) {
            Deliver(*receiver, &PointerClickHandler::OnPointerClick, pointer);
        }
        return;
    }
}

void Guide::OnBeginDrag(const PointerEvent& pointer) {
    // Judged by where the pointer went down, since it may have left the hole by the time the drag
    // begins.
    m_Dragging = m_GuideType == kDragStep && IsInHole(pointer.pressPosition);
    if (!m_Dragging) return;
    for (Graphic* hit : UIRoot::Instance().GetCanvas().Raycast(pointer.pressPosition)) {
        m_Scroll = hit->GetNode().GetComponentInParent<ScrollView>();
        // If none of the hits leads to a scroll view, m_Scroll ends up null, yet the drag still
        // counts and OnEndDrag completes the step.
        if (!m_Scroll) continue;
        m_Scroll->OnInitializePotentialDrag(pointer);
        m_Scroll->OnBeginDrag(pointer);
        return;
    }
}

void Guide::OnDrag(const PointerEvent& pointer) {
    if (m_Dragging && m_Scroll) m_Scroll->OnDrag(pointer);
}

void Guide::OnEndDrag(const PointerEvent& pointer) {
    if (!m_Dragging) return;
    // The scroll view is let go and told of the end before Complete, whose callback may start
    // another step.
    if (const auto scroll = std::exchange(m_Scroll, nullptr)) scroll->OnEndDrag(pointer);
    Complete();
}

}  // namespace lantern
