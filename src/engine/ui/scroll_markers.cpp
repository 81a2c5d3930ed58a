/*
 * Turns what a scroll view hides into two fading graphics. Arrange measures with the layout and
 * only sets the two flags. LateUpdate then moves the alphas towards them, and Show stores and
 * applies the alphas.
 */
#include "engine/ui/scroll_markers.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace lantern {
namespace {

constexpr float kFadeSeconds = 0.2f;

// Less than this out of sight is the rounding of a view at rest, and not worth a marker.
constexpr float kSliver = 2;

// A full fade takes kFadeSeconds, so a frame of 0.05 seconds moves alpha by 0.25; the clamp stops
// it at 0 and 1.
float Toward(float alpha, bool shown, float seconds) {
    const float step = seconds / kFadeSeconds;
    return std::clamp(alpha + (shown ? step : -step), 0.0f, 1.0f);
}

}  // namespace

void ScrollMarkers::Describe(Schema<ScrollMarkers>& schema) {
    schema.Field("scrollView", &ScrollMarkers::m_ScrollView)
        .Field("above", &ScrollMarkers::m_Above)
        .Field("below", &ScrollMarkers::m_Below);
}

void ScrollMarkers::OnEnable() {
    // Both markers start out of sight and fade in only once Arrange has measured again.
    m_MoreAbove = m_MoreBelow = false;
    Show(0, 0);
}

void ScrollMarkers::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    Show(Toward(m_AboveAlpha, m_MoreAbove, seconds), Toward(m_BelowAlpha, m_MoreBelow, seconds));
}

void ScrollMarkers::Arrange() {
    const ScrollView* view = m_ScrollView ? m_ScrollView.Get() : GetComponent<ScrollView>();
    m_MoreAbove = view && view->HiddenAbove() > kSliver;
    m_MoreBelow = view && view->HiddenBelow() > kSliver;
}

void ScrollMarkers::Show(float above, float below) {
    m_AboveAlpha = above;
    m_BelowAlpha = below;
    if (m_Above) m_Above->SetAlpha(above);
    if (m_Below) m_Below->SetAlpha(below);
}

}  // namespace lantern
