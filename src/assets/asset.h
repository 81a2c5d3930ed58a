#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_async.h"
#include "assets/asset_interface.h"
#include "core/component_singleton.h"

namespace lantern::Kestrin::Asset {

// The bundle loader's front. Bundle names may be in any case. Until Init has run, the queries give false or null and
// the commands do nothing.
class Asset : public Core::ComponentSingleton<Asset> {
public:
    // Hooks for a loading indicator, given the request's `isShowLoad`.
    static std::function<void(bool)>& OnShowResLoad();
    static std::function<void(bool)>& OnHideResLoad();

    static Routine Init();

    // `callback` runs once every bundle has finished, loaded or not; at once if they all are loaded already.
    static void LoadABAsync(const std::vector<std::string>& names, Action callback = {}, Action onFiald = {});
    static void LoadABAsync(const std::vector<std::string>& names, bool isShowLoad, Action callback, Action onFiald);
    static void LoadABAsync(std::string_view name, Action callback = {}, Action onFiald = {});
    static void LoadABAsync(std::string_view name, bool isShowLoad, Action callback, Action onFiald);
    static Routine LoadAb(std::string name);

    // Asks the named bundle first, and then every other that is loaded.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view name, const std::string& assetName) {
        return std::static_pointer_cast<const T>(LoadAsset(T::kKind, name, assetName));
    }
    static AssetPtr LoadAsset(EntryKind kind, std::string_view name, const std::string& assetName);

    template <class T>
    static void LoadAssetAsync(std::string_view name, const std::string& assetName, AssetCallback<T> callback) {
        LoadAssetAsync<T>(name, assetName, false, std::move(callback));
    }
    template <class T>
    static void LoadAssetAsync(std::string_view name, const std::string& assetName, bool isShowLoad,
                               AssetCallback<T> callback) {
        AssetAsync<T>::LoadRes(LowerCased(name), assetName, isShowLoad, std::move(callback));
    }
    template <class T>
    static void LoadAssetAsync(std::string_view name, const std::string& assetName, Image& image) {
        AssetAsync<T>::LoadRes(LowerCased(name), assetName, image);
    }

    static bool HasAb(std::string_view name);
    static AssetBundlePtr GetAssetBundle(std::string_view name);
    static bool IsLoading(std::string_view name);
    static bool IsAnyLoading();
    // Despite its name: the bundles that are still loading.
    static std::vector<std::string> GetLoadedABNames();

    static void RegisterAB(std::string_view name, AssetBundlePtr bundle);
    static void Unload(std::string_view name, bool unloadAllLoadedObjects);
    // Forgets the downloaded copy of a bundle.
    static void DeleteCacheAB(std::string_view name, bool UnloadAb);

    void Update() override;

private:
    static std::string LowerCased(std::string_view name);
};

}  // namespace lantern::Kestrin::Asset
