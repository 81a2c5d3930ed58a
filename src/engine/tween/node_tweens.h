#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Tweens of a node's rectangle. Their target is the node.
namespace lantern {

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredX(Node& node, float to, float seconds);
Tween TweenAnchoredY(Node& node, float to, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalY(Node& node, float to, float seconds);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, float seconds);

// The world point is pinned to the parent when the tween is made, so the move holds if the parent then moves or grows.
Tween TweenWorldPosition(Node& node, Vec2 to, float seconds);

enum class Turn {
    Shortest,  // to that angle, by at most half a turn
    Exact,     // to that very number, however many turns away it is
    By,        // that far on from where it is
};
Tween TweenRotation(Node& node, float degrees, float seconds, Turn turn = Turn::Shortest);

// Swings out by the amount and back `vibrato` times a second, less each time, and ends where it began. An elasticity of
// 1 swings as far to the other side, and 0 not at all.
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 offset, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace lantern
