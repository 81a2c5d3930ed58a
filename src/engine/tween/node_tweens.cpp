/*
 * Builds tweens that read and write a node's position, scale, size or rotation through pairs of
 * accessor pointers. The plain moves go through TweenBoth or TweenAxis into TweenValue, while
 * rotation and the punches hand Tween a begin function of their own. Either way the starting value
 * is read when the tween first moves, not when it is made, so changes to the node in between are
 * taken into account.
 */
#include "engine/tween/node_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lantern {
namespace {

// One of a node's values, by its accessors.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr int kX = 0;
constexpr int kY = 1;

Tween TweenBoth(Node& node, Property<Vec2> property, Vec2 to, float seconds) {
    return TweenValue(node, std::bind_front(property.get, &node), std::bind_front(property.set, &node), to, seconds);
}

Tween TweenAxis(Node& node, Property<Vec2> property, int axis, float to, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, property, axis](float coordinate) {
        // Read afresh at each step, so that an X and a Y tween can run on one node together
        // without undoing each other's coordinate.
        Vec2 value = (node.*property.get)();
        value[axis] = coordinate;
        (node.*property.set)(value);
    };
    return TweenValue(node, get, set, to, seconds);
}

template <class T>
Tween Punch(Node& node, Property<T> property, T amount, float seconds, int vibrato, float elasticity) {
    // Counts half waves: a vibrato of 10 over 0.5 seconds gives 5. At least two are kept, one to
    // each side.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * seconds), 2.0f);
    const auto begin = [=, &node]() -> Tween::Show {
        return [=, &node, rest = (node.*property.get)()](float progress) {
            // The last factor shrinks the wave to nothing, so it ends at rest. With 5 swings the
            // first peak comes near progress 0.1, at about 0.9 of the amount.
            const float wave = std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
            (node.*property.set)(rest + amount * (wave < 0 ? wave * elasticity : wave));
        };
    };
    // The wave is laid out over plain time; the default OutQuad would crowd the swings towards the
    // start.
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
    return TweenBoth(node, kAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(Node& node, float to, float seconds) {
    return TweenAxis(node, kAnchoredPosition, kX, to, seconds);
}

Tween TweenAnchoredY(Node& node, float to, float seconds) {
    return TweenAxis(node, kAnchoredPosition, kY, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 to, float seconds) {
    return TweenBoth(node, kLocalPosition, to, seconds);
}

Tween TweenLocalY(Node& node, float to, float seconds) {
    return TweenAxis(node, kLocalPosition, kY, to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    return TweenBoth(node, {&Node::Scale, &Node::SetScale}, to, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float seconds) {
    return TweenBoth(node, {&Node::SizeDelta, &Node::SetSizeDelta}, to, seconds);
}

Tween TweenWorldPosition(Node& node, Vec2 to, float seconds) {
    // Without a parent the world point is used as the local one.
    return TweenLocalPosition(node, node.Parent() ? node.Parent()->WorldToLocal(to) : to, seconds);
}

Tween TweenRotation(Node& node, float degrees, float seconds, Turn turn) {
    return Tween(node, seconds, [&node, degrees, turn]() -> Tween::Show {
        const float from = node.Rotation();
        float way = turn == Turn::By ? degrees : degrees - from;
        // Brings the way into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the
        // node ends at 370 and not at 10.
        if (turn == Turn::Shortest) way = std::remainder(way, 360.0f);
        return [&node, from, way](float progress) { node.SetRotation(from + way * progress); };
    });
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch<float>(node, {&Node::Rotation, &Node::SetRotation}, degrees, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 offset, float seconds, int vibrato, float elasticity) {
    return Punch(node, kAnchoredPosition, offset, seconds, vibrato, elasticity);
}

}  // namespace lantern
