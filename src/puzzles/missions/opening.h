#pragma once

#include "engine/animation/animator.h"
#include "puzzles/missions/tutorial.h"

namespace lantern {

// The drive, the crash and the waking: it starts the opening, or goes on from the stage that the keys say.
class BeginGame : public TutorialScript {
public:
    static void Describe(Schema<BeginGame>& schema);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void CarTurnedOver(const std::string& paragraph);
    void CharacterDust(const std::string& paragraph);

private:
    Routine FirstDialogue();
    void ShowDrive();
    void ShowCrash();
    void ShowRoadside();
    void LetPlayerTap();

    Ref<Animator> LoopDrive;
    Ref<Animator> CarOver;
    Ref<Image> BtnInCar;
    Ref<Image> BtnTrunk;
    Ref<Image> bg1;
    Ref<Image> bg2;
    Ref<Image> FenceOut;
    Ref<Animator> AfterCarOver;  // the eyes opening
    Ref<Node> Eyes;
    Ref<Image> Mask;
};

// The end of the crash.
class CarIsOver : public SceneScript {
public:
    static void Describe(Schema<CarIsOver>& schema);

    void OnComplete();

private:
    Ref<Node> LoopDrive;
    Ref<Node> CarOver;
    Ref<Animator> AfterCarOver;
};

// The end of the waking, where play begins.
class AfterCarOver : public TutorialScript {
public:
    static void Describe(Schema<AfterCarOver>& schema);

    void EyesEnd();
    void CharacterDust(const std::string& paragraph);

private:
    Ref<Image> BtnInCar;
    Ref<Image> BtnTrunk;
};

}  // namespace lantern
