#pragma once

#include "engine/scene/node.h"

// Boards mark their places with empty objects. These go by the layout between the two objects alone, so they hold
// whatever the screen's size, and while the close-up is still growing.
namespace lantern {

// Where the place lies in the other node's own space.
Vec2 PositionIn(const Node& space, const Node& place);

// Stops the piece's tweens, and stands it on the place at once.
void PutOn(Node& piece, const Node& place);

}  // namespace lantern
