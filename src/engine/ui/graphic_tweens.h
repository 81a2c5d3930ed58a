#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"

// Tweens of how things look. Their target is the graphic or the material, not its node.
namespace lantern {

class Graphic;
class Material;
class Text;

Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);

// What stands in for the characters that are not typed yet.
enum class Scramble { None, All };

// Types out `to` at an even pace, each character where it will stay; tags take no time. What the text already shows of
// its beginning stays.
Tween TweenText(Text& text, std::string to, float seconds, Scramble scramble = Scramble::None);

Tween TweenFloat(const std::shared_ptr<Material>& material, std::string name, float to, float seconds);

}  // namespace lantern
