#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "puzzles/locks/maze.h"

namespace lantern {

// Lays the cord that a maze lock's piece is steered on along the way it has come: from where the cord enters the board
// down to the start, then from cell to cell through the passages to the piece, so that it never crosses a wall. It
// shows as much as the piece does, so that it comes onto the board, and leaves it, with the piece.
//
// Its node lies beside the piece, under the same parent, and before it so that the piece hangs over the cord's end. The
// rope is one sprite drawn level, whose round ends reach half its height beyond the points that it joins: its
// nine-slice borders keep the ends, and the rest is stretched to each step.
class MazeTrail : public Component {
public:
    static void Describe(Schema<MazeTrail>& schema);

    void LateUpdate() override;

private:
    void Lay(const std::vector<Vec2>& points);
    Image& Strand(int index);  // made when first needed
    // A place of the piece, in this node's own space.
    Vec2 Here(Vec2 piecePosition) const;

    Ref<LockMazeBase> m_Lock;
    SpritePtr m_Rope;
    Vec2 m_Entry{0};  // where the cord comes onto the board, placed as the piece is

    int m_LaidTo = -1;                  // the cell that the cord reaches
    std::vector<Ref<Image>> m_Strands;  // of the rope, one for each step
};

}  // namespace lantern
