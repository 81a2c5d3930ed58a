/*
 * Keeps the list of running tweens and implements the handles that control them. The list owns the
 * states and a handle holds a weak pointer, so calls on a handle pass through With, which skips a
 * dead tween. AdvanceTweens moves the playing ones on, then sweeps out the dead and those taken
 * into a sequence, which their sequence owns from then on. Killing therefore just sets a mark, and
 * the state stays in the list until the next sweep.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/tween/tween_state.h"

namespace lantern {
namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

// By index and up to the present length: what a callback starts waits for the next walk.
template <class Visit>
void ForEachTween(Visit visit) {
    const auto& all = App().Slot<Tweens>().all;
    for (std::size_t index = 0, count = all.size(); index < count; ++index) {
        TweenState& tween = *all[index];
        // Tested at each visit, since a callback earlier in the same walk may have killed this
        // tween or put it into a sequence.
        if (tween.IsAlive() && !tween.nested) visit(tween);
    }
}

template <class Visit>
void ForEachTweenOf(const TweenTarget& target, Visit visit) {
    ForEachTween([&](TweenState& tween) {
        // When neither orders before the other, both share one owner. This compares identity
        // without locking either.
        if (!tween.target.owner_before(target.life) && !target.life.owner_before(tween.target)) visit(tween);
    });
}

Action Owned(const Object& owner, Action callback) {
    // An empty callback stays empty and is not wrapped, so that Notify finds nothing to run.
    return callback ? Action(Guarded(owner, std::move(callback))) : Action();
}

void SetPlaying(TweenState& tween, bool backwards) {
    tween.backwards = backwards;
    // There is nothing to play backwards at the start, nor forwards once complete; in those cases
    // the tween stops.
    tween.playing = backwards ? tween.moved : !tween.complete;
}

void SetPaused(TweenState& tween) {
    tween.announced = false;
    // Pausing twice tells onPause once. The flag is cleared before the callback, so a callback
    // that plays the tween again has the last word.
    if (std::exchange(tween.playing, false)) Notify(tween.onPause);
}

}  // namespace

Tween::Tween(TweenTarget target, float seconds, std::function<Show()> begin) {
    const auto state = std::make_shared<TweenState>();
    // The target is held weakly, so a tween does not keep alive what it changes.
    state->target = std::move(target.life);
    // A negative time counts as zero, and such a tween completes on its first advance after any
    // delay.
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    App().Slot<Tweens>().all.push_back(state);
    m_State = state;
}

Tween Tween::Sequence(TweenTarget target) {
    // Having no begin function is what makes Draw treat the state as a sequence. The linear ease
    // keeps the steps at the times they were given.
    return Tween(std::move(target), 0, nullptr).SetEase(Ease::Linear);
}

template <class Change>
Tween Tween::With(Change change) const {
    Tween self = *this;  // a callback may reassign the handle that this was called on
    // The locked pointer keeps the state alive throughout the change, even if a callback drops it
    // from the list.
    if (const auto state = m_State.lock(); state && state->IsAlive()) change(*state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool kill) const {
    return With([&](TweenState& tween) { tween.autoKill = kill; });
}

Tween Tween::OnPlay(const Object& owner, Action callback) const {
    return With([&](TweenState& tween) { tween.onPlay = Owned(owner, std::move(callback)); });
}

Tween Tween::OnPause(const Object& owner, Action callback) const {
    return With([&](TweenState& tween) { tween.onPause = Owned(owner, std::move(callback)); });
}

Tween Tween::OnComplete(const Object& owner, Action callback) const {
    return With([&](TweenState& tween) { tween.onComplete = Owned(owner, std::move(callback)); });
}

Tween Tween::OnRewind(const Object& owner, Action callback) const {
    return With([&](TweenState& tween) { tween.onRewind = Owned(owner, std::move(callback)); });
}

Tween Tween::Insert(float at, const Tween& step) const {
    return With([&](TweenState& sequence) {
        const auto inner = step.m_State.lock();
        if (!inner) return;
        inner->nested = true;
        // A sequence seeks its steps directly and does not wait out their delay, so the delay
        // moves the step's place instead. Inserted at 1 with a delay of 0.5 and a length of 2, it
        // starts at 1.5 and ends at 3.5. A delay set afterwards has no effect on that place.
        at += inner->delay;
        // Keeps steps sorted by time. Among equal times the newest goes last, so it is drawn last
        // and wins.
        const auto place = std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at);
        sequence.steps.insert(place, {at, inner});
        sequence.duration = std::max(sequence.duration, at + static_cast<float>(inner->Length()));
    });
}

Tween Tween::Append(const Tween& step) const {
    return With([&](TweenState& sequence) { Insert(sequence.duration, step); });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { SetPlaying(tween, tween.backwards); });
}

Tween Tween::PlayForward() const {
    return With([](TweenState& tween) { SetPlaying(tween, false); });
}

Tween Tween::PlayBackwards() const {
    return With([](TweenState& tween) { SetPlaying(tween, true); });
}

Tween Tween::Pause() const {
    return With(SetPaused);
}

void Tween::Restart() const {
    With([](TweenState& tween) {
        // Must come before SetPlaying, as it clears both the complete flag, which would block
        // playing, and the playing flag itself.
        tween.JumpToStart(false);
        SetPlaying(tween, false);
    });
}

void Tween::Rewind() const {
    With([](TweenState& tween) {
        SetPaused(tween);
        // So that a later Play runs forward from the start.
        tween.backwards = false;
        tween.JumpToStart(true);
    });
}

void Tween::Complete(bool withCallbacks) const {
    With([&](TweenState& tween) { tween.JumpToEnd(withCallbacks); });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.killed = true; });
}

bool Tween::IsAlive() const {
    const auto state = m_State.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && m_State.lock()->playing;
}

bool Tween::IsComplete() const {
    return IsAlive() && m_State.lock()->complete;
}

void CompleteTweens(const TweenTarget& target, bool withCallbacks) {
    ForEachTweenOf(target, [&](TweenState& tween) { tween.JumpToEnd(withCallbacks); });
}

void KillTweens(const TweenTarget& target) {
    ForEachTweenOf(target, [](TweenState& tween) { tween.killed = true; });
}

void PauseTweens(const TweenTarget& target) {
    ForEachTweenOf(target, SetPaused);
}

void PlayTweensForward(const TweenTarget& target) {
    ForEachTweenOf(target, [](TweenState& tween) { SetPlaying(tween, false); });
}

bool IsTweening(const TweenTarget& target) {
    bool playing = false;
    // A tween still waiting out its delay counts as playing, a paused one does not.
    ForEachTweenOf(target, [&](const TweenState& tween) { playing = playing || tween.playing; });
    return playing;
}

void AdvanceTweens(float seconds) {
    ForEachTween([&](TweenState& tween) {
        if (tween.playing) RunLogged([&] { tween.Advance(seconds); });
    });
    // Erased after the walk, which goes by index. A completed tween without auto-kill stays, so
    // that it can be played again.
    std::erase_if(App().Slot<Tweens>().all, [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
}

}  // namespace lantern
