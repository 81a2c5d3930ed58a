/*
 * Passes the game's bundle requests straight on to the static functions of Asset and keeps no
 * state of its own.
 */
#include "assets/asset_bundle_manager.h"

#include "core/boot_object.h"

namespace lantern {

AssetBundleManager& AssetBundleManager::Instance() {
    return BootObject::Hosted<AssetBundleManager>();
}

std::vector<std::string> AssetBundleManager::AllBundleNames() {
    // Taken from EnumNames, so a bundle added to the enum must be added to that array too.
    const auto names = EnumNames(AssetBundleNames{});
    return {names.begin(), names.end()};
}

Routine AssetBundleManager::Init() {
    return Kestrin::Asset::Asset::Init();
}

void AssetBundleManager::LoadAssetBundleAsync(const std::vector<std::string>& assetBundleNames, Action callback,
                                              Action onFiald) {
    Kestrin::Asset::Asset::LoadABAsync(assetBundleNames, std::move(callback), std::move(onFiald));
}

}  // namespace lantern
