#include "puzzles/locks/maze_trail.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace lantern {

void MazeTrail::Describe(Schema<MazeTrail>& schema) {
    schema.Field("m_Lock", &MazeTrail::m_Lock)
        .Field("m_Rope", &MazeTrail::m_Rope)
        .Field("m_Entry", &MazeTrail::m_Entry);
}

// The lock takes its cell from the save whenever the mission is made, and a skip puts the piece at the goal, so
// following it frame by frame is all it takes. The piece's moves last a tenth of a second, and the cord is laid at
// once.
void MazeTrail::LateUpdate() {
    if (!m_Lock || !m_Rope) return;
    if (m_Lock->Cell() != m_LaidTo) {
        m_LaidTo = m_Lock->Cell();
        std::vector<Vec2> points{Here(m_Entry)};
        for (const int cell : m_Lock->RouteTo(m_LaidTo)) points.push_back(Here(m_Lock->PositionOf(cell)));
        Lay(points);
    }
    const float alpha = m_Lock->Piece().Alpha();
    for (const Ref<Image>& strand : m_Strands) strand->SetAlpha(alpha);
}

void MazeTrail::Lay(const std::vector<Vec2>& points) {
    const int count = std::ssize(points) - 1;
    for (int index = 0; index < count; ++index) {
        const Vec2 from = points[index];
        const Vec2 span = points[index + 1] - from;
        // Either way along a step looks the same, so each is turned by at most a right angle, and the rope's shadow
        // falls to the same side on every level step and on every upright one.
        float degrees = std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>;
        if (degrees > 90) degrees -= 180;
        if (degrees <= -90) degrees += 180;
        const float thickness = m_Rope->Size().y;
        Node& strand = Strand(index).GetNode();
        strand.SetActive(true);
        strand.SetLocalPosition(from + span * 0.5f);
        strand.SetRotation(degrees);
        strand.SetSize({Length(span) + thickness, thickness});
    }
    for (int index = count; index < std::ssize(m_Strands); ++index) m_Strands[index]->GetNode().SetActive(false);
}

Image& MazeTrail::Strand(int index) {
    if (index < std::ssize(m_Strands)) return *m_Strands[index];
    Image& image = Node::Create("Strand" + std::to_string(index), &GetNode()).AddComponent<Image>();
    image.SetSprite(m_Rope);
    m_Strands.emplace_back(image);
    return image;
}

Vec2 MazeTrail::Here(Vec2 piecePosition) const {
    const Node& piece = m_Lock->Piece().GetNode();
    return GetNode().LocalTransform().Inverse().Apply(piece.AnchorPoint() + piecePosition);
}

}  // namespace lantern
