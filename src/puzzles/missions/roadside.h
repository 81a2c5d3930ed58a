#pragma once

#include "engine/animation/tween_animation.h"
#include "puzzles/missions/script.h"
#include "puzzles/operations/tween_operations.h"

// The scripts of mission 1, once the opening is over.
namespace lantern {

// The flicker in which the broken fence appears, and the way on opens.
class M1BgBlink : public SceneScript, public FenceBlink {
public:
    static void Describe(Schema<M1BgBlink>& schema);

    void OnEnable() override;
    void PlayBlink() override;

private:
    void ShowBrokenFence();

    Ref<Image> m_ImageBg1;
    Ref<Image> m_ImageBg2;
    Ref<Image> FenceBreak;
    Ref<Image> ToM2;
};

// The roadside's captions and remarks, and the phone's play button.
class M1ShowTop : public SceneScript {
public:
    static void Describe(Schema<M1ShowTop>& schema);

    void PlayShovel() { SoundIfDone("BreakM1Fence", SoundName::PryWoodenFence); }
    void M1BtnTop() { Caption("2005"); }
    void M1BtnTop2() { Caption("2023"); }
    void PlayPhoneAnim();
    void OpenBox2Chat() { SayOnce("9", "OpenBox2Chat"); }

private:
    Ref<Image> play;
    Ref<TweenAnimation> PhoneAnim;
};

// Mei's phone: it is lifted, plays its video and dies. Only then does its own image take the tap that pockets it.
class GetPhone : public SceneScript {
public:
    static void Describe(Schema<GetPhone>& schema);

    void OnEnable() override;
    void FirstGetPhone();
    void PlayChat7();
    void PlayComplete();
    void GetM3PhoneChat();

private:
    void Lift(bool canTake);

    Ref<TweenAnimation> Getphone;
    Ref<Image> video;
    Ref<Image> LowPower;
    Ref<Image> play;
    Ref<Node> BlackMask;
};

}  // namespace lantern
