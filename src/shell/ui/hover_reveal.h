#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lantern {

class Graphic;

// Fades a halo or a label in while the pointer rests on this node, and out again when it leaves.
class HoverReveal : public Component {
public:
    static void Describe(Schema<HoverReveal>& schema);

    void OnEnable() override { Show(0); }
    void Update() override;

private:
    bool IsHovered() const;
    void Show(float alpha);

    std::vector<Ref<Graphic>> m_Graphics;
    float m_Alpha = 0;
};

}  // namespace lantern
