#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzles/minigames/rules/sliding_board.h"

namespace lantern {

// Where a piece sends the beam, however it was reached. A receiver sends it nowhere.
enum class LaserType { Down, Up, Right, Left, RightUp, RightDown, LeftUp, LeftDown, Receive };
constexpr auto EnumNames(LaserType) {
    return std::array{"Down", "Up", "Right", "Left", "RightUp", "RightDown", "LeftUp", "LeftDown", "Receive"};
}

// From a cell to the next one that way.
Vec2i StepOf(LaserType direction);

// What a block does to a beam that reaches its own cell; the rest of a long block lets it through.
struct Mirror {
    LaserType direction = LaserType::Down;
    bool splits = false;  // struck from above, it also sends a second branch on down
};

// One cell's length of beam.
struct BeamSegment {
    LaserType direction = LaserType::Down;
    std::optional<int> source;  // the block that its run left; none for the emitter
    int distance = 0;           // from there to its tail, in steps
};

struct Beam {
    std::vector<BeamSegment> segments;
    bool solves = false;
};

enum class LaserRules {
    // The beam lights its cells and, unless it is going right, does not enter a lit one: going left it skips it, and
    // otherwise it ends. It must come to a receiver up and to the right, with the cells (0, 5) and (1, 4) lit.
    Grid,
    // The beam crosses itself freely, can be split, and ends where it would repeat itself. It must reach every
    // receiver.
    Splitter,
};

// Follows a beam that enters the top right cell of a board going down.
struct LaserTracer {
    static constexpr int kMostSegments = 50;

    LaserRules rules = LaserRules::Grid;
    std::vector<Mirror> mirrors;  // one for each block

    Beam Trace(const SlidingBoard& board) const;
};

}  // namespace lantern
