/*
 * Judges five taps on stars against a fixed order and frees a dagger if all are right.
 * StarGameInit opens an attempt and resets its counts; a tap is then counted at once, and the
 * picture changes shortly after. The fifth tap ends in FreeDagger or FailAttempt, and after a
 * failure StarGameInit must run again.
 */
#include "puzzles/locks/stars.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic_tweens.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/chat.h"

namespace lantern {
namespace {

// Indexed by picture, so it needs kFrameCount entries.
constexpr std::array kStarOfFrame{0, 4, 3, 0, 1};
constexpr float kLooseDaggerAngle = -10;

void Glow(Image& halo, float seconds) {
    Extension::Visiable(halo);
    TweenAlpha(halo, 0, seconds);
}

}  // namespace

void LockClickStar::Describe(Schema<LockClickStar>& schema) {
    schema.Extends<LockBase>()
        .Field("SpriteFrames", &LockClickStar::SpriteFrames)
        .Field("clickHalo", &LockClickStar::clickHalo)
        .Field("StarHalo", &LockClickStar::StarHalo)
        .Field("Dagger", &LockClickStar::Dagger)
        .Method("StarGameInit", &LockClickStar::StarGameInit);
}

void LockClickStar::StarGameInit() {
    // isWrong keeps a second call from restarting an attempt halfway.
    if (isWrong || !InPlay()) return;
    isWrong = true;
    ordertrue = 0;
    endNumber = 0;
    StopAllRoutines();  // the last attempt's last tap may still be about to change the picture
    ShowFrame(0);
    for (const Ref<Image>& star : m_Triggers) Extension::Show(*star, true);
}

void LockClickStar::Btn_TriggerClick(int index) {
    StartRoutine(ShowNextFrameSoon());
    Glow(*clickHalo.at(index), 1.5f);
    // The picture changes 0.3 seconds after the tap, so m_Frame is still that of the picture
    // tapped.
    if (index == kStarOfFrame[m_Frame]) ++ordertrue;
    // Taps 0, 4, 3, 0, 1 bring ordertrue to 5. With 2 as the third it stops at 4, and endNumber
    // reaching 5 fails the attempt.
    if (ordertrue == kFrameCount)
        FreeDagger();
    else if (++endNumber == kFrameCount)
        FailAttempt();
}

void LockClickStar::ShowSolved() {
    ShowFrame(0);
    for (const Ref<Image>& star : m_Triggers) Extension::Visiable(*star);
    Dagger->SetRotation(kLooseDaggerAngle);
}

void LockClickStar::ShowFrame(int frame) {
    m_Frame = frame;
    for (const Ref<Image>& star : m_Triggers) star->SetSprite(SpriteFrames[frame]);
}

Routine LockClickStar::ShowNextFrameSoon() {
    co_await Seconds(0.3);
    ShowFrame((m_Frame + 1) % kFrameCount);
}

void LockClickStar::FreeDagger() {
    SoundManager::Instance().PlayEffect(SoundName::daggerLoose);
    Glow(*StarHalo, 2);
    if (auto* animation = StarHalo->GetComponent<TweenAnimation>()) animation->PlayForward();
    TweenRotation(*Dagger, kLooseDaggerAngle, 1);
    LockOpen();
    PlayDialogue("26");
}

void LockClickStar::FailAttempt() {
    isWrong = false;
    for (const Ref<Image>& star : m_Triggers) Extension::Hide(*star, false);
    PlayDialogue("25");
}

}  // namespace lantern
