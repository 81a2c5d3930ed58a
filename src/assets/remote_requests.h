#pragma once

#include <optional>

#include "assets/asset_request.h"
#include "assets/bundle_download.h"

namespace lantern::Kestrin::Asset {

// Takes a bundle from the download cache or the build while they are current, and else from the content server.
class AssetRequest_AppRemote : public AssetRequestBase {
public:
    void Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald) override;
    AssetBundlePtr assetBundle() override;
    bool isDone() override;
    bool isError() override;
    void LoadAB() override;
    void ReLoad() override;

private:
    void Poll() override;
    void MakeWebRequest();
    void LoadPastCache(bool stale);
    bool OpenIfPresent(const std::filesystem::path& file, const std::string& announcement);
    void KeepDownload();

    std::optional<BundleOpenRequest> m_AbRequest;
    std::optional<WebRequest> m_WebRequest;
    int m_ReLoadCount = 1;
    bool m_IsOpeningCache = false;
};

// Fetches a bundle the way a web player does: by address, from the content server if there is one.
class AssetRequest_WebGL : public AssetRequestBase {
public:
    void Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald) override;
    AssetBundlePtr assetBundle() override { return m_AssetBundle; }
    bool isDone() override;
    bool isError() override;
    void LoadAB() override;
    void ReLoad() override;

private:
    void Poll() override;
    void MakeWebRequest();
    void Send();

    std::optional<BundleWebRequest> m_WebRequest;
    int m_ReLoadCount = 3;
};

}  // namespace lantern::Kestrin::Asset
