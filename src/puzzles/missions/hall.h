#pragma once

#include "engine/animation/tween_animation.h"
#include "puzzles/missions/script.h"

namespace lantern {

// Mission 8's gate. With all eight games solved its taiji turns, and the halves part.
class AllGameComplete : public PlaceScript {
public:
    static void Describe(Schema<AllGameComplete>& schema);

    void Start() override;
    void allGameComplete();
    void CompleteRotate();
    void CompleteMoveYin();
    void CompleteMoveYang();

private:
    void ShowWayOn(Action then);

    Ref<TweenAnimation> yin;
    Ref<TweenAnimation> yang;
    Ref<TweenAnimation> rotate;
    Ref<TweenAnimation> shake;
    Ref<Image> toM9;
};

}  // namespace lantern
