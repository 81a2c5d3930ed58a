/*
 * Loads bundles that may have to come from a server. AssetRequest_AppRemote tries its cached copy,
 * then the copy in the build, then the download; AssetRequest_WebGL leaves files and caching to
 * BundleWebRequest. Both prepare their web request in Create and send it in LoadAB, and Poll then
 * decides whether to finish or to retry.
 */
#include "assets/remote_requests.h"

#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/io/preferences.h"

namespace lantern::Kestrin::Asset {

void AssetRequest_AppRemote::Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald) {
    AssetRequestBase::Create(name, isShowLoadUI, std::move(onComplete), std::move(onFiald));
    // Comes after the base's Create, which sets the `realName` that the address is built from.
    MakeWebRequest();
}

void AssetRequest_AppRemote::MakeWebRequest() {
    m_WebRequest.emplace(DownloadQuery(AssetUtility::GetRemoteUrl(realName)));
}

void AssetRequest_AppRemote::LoadAB() {
    // If the map says "b2" and the preference "a1", the copy is stale and goes unused. With no MD5
    // in the map, whatever copy exists will do.
    const bool stale = !md5.empty() && md5 != Preferences::Instance().GetString(AssetUtility::GetCacheKey(abName));
    m_IsOpeningCache =
        !stale && OpenIfPresent(AssetUtility::GetCachePath(abName), "AssetRequest_AppRemote->开始加载缓存AB:");
    if (!m_IsOpeningCache) LoadPastCache(stale);
}

void AssetRequest_AppRemote::LoadPastCache(bool stale) {
    // A stale bundle skips the build's copy as well and goes straight to the server.
    if (!stale && OpenIfPresent(AssetUtility::GetAbPath(abName), "AssetRequest_AppRemote->开始加载内部AB:")) return;
    if (!m_WebRequest || state != -1) return;
    Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
    m_WebRequest->Send();
    BeginPolling();
    ShowLoading();
}

bool AssetRequest_AppRemote::OpenIfPresent(const std::filesystem::path& file, const std::string& announcement) {
    std::error_code ignored;
    if (!exists(file, ignored)) return false;
    // Without a web request, isDone and isError go by the opened file alone.
    m_WebRequest.reset();
    Log(announcement + file.filename().string());
    m_AbRequest = AssetBundle::OpenAsync(file);
    BeginPolling();
    return true;
}

bool AssetRequest_AppRemote::isDone() {
    if (m_AbRequest) return m_AbRequest->IsDone();
    if (m_WebRequest && m_WebRequest->Failed()) m_WebRequest.reset();
    return !m_WebRequest || m_WebRequest->IsDone();
}

bool AssetRequest_AppRemote::isError() {
    // A file that fails to open is no error here, so retries apply to downloads alone.
    return !m_AbRequest && !m_AssetBundle && (!m_WebRequest || m_WebRequest->Failed());
}

void AssetRequest_AppRemote::Poll() {
    if (!isDone()) return;
    // Clearing the flag makes this fallback happen once.
    if (std::exchange(m_IsOpeningCache, false) && !m_AbRequest->Value()) {
        // The cached copy is damaged.
        m_AbRequest.reset();
        // OpenIfPresent dropped the web request, so a new one must be ready in case the build has
        // no copy either.
        MakeWebRequest();
        return LoadPastCache(false);
    }
    if (!isError() || !isCanReLoad) return Finish();
    state = -1;
    ReLoad();
}

void AssetRequest_AppRemote::ReLoad() {
    if (!SpendRetry(m_ReLoadCount)) return;
    // The polling routine is still running and picks up the new request on its next turn.
    MakeWebRequest();
    m_WebRequest->Send();
}

AssetBundlePtr AssetRequest_AppRemote::assetBundle() {
    // The first call after the end does the work; later ones return the bundle it stored.
    if (m_AssetBundle || !isDone()) return m_AssetBundle;
    if (m_AbRequest) m_AssetBundle = m_AbRequest->Value();
    if (m_WebRequest) KeepDownload();
    SetUseTime();
    return m_AssetBundle;
}

void AssetRequest_AppRemote::KeepDownload() {
    const std::filesystem::path file = AssetUtility::GetCachePath(abName);
    m_AssetBundle = StoreDownload(m_WebRequest->Reply().body, md5, file);
    m_WebRequest.reset();
    if (!m_AssetBundle) return;
    Log("资源保存成功!" + file.string());
    // Written after the file is saved. If the save fails, the old MD5 stays, and a bundle that was
    // stale is downloaded again next time.
    Preferences::Instance().SetString(AssetUtility::GetCacheKey(abName), md5);
}

void AssetRequest_WebGL::Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald) {
    AssetRequestBase::Create(name, isShowLoadUI, std::move(onComplete), std::move(onFiald));
    MakeWebRequest();
}

void AssetRequest_WebGL::MakeWebRequest() {
    const AssetConfig& config = AssetConfig::Instance();
    if (config.requestType == AssetRequestEnum::Webgl_weixin) {
        m_WebRequest.emplace(AssetUtility::GetAbPath(realName).string());
    } else if (config.cdnUrl_AppRemote.empty()) {
        m_WebRequest.emplace("file:///" + absolute(App().Setup().contentDir / "WebGL" / realName).string());
    } else {
        // Without an MD5 the file name stands for the version, so the kept copy serves until that
        // name changes.
        m_WebRequest.emplace(AssetUtility::GetRemoteUrl(realName), md5.empty() ? realName : md5, md5);
    }
}

void AssetRequest_WebGL::LoadAB() {
    if (!m_WebRequest || state != -1) return;
    Log("AssetRequest_WebGL->开始加载AB->:" + abName);
    BeginPolling();
    Send();
}

void AssetRequest_WebGL::Send() {
    m_WebRequest->Send();
    ShowLoading();
}

bool AssetRequest_WebGL::isDone() {
    // isError goes first because it drops a failed request, which must not be dereferenced
    // afterwards.
    const bool delivered = !isError() && m_WebRequest->IsDone();
    if (delivered && useTime == 0) SetUseTime();
    return delivered;
}

bool AssetRequest_WebGL::isError() {
    if (m_WebRequest && m_WebRequest->Failed()) m_WebRequest.reset();
    return !m_WebRequest;
}

void AssetRequest_WebGL::Poll() {
    if (isDone()) {
        m_AssetBundle = m_WebRequest->Bundle();
        Finish();
    } else if (isError()) {
        // Reached when the request has failed; one still under way meets neither test and waits
        // for the next frame.
        isCanReLoad ? ReLoad() : Finish();
    }
}

void AssetRequest_WebGL::ReLoad() {
    if (!SpendRetry(m_ReLoadCount)) return;
    // The failed request was dropped by isError, so Send needs a new one.
    MakeWebRequest();
    Send();
}

}  // namespace lantern::Kestrin::Asset
