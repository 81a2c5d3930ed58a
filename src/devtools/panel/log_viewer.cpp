/*
 * Adds up how far a held pointer turns from step to step and shows the console once the sum nears
 * the wanted circles.
 */
#include "devtools/panel/log_viewer.h"

#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace lantern {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLeastStep = 10;  // canvas units; anything shorter is the hand's tremor

}  // namespace

void LogViewer::Awake() {
    m_Console = GetNode().AddComponent<LogToScreen>();
    m_Console->m_DrawWindow = false;
}

void LogViewer::Update() {
    if (!Input::PointerHeld()) return m_Stroke.reset();
    const Vec2 point = Input::PointerPosition();
    if (!m_Stroke) m_Stroke = Stroke{point};
    const Vec2 step = point - m_Stroke->point;
    if (Length(step) < kLeastStep) return;

    const float heading = std::atan2(step.y, step.x);
    // Wraps the difference into half a turn either way: from 170 to -170 degrees is +20, not -340.
    // The first step has no heading to compare, so its turn is 0.
    const float turn = std::remainder(heading - m_Stroke->heading.value_or(heading), kFullTurn);
    // Scrubbing to and fro turns sharply, and is no circle.
    m_Stroke = {point, heading, std::abs(turn) > kFullTurn / 4 ? 0 : m_Stroke->turned + turn};
    // A quarter turn is forgiven: one circle needs 270 degrees, five need 1710.
    if (std::abs(m_Stroke->turned) < kFullTurn * (static_cast<float>(numOfCircleToShow) - 0.25f)) return;
    m_Stroke.reset();
    Show();
}

}  // namespace lantern
