#pragma once

#include "engine/base/math.h"

namespace lantern {

// Where a cell lies on a board whose cells are numbered along the rows, from the top left one at `origin`.
inline Vec2 CellPosition(int cell, int columns, Vec2 origin, Vec2 spacing) {
    return origin + spacing * Vec2(cell % columns, -(cell / columns));
}

}  // namespace lantern
