#include "engine/tween/tween_state.h"

#include <cmath>

#include "engine/base/platform_log.h"

namespace lantern {
namespace {

// Frame steps do not add up exactly, and a tween should not end a frame late for that.
constexpr double kRounding = 1e-5;

}  // namespace

void Notify(Action callback) {
    if (callback) RunLogged(callback);
}

void TweenState::Advance(float seconds) {
    if (!backwards && waited < delay) {
        waited += seconds;
        if (waited < delay) return;
        seconds = waited - delay;
    }
    if (!std::exchange(announced, true)) Notify(onPlay);
    if (!IsAlive() || !playing) return;

    if (backwards && position - seconds <= kRounding) return JumpToStart(true);
    Seek(backwards ? position - seconds : position + seconds, true);
}

void TweenState::Seek(double to, bool withCallbacks) {
    if (!IsEndless() && !backwards && to >= Length() - kRounding) return JumpToEnd(withCallbacks);
    position = to;
    moved = true;
    complete = false;
    const double turns = duration > 0 ? to / duration : 0;
    const auto within = static_cast<float>(turns - std::floor(turns));
    const bool returning = loopType == LoopType::Yoyo && std::fmod(turns, 2) >= 1;
    Draw(returning ? 1 - within : within, withCallbacks);
}

void TweenState::JumpToEnd(bool withCallbacks) {
    if (IsEndless() || complete) return;
    position = Length();
    waited = delay;
    moved = complete = true;
    playing = announced = false;
    Draw(loopType == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1, withCallbacks);
    if (withCallbacks) Notify(onComplete);
    if (autoKill && complete && !nested) killed = true;
}

void TweenState::JumpToStart(bool withCallbacks) {
    position = 0;
    waited = 0;
    playing = announced = complete = false;
    if (!std::exchange(moved, false)) return;
    if (begin) Draw(0, withCallbacks);
    DrawSteps(-1, withCallbacks);
    if (withCallbacks) Notify(onRewind);
}

void TweenState::Draw(float progress, bool withCallbacks) {
    if (!IsAlive()) return;
    if (!begin) return DrawSteps(Eased(ease, progress) * duration, withCallbacks);
    if (!m_Show) m_Show = begin();
    m_Show(Eased(ease, progress));
}

// Steps still ahead are undone from the last, and then those reached are shown from the first, so that where two change
// the same value the one nearest the playhead wins.
void TweenState::DrawSteps(double time, bool withCallbacks) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (time < step->at) step->tween->JumpToStart(withCallbacks);
    }
    for (const Step& step : steps) {
        if (time >= step.at) step.tween->Seek(time - step.at, withCallbacks);
    }
}

}  // namespace lantern
