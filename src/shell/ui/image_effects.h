#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace lantern {

class Image;
class Material;

// Keeps a material clipped to the rectangle of this node.
class ParticleMask : public Component {
public:
    static void Describe(Schema<ParticleMask>& schema);

    void Init();

    void LateUpdate() override;

    std::shared_ptr<Material> m_Material;

private:
    std::optional<Vec2> m_Size;  // at the last Init
};

// Sets no colour: it lets taps through the clear parts of a taiji's two halves, whose rectangles overlap.
class SetColor : public Component {
public:
    static void Describe(Schema<SetColor>& schema);

    void Start() override;

private:
    Ref<Image> yin;
    Ref<Image> yang;
};

}  // namespace lantern
