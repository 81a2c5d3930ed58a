/*
 * Puts a sprite into a scrollable image and fits the frame to its proportions.
 */
#include "shell/windows/hint_picture.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "shell/game_assets.h"

namespace lantern {

void ShowHintPicture(Image& image, Node& scrollContent, const std::string& spriteName) {
    const SpritePtr sprite = LoadSprite(spriteName);
    image.SetSprite(sprite);
    auto* fitter = image.GetComponent<AspectRatioFitter>();
    // Width over height: 600 by 1200 gives 0.5. Without a sprite the old ratio stays.
    if (sprite && fitter) fitter->SetAspectRatio(sprite->Size().x / sprite->Size().y);
    scrollContent.SetAnchoredPosition(Vec2(0));
}

}  // namespace lantern
