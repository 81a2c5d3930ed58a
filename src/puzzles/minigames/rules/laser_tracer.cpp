#include "puzzles/minigames/rules/laser_tracer.h"

#include <algorithm>
#include <utility>

namespace lantern {
namespace {

using enum LaserType;

constexpr std::array kCellsToLight{Vec2i(0, 5), Vec2i(1, 4)};

bool IsDiagonal(LaserType direction) {
    const Vec2i step = StepOf(direction);
    return step.x != 0 && step.y != 0;
}

// One trace, as a chain of straight runs.
class Tracing {
public:
    Tracing(const LaserTracer& tracer, const SlidingBoard& board)
        : m_Board(board),
          m_OnGrid(tracer.rules == LaserRules::Grid),
          m_Mirrors(tracer.mirrors),
          m_Reached(m_Mirrors.size()),
          m_RayPos(board.Size().x * board.Size().y) {}

    Beam Finish() && {
        OnTest({{.direction = Down}, {m_Board.Size().x - 1, 0}});
        while (const std::optional<int> splitter = std::exchange(m_TwoWayItem, std::nullopt)) {
            m_Mirrors[*splitter] = {.direction = Down};
            m_Reached[*splitter] = false;
            OnTest({{Down, splitter}, m_Board.Blocks()[*splitter].cell});
        }
        if (!m_OnGrid) m_Beam.solves = ReachedEveryReceiver();
        return std::move(m_Beam);
    }

private:
    // The tip of the beam: the segment that it would draw next, and the cell that it is entering.
    struct Tip {
        BeamSegment segment;
        Vec2i cell;
    };

    // Follows the beam from there to its end.
    void OnTest(Tip start) {
        for (std::optional<Tip> tip = start; tip && m_Board.Contains(tip->cell);) {
            const auto& blocks = m_Board.Blocks();
            const auto block = std::ranges::find(blocks, tip->cell, &Block::cell);
            tip = block == blocks.end() ? Cross(*tip) : Arrive(*tip, static_cast<int>(block - blocks.begin()));
        }
    }

    std::optional<Tip> Cross(const Tip& tip) {
        if (Light(tip)) return Draw(tip);
        if (tip.segment.direction == Left) return Advance(tip);
        return std::nullopt;
    }

    // A straight segment leaves the cell that it is drawn for, and a diagonal one leads into it.
    std::optional<Tip> Arrive(const Tip& tip, int block) {
        const LaserType from = tip.segment.direction;
        if (!Light(tip) || (IsDiagonal(from) && !Draw(tip))) return std::nullopt;

        const Mirror& mirror = m_Mirrors.at(block);
        if (!m_OnGrid) {
            if (mirror.splits && from == Down) m_TwoWayItem = block;
            if (m_Reached[block]) return std::nullopt;
            m_Reached[block] = true;
        }
        if (mirror.direction == Receive) {
            m_Beam.solves = from == RightUp && std::ranges::all_of(kCellsToLight, [this](Vec2i c) { return IsLit(c); });
            return std::nullopt;
        }
        return SwitchDirection(tip, block);
    }

    std::optional<Tip> SwitchDirection(const Tip& tip, int block) {
        const LaserType direction = m_Mirrors[block].direction;
        Tip turned{{direction, block}, tip.cell};
        if (!IsDiagonal(direction)) return Draw(turned);
        turned.cell += StepOf(direction);
        // At the grid's right edge, a turn outwards stays in the column for its first step.
        if (m_OnGrid && tip.segment.direction != RightUp) turned.cell.x = std::min(turned.cell.x, m_Board.Size().x - 1);
        return turned;
    }

    std::optional<Tip> Draw(const Tip& tip) {
        if (m_Beam.segments.size() == LaserTracer::kMostSegments) return std::nullopt;
        m_Beam.segments.push_back(tip.segment);
        return Advance(tip);
    }

    static Tip Advance(Tip tip) {
        ++tip.segment.distance;
        tip.cell += StepOf(tip.segment.direction);
        return tip;
    }

    // False where the tip may not enter, as the cell is lit already.
    bool Light(const Tip& tip) {
        if (!m_OnGrid || tip.segment.direction == Right) return true;
        if (IsLit(tip.cell)) return false;
        m_RayPos[IndexOf(tip.cell)] = true;
        return true;
    }

    bool IsLit(Vec2i cell) const { return m_Board.Contains(cell) && m_RayPos[IndexOf(cell)]; }
    int IndexOf(Vec2i cell) const { return cell.y * m_Board.Size().x + cell.x; }

    bool ReachedEveryReceiver() const {
        bool any = false;
        for (std::size_t block = 0; block < m_Mirrors.size(); ++block) {
            if (m_Mirrors[block].direction != Receive) continue;
            if (!m_Reached[block]) return false;
            any = true;
        }
        return any;
    }

    const SlidingBoard& m_Board;
    const bool m_OnGrid;
    std::vector<Mirror> m_Mirrors;
    std::vector<bool> m_Reached;
    std::vector<bool> m_RayPos;       // the lit cells
    std::optional<int> m_TwoWayItem;  // the splitter whose second branch is still to come
    Beam m_Beam;
};

}  // namespace

Vec2i StepOf(LaserType direction) {
    constexpr std::array<Vec2i, 9> kSteps{
        {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, 0}}};
    return kSteps.at(static_cast<std::size_t>(direction));
}

Beam LaserTracer::Trace(const SlidingBoard& board) const {
    return Tracing(*this, board).Finish();
}

}  // namespace lantern
