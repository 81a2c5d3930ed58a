/*
 * Fills texts and images through the LanguageManager and changes the opacity of UI elements,
 * either by a tween or at once. The public fades and jumps go through two local helpers, which
 * first complete the tweens already on the element.
 */
#include "shell/ui/extension.h"

#include "engine/ui/graphic_tweens.h"
#include "shell/ui/language_manager.h"

namespace lantern {

namespace {

Tween FadeTo(Graphic& graphic, float alpha) {
    CompleteTweens(graphic);
    return TweenAlpha(graphic, alpha, 1);
}

void JumpTo(Graphic& graphic, float alpha) {
    // A fade still running would otherwise go on changing the alpha after the jump.
    CompleteTweens(graphic);
    graphic.SetAlpha(alpha);
}

}  // namespace

void Extension::SetText(Text& text, TextID textId) {
    text.SetText(LanguageManager::Instance().GetText(textId));
}

void Extension::SetText(Text& text, const std::string& textId) {
    text.SetText(LanguageManager::Instance().GetText(textId));
}

void Extension::SetSpriteText(Image& image, int spriteId) {
    image.SetSprite(LanguageManager::Instance().GetSpriteText(std::to_string(spriteId)));
}

Tween Extension::Show(Graphic& graphic) {
    return FadeTo(graphic, 1);
}

Tween Extension::Hide(Graphic& graphic) {
    return FadeTo(graphic, 0);
}

Tween Extension::Show(Graphic& graphic, bool raycastTarget) {
    // Takes effect at once, while the fade lasts a second. Hiding with false thus stops the
    // element from catching taps from the start of the fade.
    graphic.SetRaycastTarget(raycastTarget);
    return Show(graphic);
}

Tween Extension::Hide(Graphic& graphic, bool raycastTarget) {
    graphic.SetRaycastTarget(raycastTarget);
    return Hide(graphic);
}

void Extension::Visiable(Graphic& graphic) {
    JumpTo(graphic, 1);
}

void Extension::InVisiable(Graphic& graphic) {
    JumpTo(graphic, 0);
}

void Extension::Visiable(Graphic& graphic, bool raycastTarget) {
    Visiable(graphic);
    graphic.SetRaycastTarget(raycastTarget);
}

void Extension::InVisiable(Graphic& graphic, bool raycastTarget) {
    InVisiable(graphic);
    graphic.SetRaycastTarget(raycastTarget);
}

Tween Extension::PasswordRight(Text& text) {
    CompleteTweens(text);
    return TweenText(text, "✓", 0.5f, Scramble::All);
}

}  // namespace lantern
