#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace lantern {

// A tween behind its handle: a playhead on a timeline, and what is shown at each point of it.
struct TweenState {
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && !target.expired(); }
    bool IsEndless() const { return loops < 0; }
    double Length() const { return static_cast<double>(duration) * loops; }

    void Advance(float seconds);
    void JumpToEnd(bool withCallbacks);
    void JumpToStart(bool withCallbacks);

    Lifetime target;
    float duration = 0;  // of one loop
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool autoKill = true;
    std::function<Tween::Show()> begin;
    std::vector<Step> steps;  // of a sequence, by time
    Action onPlay;
    Action onPause;
    Action onComplete;
    Action onRewind;

    double position = 0;  // over all loops
    float waited = 0;     // of the delay
    bool playing = true;
    bool announced = false;  // onPlay has been told of this stretch of playing
    bool backwards = false;
    bool moved = false;  // it has left its start
    bool complete = false;
    bool nested = false;
    bool killed = false;

private:
    void Seek(double to, bool withCallbacks);
    void Draw(float progress, bool withCallbacks);
    void DrawSteps(double time, bool withCallbacks);

    Tween::Show m_Show;
};

// Runs a copy, as a callback may replace itself.
void Notify(Action callback);

}  // namespace lantern
