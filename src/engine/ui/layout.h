#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/scene/node.h"

namespace lantern {

// A component that sizes or places rectangles. All of them run at the end of each frame, in three passes.
class LayoutController : public Component {
public:
    virtual void FitWidths() {}  // parents first
    virtual void FitHeight() {}  // children first, as a text's height follows from its width
    virtual void Arrange() {}    // parents first
};

// Lays out a node and all below it now, for code that needs the result before the frame ends.
void RebuildLayout(const Node& node);

// For the application's frame loop.
void RebuildAllLayouts();

// Lays out a hidden node and what is shown below it, as if it were shown, for what draws it while it is hidden.
void RebuildHiddenLayout(const Node& node);

// What a node tells the layout around it.
class LayoutElement : public Component {
public:
    static void Describe(Schema<LayoutElement>& schema);

    // The layout then neither places the node nor keeps room for it.
    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }

    // In place of what its graphic would like.
    std::optional<float> PreferredWidth() const { return m_PreferredWidth; }
    std::optional<float> PreferredHeight() const { return m_PreferredHeight; }

private:
    bool m_IgnoreLayout = false;
    std::optional<float> m_PreferredWidth;
    std::optional<float> m_PreferredHeight;
};

// Stacks the active children of its node, the first on top. It leaves their anchors alone.
class VerticalLayout : public LayoutController {
public:
    static void Describe(Schema<VerticalLayout>& schema);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; }

    // The size that just holds the stack.
    Vec2 PreferredSize() const;

    void FitWidths() override;
    void FitHeight() override;
    void Arrange() override;

private:
    std::vector<Node*> Rows() const;
    Rect Inner() const;

    float m_Spacing = 0;
    std::array<float, 4> m_Padding{};  // left, top, right, bottom
    TextAnchor m_ChildAlignment = TextAnchor::UpperCenter;
    bool m_ControlChildWidth = false;   // each row is as wide as the stack
    bool m_ControlChildHeight = false;  // each row is as tall as it prefers
};

// Keeps its node at the size that its layout or its graphic prefers: in height, unless told otherwise.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Schema<ContentSizeFitter>& schema);

    void FitWidths() override;
    void FitHeight() override;

private:
    bool m_Horizontal = false;
    bool m_Vertical = true;
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

constexpr auto EnumNames(AspectMode) {
    return std::array{"WidthControlsHeight", "HeightControlsWidth", "FitInParent", "EnvelopeParent"};
}

// Keeps its node's width over its height at a ratio.
class AspectRatioFitter : public LayoutController {
public:
    static void Describe(Schema<AspectRatioFitter>& schema);

    float AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float ratio);
    void SetMode(AspectMode mode) { m_Mode = mode; }

    void FitHeight() override { Arrange(); }
    void Arrange() override;

private:
    AspectMode m_Mode = AspectMode::WidthControlsHeight;
    float m_AspectRatio = 1;
};

}  // namespace lantern
