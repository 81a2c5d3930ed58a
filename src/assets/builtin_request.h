#pragma once

#include <optional>

#include "assets/asset_request.h"
#include "platform/asset_delivery.h"

namespace lantern::Kestrin::Asset {

// Opens a bundle that came with the build: from its own files, or in an app bundle from the store's asset pack.
class AssetRequest_Builtin : public AssetRequestBase {
public:
    // The start-up step that fetches the asset pack, if the build has one.
    static Routine RetrievePack();
    static const std::optional<AssetPack>& playAssetPackRequest();

    AssetBundlePtr assetBundle() override { return m_AssetBundle; }
    bool isDone() override;
    bool isError() override { return !m_AbRequest; }
    void LoadAB() override;

private:
    void Poll() override;

    std::optional<BundleOpenRequest> m_AbRequest;
};

}  // namespace lantern::Kestrin::Asset
