/*
 * Passes requests for bundles and their assets on to a loader that Init creates, after
 * lower-casing the bundle names. The loader and the two indicator hooks live in a slot of the
 * application, not in the component, whose part is to drive the loader from Update. Single loads
 * go straight to the loader, while lists go through MultipleAbLoad and come back here name by
 * name.
 */
#include "assets/asset.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "assets/asset_config.h"
#include "assets/asset_mobile.h"
#include "assets/asset_utility.h"
#include "assets/builtin_request.h"
#include "core/storage/file_util.h"
#include "engine/base/platform_log.h"
#include "engine/io/preferences.h"

namespace lantern::Kestrin::Asset {
namespace {

struct FacadeState {
    std::function<void(bool)> onShowResLoad;
    std::function<void(bool)> onHideResLoad;
    std::unique_ptr<IAssetInterface> loader;
};

// Null until Init has stored the loader, which is why the callers below test it first.
IAssetInterface* Loader() {
    return App().Slot<FacadeState>().loader.get();
}

// Serves the error message in LoadAsset only; kinds without a case of their own are reported as
// text.
const char* TypeNameOf(EntryKind kind) {
    switch (kind) {
        case EntryKind::Sprite: return "Sprite";
        case EntryKind::Sound: return "AudioClip";
        case EntryKind::Template: return "Template";
        case EntryKind::Font: return "FontAsset";
        default: return "TextAsset";
    }
}

}  // namespace

std::function<void(bool)>& Asset::OnShowResLoad() {
    return App().Slot<FacadeState>().onShowResLoad;
}

std::function<void(bool)>& Asset::OnHideResLoad() {
    return App().Slot<FacadeState>().onHideResLoad;
}

// The name map is parsed before the loader exists, so no request can reach a loader without it.
// Requests begin to take effect once the loader is stored, not when this routine ends.
Routine Asset::Init() {
    Instance();
    co_await AssetRequest_Builtin::RetrievePack();
    AssetConfig::Parse();
    App().Slot<FacadeState>().loader = std::make_unique<AssetMobile>();
    Loader()->Init();
    co_await NextFrame();
}

void Asset::LoadABAsync(const std::vector<std::string>& names, Action callback, Action onFiald) {
    LoadABAsync(names, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::vector<std::string>& names, bool isShowLoad, Action callback, Action onFiald) {
    // The names stay as given here, since each one returns through the single-name form and is
    // lower-cased there. Without a loader neither callback runs.
    if (Loader()) MultipleAbLoad::Load(names, isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::string_view name, Action callback, Action onFiald) {
    LoadABAsync(name, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::string_view name, bool isShowLoad, Action callback, Action onFiald) {
    if (Loader()) Loader()->LoadABAsync(LowerCased(name), isShowLoad, std::move(callback), std::move(onFiald));
}

// Takes the name by value, as a routine can outlive its caller's string. Await it only after Init:
// without a loader nothing would end the wait.
Routine Asset::LoadAb(std::string name) {
    const AssetAsyncYieid wait = AssetAsyncYieid::LoadAb(LowerCased(name));
    co_await wait;
}

AssetPtr Asset::LoadAsset(EntryKind kind, std::string_view name, const std::string& assetName) {
    if (!Loader()) return nullptr;
    // Only the bundle's name is lower-cased; the asset's goes to the loader exactly as given.
    const std::string bundle = LowerCased(name);
    AssetPtr asset = Loader()->LoadAsset(kind, bundle, assetName);
    // The caller gets null whether or not this is logged.
    if (!asset && AssetConfig::Instance().ShowLog) {
        PlatformLog::Error(
            fmt::format("AssetBundle加载 {} [{}]  in AB  [{}]  失败", TypeNameOf(kind), assetName, bundle));
    }
    return asset;
}

bool Asset::HasAb(std::string_view name) {
    return Loader() && Loader()->HasAb(LowerCased(name));
}

AssetBundlePtr Asset::GetAssetBundle(std::string_view name) {
    return Loader() ? Loader()->GetAssetBundle(LowerCased(name)) : nullptr;
}

bool Asset::IsLoading(std::string_view name) {
    return Loader() && Loader()->IsLoading(LowerCased(name));
}

bool Asset::IsAnyLoading() {
    return Loader() && Loader()->IsAnyLoading();
}

std::vector<std::string> Asset::GetLoadedABNames() {
    return Loader() ? Loader()->GetLoadedABNames() : std::vector<std::string>();
}

void Asset::RegisterAB(std::string_view name, AssetBundlePtr bundle) {
    if (Loader()) Loader()->RegisterAB(LowerCased(name), std::move(bundle));
}

void Asset::Unload(std::string_view name, bool unloadAllLoadedObjects) {
    if (Loader()) Loader()->Unload(LowerCased(name), unloadAllLoadedObjects);
}

void Asset::DeleteCacheAB(std::string_view name, bool UnloadAb) {
    if (!Loader()) return;
    const std::string bundle = LowerCased(name);
    Core::FileUtil::DeleteFileByPath(AssetUtility::GetCachePath(bundle));
    // The key goes together with the file, or the preferences would still tell of a copy that is
    // gone. Saving at once makes that last even if the game stops soon after.
    Preferences::Instance().DeleteKey(AssetUtility::GetCacheKey(bundle));
    Preferences::Instance().Save();
    // Passes false, so a request to drop the cache does not ask for the objects already loaded
    // from the bundle to be unloaded.
    if (UnloadAb) Unload(bundle, false);
}

void Asset::Update() {
    if (Loader()) Loader()->Update();
}

std::string Asset::LowerCased(std::string_view name) {
    std::string lower(name);
    // The letter is taken as unsigned because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can have.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

}  // namespace lantern::Kestrin::Asset
