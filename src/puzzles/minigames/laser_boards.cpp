/*
 * Draws a laser's path over the sliding boards, and finds layouts that solve them. Show lays out
 * the pieces, destroys the old segments, traces the beam and copies one image for each segment; a
 * drag clears the beam. IsSolved runs the same trace that Show draws from. For the solved look,
 * M8Game6 reads marks in the template, while LaserBase searches.
 */
#include "puzzles/minigames/laser_boards.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "puzzles/minigames/places.h"
#include "shell/ui/extension.h"

namespace lantern {
namespace {

// How far the picture of a segment is turned from the way it was drawn.
float TurnOf(LaserType direction) {
    switch (direction) {
        case LaserType::Up:
        case LaserType::Right:
        case LaserType::RightUp: return -180;
        // The slant image points to (-1, -1); a quarter turn counterclockwise takes that to (1,
        // -1), right and down.
        case LaserType::RightDown: return 90;
        case LaserType::LeftUp: return -90;
        default: return 0;
    }
}

Node& CopyOf(const Image& original, Node& parent) {
    Node& node = Node::Create(original.Name(), &parent);
    node.SetSize(original.GetNode().Size());
    node.SetPivot(original.GetNode().Pivot());
    auto& image = node.AddComponent<Image>();
    image.SetSprite(original.GetSprite());
    image.SetColor(original.GetColor());
    return node;
}

}  // namespace

void LaserPiece::Describe(Schema<LaserPiece>& schema) {
    schema.Extends<SlidingPiece>()
        .Field("rect", &LaserPiece::m_Rect)
        .Field("m_Dir", &LaserPiece::m_Dir)
        .Field("m_Type", &LaserPiece::m_Type)
        .Field("IsGetType", &LaserPiece::m_IsGetType);
}

LaserType LaserPiece::GetDirection() const {
    if (m_Type != kTwoWay) return m_Dir;
    return m_IsGetType ? LaserType::Down : LaserType::Left;
}

void LaserMinigame::Describe(Schema<LaserMinigame>& schema) {
    schema.Extends<SlidingMinigame>()
        .Field("VerticalLaser", &LaserMinigame::m_VerticalLaser)
        .Field("CrosswiseLaser", &LaserMinigame::m_CrosswiseLaser)
        .Field("SlantLaser", &LaserMinigame::m_SlantLaser)
        .Field("parent", &LaserMinigame::m_Parent)
        .Field("LaserBeginPos", &LaserMinigame::m_LaserBeginPos);
}

LaserTracer LaserMinigame::Tracer() const {
    LaserTracer tracer{m_Rules};
    // The tracer finds a mirror by its block's number, so these must stay in trigger order, fixed
    // pieces included.
    for (int index = 0; index < PieceCount(); ++index) tracer.mirrors.push_back(PieceAt<LaserPiece>(index).AsMirror());
    return tracer;
}

void LaserMinigame::Show(SlidingBoard board) {
    SlidingMinigame::Show(std::move(board));
    ClearBeam();
    for (const BeamSegment& segment : Tracer().Trace(Board()).segments) Draw(segment);
}

void LaserMinigame::ClearBeam() {
    // The exchange empties the list, so repeated calls during a drag find nothing left to destroy.
    for (const Ref<Node>& segment : std::exchange(m_Segments, {})) segment->DestroyNow();
}

void LaserMinigame::Draw(const BeamSegment& segment) {
    const Vec2i step = StepOf(segment.direction);
    const Node& origin = segment.source ? PieceAt<LaserPiece>(*segment.source).Outlet() : *m_LaserBeginPos;
    Node& node = CopyOf(step.x == 0 ? *m_VerticalLaser : step.y == 0 ? *m_CrosswiseLaser : *m_SlantLaser, *m_Parent);
    node.SetRotation(TurnOf(segment.direction));
    node.SetScale(m_LaserBeginPos->Scale());
    // Segments of one run share an origin: one with distance 2 starts two cells on from it. The
    // pivot lies on the tail, so the turn does not shift that point.
    node.SetLocalPosition(PositionIn(*m_Parent, origin) + Span(step * segment.distance));
    m_Segments.emplace_back(node);
}

void M8Game6::Describe(Schema<M8Game6>& schema) {
    schema.Extends<LaserMinigame>().Field("IfSkipPos", &M8Game6::m_IfSkipPos).Field("SkipImage", &M8Game6::m_SkipImage);
}

SlidingBoard M8Game6::SolvedBoard() const {
    SlidingBoard board = StartingBoard();
    for (std::size_t place = 0; place < kSlidingPieces.size(); ++place) {
        const auto& piece = PieceAt<LaserPiece>(kSlidingPieces[place]);
        const Node& node = piece.GetNode();
        // Measured from the template's position, so it does not matter where the piece is now.
        // With cells of 60, a start at y = 30 and a mark at y = -90 give a drop of 120, or 2
        // cells; rounding forgives a mark that is slightly off.
        const float drop = (node.AnchorPoint() + piece.BeginPos() - PositionIn(*node.Parent(), *m_IfSkipPos[place])).y;
        board.Lift(kSlidingPieces[place], static_cast<int>(std::lround(drop / m_GridSize)));
    }
    return board;
}

void M8Game6::ShowSolved() {
    Show(SolvedBoard());
    for (const Ref<Image>& image : m_SkipImage) Extension::Visiable(*image);
}

void LaserBase::ShowSolved() {
    const LaserTracer tracer = Tracer();
    const SlidingBoard start = StartingBoard();
    SlidingBoard shown = start;
    // The callback returns false to stop at the first layout that solves. If none does, the
    // starting layout is shown.
    start.Explore([&](const SlidingBoard& layout, int) {
        if (!tracer.Trace(layout).solves) return true;
        shown = layout;
        return false;
    });
    Show(std::move(shown));
}

// A board may have more than one answer, and the player's own stays.
void LaserBase::OnOpened() {
    if (!IsSolved()) ShowSolved();
}

}  // namespace lantern
