#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace lantern {

class Collider;

// For a component that wants to hear when the collider on its node begins to touch another.
class ContactHandler {
public:
    virtual void OnContact(Collider& other) = 0;

protected:
    ~ContactHandler() = default;
};

enum class ColliderShape { Box, Circle };
constexpr auto EnumNames(ColliderShape) {
    return std::array{"Box", "Circle"};
}

// A shape that fills its node's rectangle and notices others. Nothing is pushed: the game moves its pieces itself.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Overlaps(const Collider& other) const;

    ColliderShape shape = ColliderShape::Box;

private:
    std::vector<Ref<Collider>> m_Touching;
};

}  // namespace lantern
