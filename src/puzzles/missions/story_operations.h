#pragma once

#include "engine/animation/tween_animation.h"
#include "puzzles/operations/tap_operations.h"
#include "puzzles/operations/tween_operations.h"

namespace lantern {

// The last step of the plank bridge, which sets it swaying and calls up what follows.
class River : public OperationItem {
public:
    static void Describe(Schema<River>& schema);

    void CompleteTween() override;

private:
    Event m_Event;
    Ref<TweenAnimation> waggle;
};

// Giving Mei the cup. What she says is the ending's to play.
class GaveWater : public OperationAnimaion {
public:
    static void Describe(Schema<GaveWater>& schema);

    void CompleteTween() override;

    bool isPlay = false;
};

}  // namespace lantern
