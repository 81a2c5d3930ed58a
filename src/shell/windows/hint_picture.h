#pragma once

#include <string>

namespace lantern {

class Image;
class Node;

// Shows a sprite of the bundle "textures" in an image that carries an AspectRatioFitter, and scrolls back to its start.
void ShowHintPicture(Image& image, Node& scrollContent, const std::string& spriteName);

}  // namespace lantern
