#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace lantern {

struct TweenState;

enum class LoopType { Restart, Yoyo };
constexpr auto EnumNames(LoopType) {
    return std::array{"Restart", "Yoyo"};
}

inline constexpr int kLoopForever = -1;

// What a tween changes. The tween dies with it, and can be found by it. A node and its components are different
// targets.
struct TweenTarget {
    TweenTarget(const Object& object) : life(object.Life()) {}
    template <class T>
    TweenTarget(const std::shared_ptr<T>& shared) : life(shared) {}

    Lifetime life;
};

// A handle to a change over game time. A new tween plays by itself, also on an inactive node, with the ease OutQuad,
// and is killed when it completes. It reads its starting value when it first moves, and keeps it. Every call on the
// handle of a dead tween does nothing.
class Tween {
public:
    using Show = std::function<void(float progress)>;

    Tween() = default;

    // `begin` runs when the tween first moves, and gives the function that shows each eased progress, from 0 to 1.
    Tween(TweenTarget target, float seconds, std::function<Show()> begin);

    // An empty timeline to put other tweens on.
    static Tween Sequence(TweenTarget target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetAutoKill(bool kill) const;

    // Each replaces the callback before it, and is dropped with its owner. An empty callback removes it.
    Tween OnPlay(const Object& owner, Action callback) const;  // it begins to move, at first or after a pause
    Tween OnPause(const Object& owner, Action callback) const;
    Tween OnComplete(const Object& owner, Action callback) const;
    Tween OnRewind(const Object& owner, Action callback) const;  // it is back at its start

    // For a sequence, which from then on drives the other tween: at a time from its start, or after all it holds.
    Tween Insert(float at, const Tween& step) const;
    Tween Append(const Tween& step) const;

    Tween Play() const;  // in the direction it last had
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    void Restart() const;  // forward from the start, delay included
    void Rewind() const;   // to the start, paused

    // Jumps to the end. An endless tween has none, and goes on.
    void Complete(bool withCallbacks = true) const;
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_State;
};

// Tweens whatever `get` reads and `set` writes, to `to`. Both are called only while the target lives.
template <class T, class Get, class Set>
Tween TweenValue(TweenTarget target, Get get, Set set, T to, float seconds) {
    return Tween(std::move(target), seconds, [get, set, to]() -> Tween::Show {
        return [set, to, from = T(get())](float progress) { set(from == to ? to : Lerp(from, to, progress)); };
    });
}

// Every tween of a target, those inside a sequence aside.
void CompleteTweens(const TweenTarget& target, bool withCallbacks = false);
void KillTweens(const TweenTarget& target);
void PauseTweens(const TweenTarget& target);
void PlayTweensForward(const TweenTarget& target);
bool IsTweening(const TweenTarget& target);

// For the application's frame loop.
void AdvanceTweens(float seconds);

}  // namespace lantern
