/*
 * Checks the rules of the small puzzles on plain boards, without launching the game. Two boards
 * are searched in full up to the length of their known answer, the light grid is settled by an
 * argument about single lights, and sliding blocks and light beams are compared with cases worked
 * out by hand.
 */
#include <functional>
#include <queue>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "puzzles/minigames/rules/laser_tracer.h"
#include "puzzles/minigames/rules/light_board.h"
#include "puzzles/minigames/rules/rotation_board.h"
#include "puzzles/minigames/rules/token_board.h"

namespace lantern {
namespace {

using enum LaserType;
using Moves = std::vector<int>;

// Expects that the moves solve the board, and that no fewer do.
template <class Board>
void ExpectShortest(const Moves& answer, int choices, auto play, auto read, int cells) {
    Board played = Board::Start();
    for (const int move : answer) std::invoke(play, played, move);
    EXPECT_TRUE(played.IsSolved());

    // A breadth-first search: boards leave the queue in order of moves, so each layout is first
    // met by a shortest way and later copies can be dropped. A layout is keyed by one character
    // for each cell, so the values read must fit into a char and stay distinct.
    std::set<std::string> seen;
    std::queue<std::pair<Board, std::size_t>> waiting;
    for (waiting.emplace(Board::Start(), 0); !waiting.empty(); waiting.pop()) {
        // These refer into the queue. Adding at the back of its deque leaves them valid, and the
        // board is popped only in the loop's own step, which continue also reaches.
        const auto& [board, moves] = waiting.front();
        std::string layout;
        for (int cell = 0; cell < cells; ++cell) layout += static_cast<char>(std::invoke(read, board, cell));
        if (!seen.insert(layout).second) continue;
        ASSERT_FALSE(board.IsSolved()) << "after " << moves << " moves";
        // Stops one move short of the answer. For an answer of six, boards after at most five
        // moves are queued, and a solved one among them fails the test.
        for (int move = 0; move < choices && moves + 1 < answer.size(); ++move) {
            // Moves are made on a copy, as the other choices must start from the same board.
            Board next = board;
            std::invoke(play, next, move);
            waiting.emplace(next, moves + 1);
        }
    }
}

TEST(MinigameRules, TheRotationBoardTakesSixPresses) {
    ExpectShortest<RotationBoard>({12, 10, 3, 12, 4, 14}, RotationBoard::kButtons, &RotationBoard::Press,
                                  &RotationBoard::PictureAt, RotationBoard::kCells);
}

TEST(MinigameRules, TheTokenWheelTakesTwelveMoves) {
    ExpectShortest<TokenBoard>({1, 2, 1, 4, 5, 6, 4, 3, 5, 6, 4, 3}, TokenBoard::kTokens, &TokenBoard::Move,
                               &TokenBoard::PlaceOf, TokenBoard::kTokens);
}

// If every single light can be flipped alone, the 2^36 sets of taps reach all 2^36 boards, so no two reach the same.
TEST(MinigameRules, TheLightGridHasOneAnswer) {
    LightBoard board = LightBoard::Start();
    for (const int cell : {0, 4, 7, 30}) {
        // Also checked before each tap, so that no shorter start of the answer solves the grid.
        EXPECT_FALSE(board.IsSolved());
        board.Tap(cell);
    }
    EXPECT_TRUE(board.IsSolved());

    for (int light = 0; light < LightBoard::kCells; ++light) {
        LightBoard cross;
        cross.Tap(light);
        LightBoard alone;
        for (int cell = 0; cell < LightBoard::kCells; ++cell) {
            // Taps each cell that a single tap lights up. If that leaves just the chosen light on,
            // every light can be flipped alone, whatever the rest of the board shows.
            if (cross.IsOn(cell)) alone.Tap(cell);
        }
        for (int cell = 0; cell < LightBoard::kCells; ++cell) ASSERT_EQ(alone.IsOn(cell), cell == light);
    }
}

TEST(MinigameRules, ABlockStopsAtItsNeighbourAndAtTheEdge) {
    // The first block is two wide, lies in row 2 and moves across; the second is three high,
    // stands in column 4 and moves down.
    SlidingBoard board({6, 6}, {{{1, 2}, {2, 1}, {1, 0}}, {{4, 0}, {1, 3}, {0, 1}}});
    board.Slide(0, 2);
    // Asked for two steps, it makes one: from x = 2 it covers columns 2 and 3, and column 4 is
    // taken.
    EXPECT_EQ(board.Blocks()[0].cell, Vec2i(2, 2));
    board.Slide(1, 4);
    // Three high on a board of six, it can start no lower than row 3, so one of the four steps is
    // lost.
    EXPECT_EQ(board.Blocks()[1].cell, Vec2i(4, 3));
    board.Slide(0, -3);
    // Three steps left from column 2 would leave the board, so it stops at 0.
    EXPECT_EQ(board.Blocks()[0].cell, Vec2i(0, 2));
}

TEST(MinigameRules, TheBeamEndsAndSolvesByTheRulesOfItsBoard) {
    struct Piece {
        int x, y;
        LaserType direction;
        bool splits = false;
    };
    struct Case {
        const char* what;
        LaserRules rules;
        std::vector<Piece> pieces;
        std::size_t segments;
        bool solves = false;
    };
    constexpr auto kGrid = LaserRules::Grid;
    constexpr auto kSplitter = LaserRules::Splitter;
    // The beam comes down column 6 from the top, and y grows downwards. In "a run right draws over
    // lit cells" it passes (6, 0), (6, 1), (5, 1) and (4, 1), then goes back over (5, 1) and (6,
    // 1), which makes 6 segments. In "a lit cell ends a run up" it makes 8, as the cell above (5,
    // 2) is already lit.
    const Case cases[] = {
        {"an empty column", kGrid, {}, 7},
        {"up and right through both cells", kGrid, {{6, 5, Left}, {0, 5, RightUp}, {2, 3, Receive}}, 13, true},
        {"up and right past them", kGrid, {{6, 5, Left}, {1, 5, RightUp}, {3, 3, Receive}}, 12},
        {"through both, but straight", kGrid, {{6, 5, Left}, {0, 5, RightUp}, {1, 4, Up}, {1, 2, Receive}}, 14},
        {"a lit cell ends a run up", kGrid, {{6, 1, Left}, {4, 1, Down}, {4, 3, Right}, {5, 3, Up}}, 8},
        {"a run left skips a lit cell", kGrid, {{6, 0, Left}, {4, 0, Down}, {4, 3, RightUp}, {5, 2, Left}}, 11},
        {"a run right draws over lit cells", kGrid, {{6, 1, Left}, {4, 1, Right}}, 6},
        {"the right edge holds a turn outwards", kGrid, {{6, 5, RightDown}}, 6},
        {"but not on the splitter's board", kSplitter, {{6, 5, RightDown}}, 5},
        {"both branches arrive", kSplitter, {{6, 2, Left, true}, {4, 2, Receive}, {6, 5, Receive}}, 7, true},
        {"one receiver stays dark", kSplitter, {{6, 2, Left, true}, {4, 3, Receive}, {6, 5, Receive}}, 12},
        {"no split from the side", kSplitter, {{6, 0, Left}, {3, 0, Left, true}, {3, 4, Receive}}, 7},
        {"runs to the right are drawn", kSplitter, {{6, 0, LeftDown}, {3, 3, Right}, {5, 3, RightDown}}, 6},
        {"a beam that repeats itself", kSplitter, {{6, 1, Left}, {2, 1, Right}}, 9},
        {"the fiftieth segment",
         kSplitter,
         {{6, 0, Left},
          {0, 0, Down},
          {0, 6, Right},
          {6, 6, Up},
          {6, 1, Left},
          {1, 1, Down},
          {1, 5, Right},
          {5, 5, Up},
          {5, 2, LeftDown},
          {3, 4, Up},
          {3, 2, Left},
          {2, 2, Down},
          {2, 4, RightUp},
          {4, 2, Down}},
         50},
    };
    for (const Case& test : cases) {
        // Names the case in each failure, since they share the same two checks.
        SCOPED_TRACE(test.what);
        LaserTracer tracer{test.rules, {}};
        std::vector<Block> blocks;
        for (const Piece& piece : test.pieces) {
            // Blocks and mirrors are matched by index, so both lists must grow together and in the
            // same order.
            blocks.push_back({.cell = {piece.x, piece.y}});
            tracer.mirrors.push_back({piece.direction, piece.splits});
        }
        const Beam beam = tracer.Trace({{7, 7}, blocks});
        EXPECT_EQ(beam.segments.size(), test.segments);
        EXPECT_EQ(beam.solves, test.solves);
    }
}

}  // namespace
}  // namespace lantern
