#pragma once

#include "puzzles/missions/script.h"

// The scripts of mission 7.
namespace lantern {

// The quarry's captions and sounds.
class M7ShowTop : public PlaceScript {
public:
    static void Describe(Schema<M7ShowTop>& schema);

    void OnEnable() override;
    void M7BtnTop1() { Caption("2020"); }
    void M7BtnTop2() { Caption("2021"); }
    void M7BtnTop3() { Caption("2022"); }
    void M7BtnTop2056() { Caption("2056"); }
    void M7FirstOpenStone1() { Save("M7FirstOpenStone1"); }
    void OpenSound() { SoundIfDone("LeftLock", SoundName::gear); }
    void OpenSound1() { SoundIfDone("RightLock", SoundName::gear); }
    void Shovel() { SoundIfDone("Threshold", SoundName::Hedug); }
};

// The tin miner's hopping, for as long as his board is open.
class M7ShoesSound : public SceneScript {
public:
    void OnEnable() override { StartLoop(SoundName::jump); }
    void OnDisable() override { StopLoop(); }
};

}  // namespace lantern
