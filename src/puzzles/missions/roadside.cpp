/*
 * Stages the broken fence and Mei's phone by chaining tweens and talks through their completion
 * callbacks. The keys PlayBlink and PlayChat7 are saved as their sequences start, and OnEnable
 * reads them to restore a usable state after an interruption. Taps on the way out and on the phone
 * open late in these sequences, or at once on a return.
 */
#include "puzzles/missions/roadside.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic_tweens.h"
#include "shell/ui/extension.h"

namespace lantern {

void M1BgBlink::Describe(Schema<M1BgBlink>& schema) {
    schema.Field("m_ImageBg1", &M1BgBlink::m_ImageBg1)
        .Field("m_ImageBg2", &M1BgBlink::m_ImageBg2)
        .Field("FenceBreak", &M1BgBlink::FenceBreak)
        .Field("ToM2", &M1BgBlink::ToM2)
        .Method("PlayBlink", &M1BgBlink::PlayBlink);
}

void M1BgBlink::OnEnable() {
    if (Done("PlayBlink")) SetTaps({ToM2}, true);
}

void M1BgBlink::PlayBlink() {
    // Saved before the flicker, so a player who leaves halfway finds ToM2 open on coming back.
    Save("PlayBlink");
    // Six loops of half a second make three fades out and back, 3 seconds in all, and the fence
    // follows only then.
    Blink(*m_ImageBg2, 0.5f, 6).OnComplete(*this, [this] { ShowBrokenFence(); });
}

void M1BgBlink::ShowBrokenFence() {
    TweenAlpha(*m_ImageBg1, 0, 0.2f);
    TweenAlpha(*m_ImageBg2, 0, 0.2f);
    TweenAlpha(*FenceBreak, 1, 1).OnComplete(*this, [this] { SetTaps({ToM2}, true); });
    SayOnce("28", "Chat28");
}

void M1ShowTop::Describe(Schema<M1ShowTop>& schema) {
    schema.Field("play", &M1ShowTop::play)
        .Field("PhoneAnim", &M1ShowTop::PhoneAnim)
        .Method("PlayShovel", &M1ShowTop::PlayShovel)
        .Method("M1BtnTop", &M1ShowTop::M1BtnTop)
        .Method("M1BtnTop2", &M1ShowTop::M1BtnTop2)
        .Method("PlayPhoneAnim", &M1ShowTop::PlayPhoneAnim)
        .Method("OpenBox2Chat", &M1ShowTop::OpenBox2Chat);
}

void M1ShowTop::PlayPhoneAnim() {
    // The remark is made once, but the sound and the animation run at each call.
    SayOnce("8", "SecondOpenPhone");
    Sound(SoundName::Phonevideobackground);
    PhoneAnim->PlayForward();
    play->SetEnabled(false);
    SetTaps({play}, false);
}

void GetPhone::Describe(Schema<GetPhone>& schema) {
    schema.Field("Getphone", &GetPhone::Getphone)
        .Field("video", &GetPhone::video)
        .Field("LowPower", &GetPhone::LowPower)
        .Field("play", &GetPhone::play)
        .Field("BlackMask", &GetPhone::BlackMask)
        .Method("FirstGetPhone", &GetPhone::FirstGetPhone)
        .Method("PlayChat7", &GetPhone::PlayChat7)
        .Method("PlayComplete", &GetPhone::PlayComplete)
        .Method("GetM3PhoneChat", &GetPhone::GetM3PhoneChat);
}

void GetPhone::OnEnable() {
    if (Done("GetM3Phone")) return GetNode().SetActive(false);
    if (!Done("FirstGetPhone")) return;

    // SayOnce saves PlayChat7 before the talk begins, so leaving in mid-talk counts as played: the
    // phone comes back ready to be taken, with play and video hidden.
    const bool played = Done("PlayChat7");
    Lift(played);
    Blink(*LowPower, 1, 2);
    played ? Conceal({play, video}) : Reveal({play, video});
    if (played) SetTaps({play}, false);
}

void GetPhone::FirstGetPhone() {
    Lift(false);
    Save("FirstGetPhone");
}

void GetPhone::Lift(bool canTake) {
    Getphone->PlayForward();
    SetTaps({GetComponent<Image>()}, canTake);
    BlackMask->SetActive(true);
}

void GetPhone::PlayChat7() {
    Extension::Hide(*play);
    // With the key already saved, SayOnce drops the follow-up along with the talk, and
    // PlayComplete is not called from here again.
    SayOnce("7", "PlayChat7", [this] { PlayComplete(); });
}

void GetPhone::PlayComplete() {
    BlackMask->SetActive(true);
    // The phone takes its tap once the video has faded, without waiting for the low power blink to
    // end.
    Extension::Hide(*video).OnComplete(*this, [this] {
        Sound(SoundName::LackElectricity);
        Blink(*LowPower, 1, 3);
        SetTaps({GetComponent<Image>()}, true);
    });
}

void GetPhone::GetM3PhoneChat() {
    if (Done("GetM3Phone")) Say("24");
}

}  // namespace lantern
