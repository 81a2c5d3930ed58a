/*
 * Samples keyframed tracks onto nodes and makes timed calls as a playhead moves on. Begin points
 * m_Playing at a state inside m_States, and from then on Update moves m_Time, shows the tracks at
 * the new time, and then invokes the cues and the end event. A track keeps no playhead, so it can
 * be shown at any time, which is how ShowLastFrame jumps to the end. As m_Playing points into
 * m_States, that vector must not be changed while a state plays.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/platform_log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace lantern {
namespace {

void ShowTracks(AnimationState& state, float time) {
    for (AnimationTrack& track : state.tracks) track.Show(time);
}

}  // namespace

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
    schema.Field("target", &AnimationTrack::target)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys)
        .Field("ease", &AnimationTrack::ease);
}

float AnimationTrack::ValueAt(float time) const {
    // The first key strictly later than the time, so a key counts from its own moment on. With
    // linear keys [0, 0] and [1, 10], time 0.25 falls between the two and gives 2.5.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    // Holds the first value before the first key. The keys must not be empty here, which Show
    // checks before it asks.
    if (next == keys.begin()) return next->y;
    const Vec2 last = *std::prev(next);
    // Past the last key its value holds. Below this line next->x > time >= last.x, so the division
    // cannot be by zero.
    if (next == keys.end() || next->y == last.y) return last.y;
    return Lerp(last.y, next->y, Eased(ease, (time - last.x) / (next->x - last.x)));
}

void AnimationTrack::Show(float time) {
    if (!target || keys.empty()) return;
    Node& node = *target;
    // Taken once and then kept, so replaying does not drift: from a home x of 100, a value of 20
    // gives 120 on every round.
    if (!home) home = node.AnchoredPosition();
    const float value = ValueAt(time);
    switch (property) {
        // The other axis is read back from the node, so an X track and a Y track can move the same
        // node together.
        case TrackProperty::X: return node.SetAnchoredPosition({home->x + value, node.AnchoredPosition().y});
        case TrackProperty::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, home->y + value});
        case TrackProperty::Rotation: return node.SetRotation(value);
        case TrackProperty::Scale: return node.SetScale(Vec2(value));
        case TrackProperty::ScaleX: return node.SetScale({value, node.Scale().y});
        case TrackProperty::ScaleY: return node.SetScale({node.Scale().x, value});
        case TrackProperty::Alpha: return Ref(node.GetComponent<Graphic>())->SetAlpha(value);
    }
}

void AnimationCue::Describe(Schema<AnimationCue>& schema) {
    schema.Field("time", &AnimationCue::time).Field("calls", &AnimationCue::calls);
}

void AnimationState::Describe(Schema<AnimationState>& schema) {
    schema.Field("name", &AnimationState::name)
        .Field("loop", &AnimationState::loop)
        .Field("tracks", &AnimationState::tracks)
        .Field("cues", &AnimationState::cues)
        .Field("onEnd", &AnimationState::onEnd);
}

float AnimationState::Length() const {
    float length = 0;
    // The last key stands for the whole track, which holds only while keys are in order of time.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.empty() ? 0 : track.keys.back().x);
    for (const AnimationCue& cue : cues) length = std::max(length, cue.time);
    return length;
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("states", &Animator::m_States)
        .Field("playOnEnable", &Animator::m_PlayOnEnable)
        .Method("Play", &Animator::Play)
        .Method("Stop", &Animator::Stop)
        .Method("ShowLastFrame", &Animator::ShowLastFrame);
}

void Animator::OnEnable() {
    if (m_PlayOnEnable && !m_Playing && !m_States.empty()) Begin(m_States.front());
}

void Animator::Play(const std::string& stateName) {
    const auto state = std::ranges::find(m_States, stateName, &AnimationState::name);
    if (state == m_States.end()) return PlatformLog::Error(GetNode().Path() + " has no animation state " + stateName);
    Begin(*state);
}

void Animator::Begin(AnimationState& state) {
    m_Playing = &state;
    m_Time = 0;
    ShowTracks(state, 0);
}

void Animator::ShowLastFrame() {
    // Without this the next Update would show the playing state over the last frame.
    Stop();
    if (!m_States.empty()) ShowTracks(m_States.front(), m_States.front().Length());
}

void Animator::Update() {
    if (!m_Playing) return;
    AnimationState& state = *m_Playing;
    const float length = state.Length();
    const float from = m_Time;
    const float to = from + Time::Delta();
    // Landing exactly on the length is not yet the end. The cue test below leaves out `to` as
    // well, so a cue at the very end is called in the next frame, together with onEnd.
    const bool ended = to > length;
    // A looping state of no length ends like one that does not loop, which keeps fmod from
    // dividing by zero.
    const bool wraps = ended && state.loop && length > 0;

    // The playhead is settled before any call is made, as a call may stop this state or start another.
    m_Time = wraps ? std::fmod(to, length) : to;
    // How far the new round has already come. With length 2, from 1.9 and to 2.1 this is 0.1, so
    // cues at 1.95 and at 0.05 are both called.
    const float wrapped = wraps ? m_Time : 0;
    if (ended && !wraps) Stop();
    ShowTracks(state, m_Time);

    for (const AnimationCue& cue : state.cues) {
        if ((cue.time >= from && cue.time < to) || cue.time < wrapped) cue.calls.Invoke();
    }
    // For a looping state this comes at each wrap too.
    if (ended) state.onEnd.Invoke();
}

}  // namespace lantern
