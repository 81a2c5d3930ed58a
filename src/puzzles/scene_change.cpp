/*
 * Switches lists of images between their look before and after a step. The hide and show lists
 * fade or jump, as the caller chooses, while Switch() changes the other four lists at once in each
 * case. Going back runs the same lists with the flags reversed, so no earlier state is remembered.
 */
#include "puzzles/scene_change.h"

#include "engine/scene/schema.h"
#include "shell/ui/extension.h"

namespace lantern {
namespace {

void Fade(const Images& images, bool shown) {
    for (const Ref<Image>& image : images) shown ? Extension::Show(*image) : Extension::Hide(*image);
}

void Jump(const Images& images, bool shown) {
    for (const Ref<Image>& image : images) shown ? Extension::Visiable(*image) : Extension::InVisiable(*image);
}

}  // namespace

void SetTakesTaps(const Images& images, bool takesTaps) {
    for (const Ref<Image>& image : images) image->SetRaycastTarget(takesTaps);
}

void SceneChange::Describe(Schema<SceneChange>& schema) {
    schema.Field("m_HideImages", &SceneChange::m_HideImages)
        .Field("m_ShowImages", &SceneChange::m_ShowImages)
        .Field("m_VisiableImages", &SceneChange::m_VisiableImages)
        .Field("m_InVisiableImages", &SceneChange::m_InVisiableImages)
        .Field("m_RayCastTrueImages", &SceneChange::m_RayCastTrueImages)
        .Field("m_RayCastFalseImages", &SceneChange::m_RayCastFalseImages);
}

void SceneChange::FadeToDone() const {
    Fade(m_HideImages, false);
    Fade(m_ShowImages, true);
    Switch(true);
}

void SceneChange::JumpToDone() const {
    Jump(m_HideImages, false);
    Jump(m_ShowImages, true);
    Switch(true);
}

// Each image goes to the undone state of its list, whatever it looked like before the step was
// done.
void SceneChange::FadeToUndone() const {
    Fade(m_HideImages, true);
    Fade(m_ShowImages, false);
    Switch(false);
}

void SceneChange::Switch(bool done) const {
    Jump(m_VisiableImages, done);
    Jump(m_InVisiableImages, !done);
    SetTakesTaps(m_RayCastTrueImages, done);
    // Runs after the line above, so an image in both tap lists follows this one: it takes no taps
    // once done, and takes them again when undone.
    SetTakesTaps(m_RayCastFalseImages, !done);
}

}  // namespace lantern
