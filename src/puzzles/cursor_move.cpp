/*
 * Starts one endless tween on waking, then only pauses and resumes it as the component is disabled
 * and enabled, so no second tween is stacked on the first.
 */
#include "puzzles/cursor_move.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"

namespace lantern {
namespace {

constexpr std::array<Vec2, 5> kBobs{{{0, -10}, {0, 10}, {-10, 0}, {10, 0}, {-10, -10}}};  // by CursorDirection
constexpr float kBobSeconds = 0.5f;

}  // namespace

void ComponentCursorMove::Describe(Schema<ComponentCursorMove>& schema) {
    schema.Field("m_Direction", &ComponentCursorMove::m_Direction);
}

void ComponentCursorMove::Awake() {
    // Measured from the place at waking: pointing Left, a node at (50, 20) swings to (40, 20) and
    // back within a second.
    const Vec2 far = GetNode().AnchoredPosition() + kBobs.at(static_cast<std::size_t>(m_Direction));
    TweenAnchoredPosition(GetNode(), far, kBobSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
}

void ComponentCursorMove::OnEnable() {
    PlayTweensForward(GetNode());
}

void ComponentCursorMove::OnDisable() {
    PauseTweens(GetNode());
}

}  // namespace lantern
