#pragma once

#include <optional>

#include "core/log_to_screen.h"

namespace lantern {

// Keeps the on-screen console out of sight until it is asked for, an error opens it, or the pointer draws circles.
class LogViewer : public Component {
public:
    void Show() { m_Console->m_DrawWindow = true; }
    bool IsShown() const { return m_Console->m_DrawWindow; }

    void Awake() override;
    void Update() override;

    int numOfCircleToShow = 1;  // in one stroke

private:
    // The pointer's way since it was pressed.
    struct Stroke {
        Vec2 point{0};
        std::optional<float> heading;
        float turned = 0;  // radians
    };

    Ref<LogToScreen> m_Console;
    std::optional<Stroke> m_Stroke;
};

}  // namespace lantern
