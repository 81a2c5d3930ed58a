#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace lantern {

using Images = std::vector<Ref<Image>>;

void SetTakesTaps(const Images& images, bool takesTaps);

// What becomes of the scene when a lock opens or an operation is done.
class SceneChange {
public:
    static void Describe(Schema<SceneChange>& schema);

protected:
    void FadeToDone() const;
    void JumpToDone() const;
    void FadeToUndone() const;

private:
    void Switch(bool done) const;

    // These two fade.
    Images m_HideImages;
    Images m_ShowImages;
    // These two change at once.
    Images m_VisiableImages;
    Images m_InVisiableImages;
    // These two begin and cease to take taps.
    Images m_RayCastTrueImages;
    Images m_RayCastFalseImages;
};

}  // namespace lantern
