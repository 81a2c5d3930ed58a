#pragma once

#include <array>

#include "engine/scene/node.h"

namespace lantern {

enum class CursorDirection { Down, Up, Left, Right, LeftDown };

constexpr auto EnumNames(CursorDirection) {
    return std::array{"Down", "Up", "Left", "Right", "LeftDown"};
}

// Bobs an arrow the way it points, for as long as it is active.
class ComponentCursorMove : public Component {
public:
    static void Describe(Schema<ComponentCursorMove>& schema);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CursorDirection m_Direction = CursorDirection::Down;
};

}  // namespace lantern
