/*
 * Sets out how bundles are asked for, watched, searched for assets and dropped by name, leaving
 * open how they are fetched. Loads report back through the two actions, while LoadAsset hands its
 * result straight to the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/asset_bundle.h"

namespace lantern::Kestrin::Asset {

using AssetPtr = std::shared_ptr<const lantern::Asset>;

// What the facade `Asset` needs of a loader. Bundle names arrive in lower case.
class IAssetInterface {
public:
    // Lets a loader be deleted through this interface and still run its own destructor.
    virtual ~IAssetInterface() = default;

    virtual void Init() = 0;
    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& name) const = 0;
    virtual bool HasAb(const std::string& name) const = 0;
    virtual void LoadABAsync(const std::string& name, Action onComplete, Action onFiald) = 0;
    // `isShowLoad` travels with the request to the handlers that show and hide the loading
    // indicator.
    virtual void LoadABAsync(const std::string& name, bool isShowLoad, Action onComplete, Action onFiald) = 0;
    virtual void LoadAB(const std::string& name, Action onComplete, Action onFiald) = 0;
    virtual AssetPtr LoadAsset(EntryKind kind, const std::string& name, const std::string& assetName) = 0;
    virtual void Unload(const std::string& name, bool unloadAllLoadedObjects) = 0;
    virtual void Update() = 0;
    virtual std::vector<std::string> GetLoadedABNames() const = 0;
    virtual void RegisterAB(const std::string& name, AssetBundlePtr bundle) = 0;
    virtual AssetBundlePtr GetAssetBundle(const std::string& name) const = 0;
};

}  // namespace lantern::Kestrin::Asset
