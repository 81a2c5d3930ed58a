#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace lantern {

enum class TrackProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
constexpr auto EnumNames(TrackProperty) {
    return std::array{"X", "Y", "Rotation", "Scale", "ScaleX", "ScaleY", "Alpha"};
}

// One value of one node over time. X and Y count from where the node stood when the track first played.
struct AnimationTrack {
    static void Describe(Schema<AnimationTrack>& schema);

    float ValueAt(float time) const;
    void Show(float time);

    Ref<Node> target;
    TrackProperty property = TrackProperty::X;
    std::vector<Vec2> keys;    // [time, value], in order of time
    Ease ease = Ease::Linear;  // from each key to the next
    std::optional<Vec2> home;
};

// Calls that a state makes on its way.
struct AnimationCue {
    static void Describe(Schema<AnimationCue>& schema);

    float time = 0;
    Event calls;
};

// A named piece of animation, as long as its last key or cue.
struct AnimationState {
    static void Describe(Schema<AnimationState>& schema);

    float Length() const;

    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCue> cues;
    Event onEnd;
};

// Plays keyframed states by name, one at a time. Disabled or inactive it holds still, and afterwards it goes on from
// there. With `playOnEnable` it starts its first state whenever it is enabled with nothing under way.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    void OnEnable() override;
    void Update() override;

    // From its start. An unknown name gives an error line.
    void Play(const std::string& stateName);
    void Stop() { m_Playing = nullptr; }
    bool IsPlaying() const { return m_Playing != nullptr; }

    // Shows the end of the first state, and makes none of its calls.
    void ShowLastFrame();

private:
    void Begin(AnimationState& state);

    std::vector<AnimationState> m_States;
    bool m_PlayOnEnable = false;

    AnimationState* m_Playing = nullptr;
    float m_Time = 0;
};

}  // namespace lantern
