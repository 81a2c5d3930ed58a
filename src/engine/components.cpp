/*
 * Ties each of the engine's component types to a string name, in one chain of calls on the
 * registry it is handed.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/activity_events.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/miniature.h"
#include "engine/ui/scroll_markers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace lantern {

// The names are written out apart from the types, so renaming a class leaves its registered name
// as it was until the string is changed too. A new component type needs its header above and an
// Add here; this function registers nothing that is not in the list. The entries stand in
// alphabetical order, which makes a missing or doubled one easy to spot.
void RegisterEngine(ComponentRegistry& registry) {
    registry.Add<ActivityEvents>("ActivityEvents")
        .Add<Animator>("Animator")
        .Add<AspectRatioFitter>("AspectRatioFitter")
        .Add<AudioListener>("AudioListener")
        .Add<AudioSource>("AudioSource")
        .Add<Button>("Button")
        .Add<Canvas>("Canvas")
        .Add<CanvasScaler>("CanvasScaler")
        .Add<Collider>("Collider")
        .Add<ContentSizeFitter>("ContentSizeFitter")
        .Add<EventSystem>("EventSystem")
        .Add<Image>("Image")
        .Add<InputField>("InputField")
        .Add<LayoutElement>("LayoutElement")
        .Add<Miniature>("Miniature")
        .Add<Outline>("Outline")
        .Add<RectClip>("RectClip")
        .Add<ScrollMarkers>("ScrollMarkers")
        .Add<ScrollView>("ScrollView")
        .Add<Text>("Text")
        .Add<TweenAnimation>("TweenAnimation")
        .Add<VerticalLayout>("VerticalLayout");
}

}  // namespace lantern
