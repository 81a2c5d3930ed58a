#pragma once

#include "engine/animation/animator.h"
#include "puzzles/missions/script.h"

// The scripts of mission 3.
namespace lantern {

// The river's captions and sounds, and the bridge as it stands on coming back.
class M3ShowTop : public PlaceScript {
public:
    static void Describe(Schema<M3ShowTop>& schema);

    void OnEnable() override;
    void DrawM3Water();
    void FetchM3Water() { SoundIfDone("GetWater", SoundName::fetchWater); }
    void GetM2Board() { SoundIfDone("GetM2Board", SoundName::knockOnWood); }
    void M3BtnTop1() { Caption("2006"); }
    void M3BtnTop2038() { Caption("2038"); }
    void M3BtnTop2040() { Caption("2040"); }
    void M3BtnTopDagger();

private:
    Ref<Node> Ghost;
    Ref<Image> ToM4;
};

// The rush of the water. It does not follow the player out of the view that the script is on.
class M3RiverSound : public SceneScript {
public:
    static void Describe(Schema<M3RiverSound>& schema);

    void OnDisable() override;
    void PlayRiverMusic();
    void StopRiverMusic();

private:
    bool m_Playing = false;
};

// Yun on the far bank, once the bridge is whole.
class GoToM4Chat : public SceneScript {
public:
    static void Describe(Schema<GoToM4Chat>& schema);

    void OnEnable() override;
    void PlayGhost();
    void GoM4Chat();
    void StopSound();

private:
    Routine SpeakIfUnheard();

    Ref<Animator> Ghost;
    Ref<Image> ToM4;
};

// Opens the way on for a player who comes back with the plank laid.
class ToM4Ray : public SceneScript {
public:
    static void Describe(Schema<ToM4Ray>& schema);

    void Start() override;

private:
    Ref<Image> ToM4;
};

}  // namespace lantern
