#pragma once

#include <array>

#include "assets/asset.h"
#include "engine/base/enum_names.h"

namespace lantern {

// The game's five bundles; a member's name is the bundle's.
enum class AssetBundleNames { gamedatas, textures, sounds, others, prefabs };

constexpr auto EnumNames(AssetBundleNames) {
    return std::array{"gamedatas", "textures", "sounds", "others", "prefabs"};
}

// The game's one door to the bundle loader.
class AssetBundleManager : public Component {
public:
    static AssetBundleManager& Instance();
    static std::vector<std::string> AllBundleNames();

    Routine Init();

    // `callback` runs once every bundle has finished, even one that could not be opened.
    void LoadAssetBundleAsync(const std::vector<std::string>& assetBundleNames, Action callback, Action onFiald = {});

    // T is Sprite, AudioClip, TextAsset or Template. Null when no loaded bundle holds it.
    template <class T>
    std::shared_ptr<const T> LoadAsset(AssetBundleNames bundle, const std::string& name) {
        return Kestrin::Asset::Asset::LoadAsset<T>(EnumName(bundle), name);
    }

    template <class T>
    void LoadAssetAsync(AssetBundleNames bundle, const std::string& name, Kestrin::Asset::AssetCallback<T> callback) {
        Kestrin::Asset::Asset::LoadAssetAsync<T>(EnumName(bundle), name, std::move(callback));
    }
};

// The signing settings of an app bundle, for build tooling to fill in. The running game never reads them.
struct GoogleAPPBundle {
    static GoogleAPPBundle& Instance() { return App().Slot<GoogleAPPBundle>(); }

    std::string ksPath;
    std::string ksPass;
    std::string alias;
    std::string aliasPass;
};

}  // namespace lantern
