/*
 * Fetches sprites and table texts by name, each kind from its own fixed bundle. A table that is
 * not there gives nullopt, which callers can tell from an empty text.
 */
#include "shell/game_assets.h"

#include "assets/asset_bundle_manager.h"
#include "engine/io/text_asset.h"
#include "engine/render/sprite.h"

namespace lantern {

SpritePtr LoadSprite(const std::string& name) {
    return AssetBundleManager::Instance().LoadAsset<Sprite>(AssetBundleNames::textures, name);
}

std::optional<std::string> LoadTableText(const std::string& name) {
    const auto asset = AssetBundleManager::Instance().LoadAsset<TextAsset>(AssetBundleNames::gamedatas, name);
    if (!asset) return std::nullopt;
    return asset->Text();
}

}  // namespace lantern
