#pragma once

#include <utility>

#include "assets/asset_interface.h"
#include "assets/asset_request.h"

namespace lantern::Kestrin::Asset {

// A loaded bundle, as an object below "[ABGroup]".
class ABObject : public Component {
public:
    static ABObject& Create(const std::string& name, AssetBundlePtr bundle);

    AssetPtr LoadAsset(EntryKind kind, const std::string& assetName) const;
    // Assets are shared, so those still in use outlive the bundle whatever `all` says.
    void Unload(bool all);

    std::string abName;
    AssetBundlePtr bundle;
};

// The loader: one request for each bundle, started first come, first served, and the registry of what they loaded.
class AssetMobile final : public IAssetInterface, public Object {
public:
    void Init() override;
    bool IsAnyLoading() const override { return !m_AssetRequests.empty(); }
    bool IsLoading(const std::string& name) const override;
    bool HasAb(const std::string& name) const override;
    void LoadABAsync(const std::string& name, Action onComplete, Action onFiald) override;
    void LoadABAsync(const std::string& name, bool isShowLoad, Action onComplete, Action onFiald) override;
    void LoadAB(const std::string& name, Action onComplete, Action onFiald) override;
    AssetPtr LoadAsset(EntryKind kind, const std::string& name, const std::string& assetName) override;
    void Unload(const std::string& name, bool unloadAllLoadedObjects) override;
    void Update() override {}
    std::vector<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& name, AssetBundlePtr bundle) override;
    AssetBundlePtr GetAssetBundle(const std::string& name) const override;

private:
    // In the order of arrival.
    template <class T>
    using ByName = std::vector<std::pair<std::string, Ref<T>>>;

    void AssetRequestDone(AssetRequestBase& request);
    AssetPtr Search(EntryKind kind, const std::string& name, const std::string& assetName) const;

    ByName<AssetRequestBase> m_AssetRequests;
    ByName<ABObject> m_ABLoaded;
};

}  // namespace lantern::Kestrin::Asset
