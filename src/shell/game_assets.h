#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lantern {

class Sprite;

// From the bundles "textures" and "gamedatas". The loader reports what is missing.
std::shared_ptr<const Sprite> LoadSprite(const std::string& name);
std::optional<std::string> LoadTableText(const std::string& name);

}  // namespace lantern
