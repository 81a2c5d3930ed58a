#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lantern {

// Shows another node's graphics, shrunk into this node's rectangle, as they stand at every frame: a toy on its shelf
// looks the way its close-up left it. The source is shown even while it is hidden, though what is hidden below it
// stays hidden, and nothing in the picture takes taps.
class Miniature : public Component {
public:
    static void Describe(Schema<Miniature>& schema);

    Node* Source() const { return m_Source.Get(); }
    // Whether the source's own graphics are left out, so that only what lies on it is shown.
    bool LeavesOutSource() const { return m_LeaveOutSource; }
    void SetLeavesOutSource(bool leavesOut) { m_LeaveOutSource = leavesOut; }
    void SetSource(Node* source, Node* area = nullptr) {
        m_Source = source;
        m_Area = area;
    }

    // From the source's space to this node's: its area, or all of it, as large as fits, in the middle.
    Transform SourceToNode() const;

    // A hidden source's layouts do not run with the frame's, so it is laid out here, as it would be if shown.
    void LateUpdate() override;

private:
    Ref<Node> m_Source;
    Ref<Node> m_Area;  // a node within the source, whose rectangle is the part that is shown
    bool m_LeaveOutSource = false;
};

}  // namespace lantern
