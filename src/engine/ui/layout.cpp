/*
 * Sizes and places rectangles in three passes: widths, then heights, then positions. Heights run
 * through the controllers backwards, so inner ones are settled before the outer ones measure them.
 * Preferred is the common question behind stacks and fitters; a stack asks it of its rows, which
 * may be stacks themselves, so one call can go down a whole tree. Sizes are computed afresh each
 * time and nothing is cached between passes.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace lantern {
namespace {

constexpr int kWidth = 0;
constexpr int kHeight = 1;

template <class T>
const T* EnabledOn(const Node& node) {
    const T* component = node.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

// The first enabled source that has an answer decides. An element that sets only a width leaves
// the height to the stack or the graphic, and a set length of 0 counts, as the optional is tested
// and not the number.
float Preferred(const Node& node, int axis) {
    if (const auto* element = EnabledOn<LayoutElement>(node)) {
        if (const auto length = axis == kWidth ? element->PreferredWidth() : element->PreferredHeight()) return *length;
    }
    if (const auto* layout = EnabledOn<VerticalLayout>(node)) return layout->PreferredSize()[axis];
    if (const auto* graphic = EnabledOn<Graphic>(node)) {
        return axis == kWidth ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    return node.Size()[axis];
}

void SetLength(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    // The delta is what the size adds to the span of the anchors: a length of 200 over a span of
    // 300 needs -100, and over a span of 0 it needs 200.
    delta[axis] = length - node.AnchorSpan()[axis];
    node.SetSizeDelta(delta);
}

// From (0, 0) for the upper left to (1, 1) for the lower right.
Vec2 Fractions(TextAnchor anchor) {
    // The anchors run row by row, three to a row: index 5 gives column 2 and row 1, hence (1,
    // 0.5).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) * 0.5f;
}

void Run(const std::vector<LayoutController*>& controllers) {
    for (LayoutController* controller : controllers) controller->FitWidths();
    for (auto inner = controllers.rbegin(); inner != controllers.rend(); ++inner) (*inner)->FitHeight();
    for (LayoutController* controller : controllers) controller->Arrange();
}

}  // namespace

void RebuildLayout(const Node& node) {
    std::vector<LayoutController*> controllers = node.GetComponentsInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->Enabled(); });
    Run(controllers);
}

void RebuildHiddenLayout(const Node& node) {
    std::vector<LayoutController*> controllers = node.GetComponentsInChildren<LayoutController>(true);
    // A controller stays only if its own node and those between it and `node` are switched on. The
    // walk stops before `node`, whose own state therefore does not matter.
    std::erase_if(controllers, [&node](const LayoutController* controller) {
        if (!controller->Enabled()) return true;
        for (const Node* at = &controller->GetNode(); at != &node; at = at->Parent()) {
            if (!at->IsActiveSelf()) return true;
        }
        return false;
    });
    Run(controllers);
}

void RebuildAllLayouts() {
    for (const Node* root : Scene::Instance().Roots()) RebuildLayout(*root);
}

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("ignoreLayout", &LayoutElement::m_IgnoreLayout)
        .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
        .Field("preferredHeight", &LayoutElement::m_PreferredHeight);
}

void VerticalLayout::Describe(Schema<VerticalLayout>& schema) {
    schema.Field("spacing", &VerticalLayout::m_Spacing)
        .Field("padding", &VerticalLayout::m_Padding)
        .Field("childAlignment", &VerticalLayout::m_ChildAlignment)
        .Field("controlChildWidth", &VerticalLayout::m_ControlChildWidth)
        .Field("controlChildHeight", &VerticalLayout::m_ControlChildHeight);
}

Vec2 VerticalLayout::PreferredSize() const {
    const std::vector<Node*> rows = Rows();
    // Each row adds one spacing, so the sum starts one short: three rows of 20 with a spacing of 5
    // give -5 + 3 * 25 = 70. An empty stack comes to its padding alone.
    Vec2 size(0, rows.empty() ? 0 : -m_Spacing);
    for (const Node* row : rows) {
        size.x = std::max(size.x, m_ControlChildWidth ? Preferred(*row, kWidth) : row->Size().x);
        size.y += (m_ControlChildHeight ? Preferred(*row, kHeight) : row->Size().y) + m_Spacing;
    }
    const auto [left, top, right, bottom] = m_Padding;
    return size + Vec2(left + right, top + bottom);
}

void VerticalLayout::FitWidths() {
    if (!m_ControlChildWidth) return;
    for (Node* row : Rows()) SetLength(*row, kWidth, Inner().Size().x);
}

void VerticalLayout::FitHeight() {
    if (!m_ControlChildHeight) return;
    for (Node* row : Rows()) SetLength(*row, kHeight, Preferred(*row, kHeight));
}

void VerticalLayout::Arrange() {
    const Rect inner = Inner();
    const Vec2 align = Fractions(m_ChildAlignment);
    // Both heights include the padding, so their difference is the free room. With 100 for the
    // node, 60 for the stack and middle alignment, the first row starts 20 below the inner top. A
    // stack that is too tall gives a negative room and sticks out according to its alignment.
    float top = inner.max.y - (GetNode().Size().y - PreferredSize().y) * align.y;
    for (Node* row : Rows()) {
        const Vec2 size = row->Size();
        const Vec2 corner(inner.min.x + (inner.Size().x - size.x) * align.x, top - size.y);
        // The corner is the row's lower left, while the position is that of its pivot.
        row->SetLocalPosition(corner + size * row->Pivot());
        top -= size.y + m_Spacing;
    }
}

std::vector<Node*> VerticalLayout::Rows() const {
    std::vector<Node*> rows = GetNode().Children();
    // Asks for the child's own switch and not its parents', so a stack under a hidden node still
    // finds its rows, as RebuildHiddenLayout needs.
    std::erase_if(rows, [](const Node* child) {
        const auto* element = EnabledOn<LayoutElement>(*child);
        return !child->IsActiveSelf() || (element && element->IgnoreLayout());
    });
    return rows;
}

Rect VerticalLayout::Inner() const {
    const Rect rect = GetNode().LocalRect();
    const auto [left, top, right, bottom] = m_Padding;
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
}

void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& schema) {
    schema.Field("horizontal", &ContentSizeFitter::m_Horizontal).Field("vertical", &ContentSizeFitter::m_Vertical);
}

void ContentSizeFitter::FitWidths() {
    if (m_Horizontal) SetLength(GetNode(), kWidth, Preferred(GetNode(), kWidth));
}

void ContentSizeFitter::FitHeight() {
    // With no element, stack or graphic to answer, Preferred returns the present size and the node
    // keeps it.
    if (m_Vertical) SetLength(GetNode(), kHeight, Preferred(GetNode(), kHeight));
}

void AspectRatioFitter::Describe(Schema<AspectRatioFitter>& schema) {
    schema.Field("mode", &AspectRatioFitter::m_Mode).Field("aspectRatio", &AspectRatioFitter::m_AspectRatio);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    m_AspectRatio = ratio;
    Arrange();
}

// Runs in the height pass and again in the last one, because a parent's height may be settled only
// after its children's.
void AspectRatioFitter::Arrange() {
    // Written this way round, the test also turns away NaN, and no division by zero follows.
    if (!(m_AspectRatio > 0)) return;
    Node& node = GetNode();
    if (m_Mode == AspectMode::WidthControlsHeight) return SetLength(node, kHeight, node.Size().x / m_AspectRatio);
    if (m_Mode == AspectMode::HeightControlsWidth) return SetLength(node, kWidth, node.Size().y * m_AspectRatio);
    const Vec2 room = node.Parent() ? node.Parent()->Size() : Screen::Size();
    // In a room of 200 by 100 with ratio 1, full height needs a width of only 100, so the
    // comparison is false: fitting goes by height and gives 100 by 100, enveloping goes by width
    // and gives 200 by 200.
    const bool byWidth = (room.y * m_AspectRatio > room.x) == (m_Mode == AspectMode::FitInParent);
    node.SetSize(byWidth ? Vec2(room.x, room.x / m_AspectRatio) : Vec2(room.y * m_AspectRatio, room.y));
}

}  // namespace lantern
