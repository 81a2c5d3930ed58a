#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/text_id.h"

namespace lantern {

// Helpers on images and texts. All but the first three begin by taking the element's tweens to their end, without
// their callbacks. Only the alpha of a colour ever changes.
class Extension {
public:
    static void SetText(Text& text, TextID textId);
    static void SetText(Text& text, const std::string& textId);
    static void SetSpriteText(Image& image, int spriteId);

    // Fade in or out over a second.
    static Tween Show(Graphic& graphic);
    static Tween Hide(Graphic& graphic);
    static Tween Show(Graphic& graphic, bool raycastTarget);
    static Tween Hide(Graphic& graphic, bool raycastTarget);

    // Opaque or transparent at once.
    static void Visiable(Graphic& graphic);
    static void InVisiable(Graphic& graphic);
    static void Visiable(Graphic& graphic, bool raycastTarget);
    static void InVisiable(Graphic& graphic, bool raycastTarget);

    // Scrambles the text into a check mark.
    static Tween PasswordRight(Text& text);
};

}  // namespace lantern
