#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "puzzles/lock_base.h"

namespace lantern {

// Five stars that hold a dagger fast. They all show the same picture, the next one after every tap, and each picture
// wants a certain star. An attempt begins with StarGameInit and lasts five taps.
class LockClickStar : public LockBase {
public:
    static void Describe(Schema<LockClickStar>& schema);

    void StarGameInit();
    void Btn_TriggerClick(int index) override;

private:
    static constexpr int kFrameCount = 5;

    void ShowSolved() override;

    void ShowFrame(int frame);
    Routine ShowNextFrameSoon();
    void FreeDagger();
    void FailAttempt();

    std::array<SpritePtr, kFrameCount> SpriteFrames;
    Images clickHalo;     // one for each star
    Ref<Image> StarHalo;  // the glow of success, with a TweenAnimation
    Ref<Node> Dagger;

    int m_Frame = 0;
    int ordertrue = 0;     // right taps in this attempt
    int endNumber = 0;     // all its taps
    bool isWrong = false;  // an attempt is under way
};

}  // namespace lantern
