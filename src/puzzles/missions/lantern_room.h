#pragma once

#include "engine/animation/animator.h"
#include "puzzles/missions/script.h"

// The scripts of mission 9, up to the ending.
namespace lantern {

// The first sight of the room, the two lamps and the steps between the two times.
class M9FirstSound : public SceneScript {
public:
    static void Describe(Schema<M9FirstSound>& schema);

    void Start() override { Enter(); }
    void OnEnable() override;
    void AllTrue();
    void OpenFuntureBook() { Save("OpenFutureBook"); }
    void BtnShowTop2039() { Caption("2039"); }
    void BtnShowTop2061() { Caption("2061"); }
    void BtnShowTop2062() { Caption("2062"); }
    void BtnChat2009() { Caption("2009"); }
    void BtnLight();
    void BtnToPast() { SayOnce("40", "FirstToPast"); }
    void BtnToFuture() { SayOnce("41", "FirstToFuture"); }
    void GetM9Black() { Say("48"); }

private:
    void Enter();
    Routine FirstSight();

    Ref<Image> btnChat42;
    Ref<Image> btn42;
    Ref<Image> BeginMask;
    bool m_Entered = false;
};

// The clockmaker's return, on the view of Yun's night. It plays once the ninth lantern burns, and again on each visit
// until its dialogue has been heard out.
class M9Homecoming : public SceneScript {
public:
    static void Describe(Schema<M9Homecoming>& schema);

    void OnEnable() override;
    void Speak();  // the end of the animation

private:
    Routine PlayWhenLit();

    Ref<Animator> m_Animator;  // its one state is "Homecoming"
    Ref<Image> m_Mask;         // takes the taps meanwhile
};

// A fade from black, for a change of time.
class InterludeAnim : public SceneScript {
public:
    static void Describe(Schema<InterludeAnim>& schema);

    void PlayAnim();
    bool IsPlaying() const { return isPlaying; }

private:
    Ref<Image> blackMask;
    bool isPlaying = false;
};

}  // namespace lantern
