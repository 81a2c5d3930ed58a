/*
 * Converts places between nodes by way of their nearest shared ancestor.
 */
#include "puzzles/minigames/places.h"

#include "engine/tween/tween.h"

namespace lantern {
namespace {

Transform UpTo(const Node* ancestor, const Node* node) {
    return node == ancestor ? Transform{} : UpTo(ancestor, node->Parent()) * node->LocalTransform();
}

}  // namespace

Vec2 PositionIn(const Node& space, const Node& place) {
    const Node* shared = &space;
    while (shared && !place.IsWithin(*shared)) shared = shared->Parent();
    // The place's origin goes up to the shared ancestor, and the inverse brings it down into the
    // space's own coordinates.
    return UpTo(shared, &space).Inverse().Apply(UpTo(shared, &place).origin);
}

void PutOn(Node& piece, const Node& place) {
    KillTweens(piece);
    piece.SetLocalPosition(PositionIn(*piece.Parent(), place));
}

}  // namespace lantern
