/*
 * Leads the player through seven guided steps as a chain of callbacks. Each step points the
 * guide's finger at a target and hands over the next step, sometimes with a talk between them. The
 * step names double as progress keys, which ResumeTutorial reads to find where to go on. HasGuide
 * is saved at the end of the chain and shuts the tutorial off.
 */
#include "puzzles/missions/tutorial.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic_tweens.h"
#include "sdk/ads/ad_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/guide.h"

namespace lantern {
namespace {

constexpr Vec2 kHintButton{400, 240};
constexpr Vec2 kBuyButton{0, -100};
constexpr Vec2 kShopCloseButton{390, 210};
constexpr Vec2 kCarDoor{-280, 30};
constexpr Vec2 kCarKey{-20, -40};
constexpr Vec2 kBackButton{-500, -250};

void HideBanner() {
    AdManager::Instance()->HideBannerAd();
}

// In place of its usual tapping, the finger strokes upwards again and again.
void StrokeUpwards(Guide& guide) {
    Node& finger = *guide.m_FingerTrans;
    // Completing the tweens before killing them settles the finger at their end values, from which
    // the strokes then start.
    CompleteTweens(finger);
    KillTweens(finger);
    guide.m_Tweener.Kill();
    // One stroke lasts a second: the finger moves to y 200 throughout, and fades out in the second
    // half, from 0.5 to 1.
    guide.m_Tweener = Tween::Sequence(finger)
                          .Insert(0, TweenAnchoredY(finger, 200, 1))
                          .Insert(0.5f, TweenAlpha(*guide.m_FingerImage, 0, 0.5f))
                          .SetLoops(kLoopForever);
}

}  // namespace

void TutorialScript::Describe(Schema<TutorialScript>& schema) {
    schema.Method("guide01", &TutorialScript::guide01)
        .Method("guide02", &TutorialScript::guide02)
        .Method("guide03", &TutorialScript::guide03)
        .Method("guide04", &TutorialScript::guide04)
        .Method("guide05", &TutorialScript::guide05)
        .Method("guide06", &TutorialScript::guide06)
        .Method("guide07", &TutorialScript::guide07);
}

void TutorialScript::guide01() {
    Point("guide01", kHintButton, 70, Then(&TutorialScript::guide02));
}

void TutorialScript::guide02() {
    HideBanner();
    Point("guide02", kBuyButton, 80, ThenSay("50", &TutorialScript::guide03));
}

void TutorialScript::guide03() {
    HideBanner();
    Guide::Instance().InitClick(0, 0, 250, "guide03", Guarded(*this, Then(&TutorialScript::guide04)), Guide::kDragStep);
    // Has to follow InitClick, because it replaces the finger movement that the step has just set
    // up.
    StrokeUpwards(Guide::Instance());
}

void TutorialScript::guide04() {
    HideBanner();
    Point("guide04", kShopCloseButton, 70, ThenSay("51", &TutorialScript::guide05));
}

void TutorialScript::guide05() {
    Point("guide05", kCarDoor, 70, Then(&TutorialScript::guide06));
}

void TutorialScript::guide06() {
    Point("guide06", kCarKey, 100, ThenSay("52", &TutorialScript::guide07));
}

void TutorialScript::guide07() {
    Point("guide07", kBackButton, 70, Then(&TutorialScript::Finish));
}

void TutorialScript::Finish() {
    GameDataManager::SaveSetting("HasGuide", "1");
}

bool TutorialScript::HasGuide() {
    return GameDataManager::GetSetttingData("HasGuide", false);
}

void TutorialScript::ResumeTutorial() {
    if (HasGuide()) return;
    // A missing guide02 also starts from guide01, since the buy button is in the shop that the
    // hint button opens.
    if (!Done("guide01") || !Done("guide02")) return guide01();
    // The hint button is shown again under its old name just to reopen the shop. With guide01 and
    // guide02 done, the tap leads straight to guide03, so the buying step is not repeated.
    if (!Done("guide03")) return Point("guide01", kHintButton, 100, Then(&TutorialScript::guide03));
    if (!Done("guide04")) return Point("guide01", kHintButton, 100, Then(&TutorialScript::guide04));
    if (!Done("guide05")) return guide05();
    // The car door is reopened in the same way, and the tap then goes to the step that is missing.
    if (!Done("guide06")) return Point("guide05", kCarDoor, 70, Then(&TutorialScript::guide06));
    if (!Done("guide07")) return Point("guide05", kCarDoor, 70, Then(&TutorialScript::guide07));
    // Reached when the seven steps are done but HasGuide was not yet saved.
    Finish();
}

void TutorialScript::Point(const char* name, Vec2 target, float radius, Action followUp) {
    Guide::Instance().InitClick(target.x, target.y, radius, name, Guarded(*this, std::move(followUp)),
                                Guide::kClickStep);
}

Action TutorialScript::Then(Step step) {
    return [this, step] { (this->*step)(); };
}

Action TutorialScript::ThenSay(const char* paragraph, Step step) {
    // The tap starts the talk, and the talk's follow-up starts the step. The paragraph is captured
    // as a bare pointer, so it must outlive the action, as string literals do.
    return [this, paragraph, step] { Say(paragraph, Then(step)); };
}

}  // namespace lantern
