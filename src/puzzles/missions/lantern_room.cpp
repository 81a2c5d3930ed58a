/*
 * Handles the first entry to the room, the animation that plays when the lantern is lit, and a
 * fade from black. The scripts wait on saved keys, so each can be entered again at any stage.
 * While an introduction or animation runs, a mask image takes the taps, and the script that waits
 * for the end releases it.
 */
#include "puzzles/missions/lantern_room.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic_tweens.h"

namespace lantern {

void M9FirstSound::Describe(Schema<M9FirstSound>& schema) {
    schema.Field("btnChat42", &M9FirstSound::btnChat42)
        .Field("btn42", &M9FirstSound::btn42)
        .Field("BeginMask", &M9FirstSound::BeginMask)
        .Method("AllTrue", &M9FirstSound::AllTrue)
        .Method("OpenFuntureBook", &M9FirstSound::OpenFuntureBook)
        .Method("BtnShowTop2039", &M9FirstSound::BtnShowTop2039)
        .Method("BtnShowTop2061", &M9FirstSound::BtnShowTop2061)
        .Method("BtnShowTop2062", &M9FirstSound::BtnShowTop2062)
        .Method("BtnChat2009", &M9FirstSound::BtnChat2009)
        .Method("BtnLight", &M9FirstSound::BtnLight)
        .Method("BtnToPast", &M9FirstSound::BtnToPast)
        .Method("BtnToFuture", &M9FirstSound::BtnToFuture)
        .Method("GetM9Black", &M9FirstSound::GetM9Black);
}

// Leaving stops the first wait, which would leave the mask up for good in a scene that is kept.
void M9FirstSound::OnEnable() {
    if (m_Entered) Enter();
}

// Start makes the first call and OnEnable the later ones; m_Entered keeps the first enable from
// starting the introduction as well as Start.
void M9FirstSound::Enter() {
    m_Entered = true;
    if (Done("GoMission9")) {
        AllTrue();
    } else {
        StartRoutine(FirstSight());
    }
    // This has to follow AllTrue, which turns on the same two buttons.
    if (Done("SetM9Board")) SetTaps({btnChat42, btn42}, false);
}

Routine M9FirstSound::FirstSight() {
    Sound(SoundName::lastroom);
    co_await Seconds(2);
    SayOnce("14", "GoMission9", [this] { AllTrue(); });
}

void M9FirstSound::AllTrue() {
    SetTaps({btnChat42, btn42}, true);
    SetTaps({BeginMask}, false);
}

void M9FirstSound::BtnLight() {
    const bool red = Done("LightRed");
    const bool yellow = Done("LightYellow");
    if (red || yellow) SayOnce("39", "LightLantern");
    // With red alone lit, the remark is made and nothing is saved here. When yellow joins it, the
    // remark is not repeated and the key is saved.
    if (red && yellow) Save("LightTwoLantern");
}

void M9Homecoming::Describe(Schema<M9Homecoming>& schema) {
    schema.Field("m_Animator", &M9Homecoming::m_Animator)
        .Field("m_Mask", &M9Homecoming::m_Mask)
        .Method("Speak", &M9Homecoming::Speak);
}

void M9Homecoming::OnEnable() {
    if (Done("53")) return m_Animator->ShowLastFrame();
    StartRoutine(PlayWhenLit());
}

Routine M9Homecoming::PlayWhenLit() {
    // The view may be opened before the lantern is lit, so the animation waits for the key instead
    // of testing it once.
    co_await Until([] { return Done("LockM9Light"); });
    SetTaps({m_Mask}, true);
    m_Animator->Play("Homecoming");
}

void M9Homecoming::Speak() {
    // Matches the mask turned on in PlayWhenLit; without this it would go on taking the taps.
    SetTaps({m_Mask}, false);
    Say("53");
}

void InterludeAnim::Describe(Schema<InterludeAnim>& schema) {
    schema.Field("blackMask", &InterludeAnim::blackMask).Method("PlayAnim", &InterludeAnim::PlayAnim);
}

void InterludeAnim::PlayAnim() {
    // Stays true until the fade completes, which is what IsPlaying reports to callers.
    isPlaying = true;
    blackMask->GetNode().SetActive(true);
    Reveal({blackMask});  // it may still be fading from the last change
    TweenAlpha(*blackMask, 0, 2).OnComplete(*this, [this] {
        isPlaying = false;
        TweenAlpha(*blackMask, 1, 0.01f);
        blackMask->GetNode().SetActive(false);
    });
}

}  // namespace lantern
