/*
 * Loads bundles by name and keeps a registry of the open ones, from which assets are fetched. A
 * name that is neither loaded nor in flight gets a request object, which waits in a line common to
 * all loaders until a slot is free. When a request ends, AssetRequestDone frees its slot, starts
 * the next in line, registers the bundle and then runs the callers' actions, so these can already
 * fetch its assets. Unload closes a bundle and drops its entry, after which the name can be loaded
 * afresh.
 */
#include "assets/asset_mobile.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "assets/builtin_request.h"
#include "assets/remote_requests.h"
#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/scene/node.h"

namespace lantern::Kestrin::Asset {
namespace {

constexpr std::size_t kBuiltinRequestCap = 200;

// The requests that run and those that wait their turn, shared by every loader.
struct RequestQueue {
    static RequestQueue& Instance() { return App().Slot<RequestQueue>(); }

    // Starts one request at most, so it is called on each arrival and each completion. With a
    // limit of 3 and three running, a fourth request waits; when one ends and is erased, the size
    // is 2 and the fourth starts.
    void StartOldestIfRoom() {
        if (assetReqList.empty() || abReqQueue.size() >= maxReqCount) return;
        abReqQueue.push_back(assetReqList.front());
        assetReqList.pop_front();
        abReqQueue.back()->LoadAB();
    }

    std::vector<Ref<AssetRequestBase>> abReqQueue;
    std::deque<Ref<AssetRequestBase>> assetReqList;
    std::size_t maxReqCount = 3;
};

auto FindByName(auto& entries, const std::string& name) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == name; });
}

// The three Webgl kinds share one class, which looks at the request type again when it picks its
// address.
AssetRequestBase& NewRequest() {
    Node& node = Node::Create({}, &AssetUtility::GetGroup("[AssetRequest]"));
    switch (AssetConfig::Instance().requestType) {
        case AssetRequestEnum::Builtin: return node.AddComponent<AssetRequest_Builtin>();
        case AssetRequestEnum::Remote: return node.AddComponent<AssetRequest_AppRemote>();
        default: return node.AddComponent<AssetRequest_WebGL>();
    }
}

}  // namespace

ABObject& ABObject::Create(const std::string& name, AssetBundlePtr bundle) {
    auto& object = Node::Create(name, &AssetUtility::GetGroup("[ABGroup]")).AddComponent<ABObject>();
    object.abName = name;
    object.bundle = std::move(bundle);
    return object;
}

AssetPtr ABObject::LoadAsset(EntryKind kind, const std::string& assetName) const {
    return bundle ? bundle->Load(kind, assetName) : nullptr;
}

void ABObject::Unload(bool) {
    if (bundle) bundle->Unload();
    GetNode().Destroy();
}

// The limit is set here once, so the request type must be chosen before this call. Kinds other
// than Builtin keep the limit of 3.
void AssetMobile::Init() {
    if (AssetConfig::Instance().requestType == AssetRequestEnum::Builtin) {
        RequestQueue::Instance().maxReqCount = kBuiltinRequestCap;
    }
}

bool AssetMobile::IsLoading(const std::string& name) const {
    return FindByName(m_AssetRequests, name) != m_AssetRequests.end();
}

bool AssetMobile::HasAb(const std::string& name) const {
    return FindByName(m_ABLoaded, name) != m_ABLoaded.end();
}

void AssetMobile::LoadABAsync(const std::string& name, Action onComplete, Action onFiald) {
    LoadABAsync(name, false, std::move(onComplete), std::move(onFiald));
}

void AssetMobile::LoadAB(const std::string& name, Action onComplete, Action onFiald) {
    LoadABAsync(name, std::move(onComplete), std::move(onFiald));
}

// A loaded bundle completes inside this call, before it returns. A name in flight gains the new
// callbacks but keeps the `isShowLoad` of its first caller.
void AssetMobile::LoadABAsync(const std::string& name, bool isShowLoad, Action onComplete, Action onFiald) {
    if (HasAb(name)) {
        if (onComplete) onComplete();
        return;
    }
    if (const auto inFlight = FindByName(m_AssetRequests, name); inFlight != m_AssetRequests.end()) {
        inFlight->second->AddCallbacks(std::move(onComplete), std::move(onFiald));
        LogProgress("==" + name + " 正在加载中...");
        return;
    }
    AssetRequestBase& request = NewRequest();
    request.Create(name, isShowLoad, std::move(onComplete), std::move(onFiald));
    // Callbacks and OnDone are in place before the request joins the line, because
    // StartOldestIfRoom may start it at once.
    request.OnDone = Guarded(*this, [this](AssetRequestBase& done) { AssetRequestDone(done); });
    m_AssetRequests.emplace_back(name, request);
    RequestQueue::Instance().assetReqList.emplace_back(request);
    RequestQueue::Instance().StartOldestIfRoom();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request) {
    const std::string& name = request.abName;
    // The finished request must leave the running list before StartOldestIfRoom counts it, or a
    // full list would let nothing in.
    std::erase(RequestQueue::Instance().abReqQueue, &request);
    std::erase_if(m_AssetRequests, [&](const auto& entry) { return entry.first == name; });
    RequestQueue::Instance().StartOldestIfRoom();

    // For a download from AssetRequest_AppRemote, this call is what checks, saves and opens the
    // bytes, so it can take a while and can still yield null.
    const AssetBundlePtr bundle = request.assetBundle();
    if (!bundle) {
        PlatformLog::Error("==AssetBundle [" + name + "] 未能加载成功!");
        return request.OnComplete();
    }
    // Registered ahead of the callbacks, so that a callback which loads an asset, or asks for the
    // same bundle again, finds it.
    RegisterAB(name, bundle);
    request.OnComplete();
    LogProgress(fmt::format("AssetBundle:[{}] 加载成功 耗时:{}ms", name, request.useTime));
}

AssetPtr AssetMobile::LoadAsset(EntryKind kind, const std::string& name, const std::string& assetName) {
    if (assetName.empty()) {
        PlatformLog::Error("==加载的资源名称为[空]");
        return nullptr;
    }
    try {
        return Search(kind, name, assetName);
    } catch (const std::exception& error) {
        PlatformLog::Error(
            fmt::format("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", name, assetName, error.what()));
        return nullptr;
    }
}

// Tries the named bundle first, then all entries in order of registration, and the first hit wins.
// An asset may therefore come from another bundle, even when the named one is not loaded, and then
// no error is logged. An entry without an object ends the search with null.
AssetPtr AssetMobile::Search(EntryKind kind, const std::string& name, const std::string& assetName) const {
    const auto named = FindByName(m_ABLoaded, name);
    if (named != m_ABLoaded.end()) {
        if (!named->second) {
            PlatformLog::Error("==AB[" + name + "]未加载");
            return nullptr;
        }
        if (AssetPtr asset = named->second->LoadAsset(kind, assetName)) return asset;
    }
    for (const auto& [other, object] : m_ABLoaded) {
        if (AssetPtr asset = object ? object->LoadAsset(kind, assetName) : nullptr) return asset;
    }
    if (named == m_ABLoaded.end()) PlatformLog::Error("==AB 资源[" + name + "]还未加载!");
    return nullptr;
}

void AssetMobile::Unload(const std::string& name, bool unloadAllLoadedObjects) {
    const auto entry = FindByName(m_ABLoaded, name);
    if (entry == m_ABLoaded.end()) return;
    if (entry->second) entry->second->Unload(unloadAllLoadedObjects);
    m_ABLoaded.erase(entry);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
    std::vector<std::string> names;
    for (const auto& [name, request] : m_AssetRequests) names.push_back(name);
    return names;
}

void AssetMobile::RegisterAB(const std::string& name, AssetBundlePtr bundle) {
    auto entry = FindByName(m_ABLoaded, name);
    // The empty entry is filled below. A name registered again keeps its old place, and with it
    // its turn in Search.
    if (entry == m_ABLoaded.end()) entry = m_ABLoaded.emplace(entry, name, nullptr);
    // A replaced bundle left open would go on answering for the assets that templates name.
    if (entry->second) entry->second->GetNode().DestroyNow();
    entry->second = ABObject::Create(name, std::move(bundle));
}

AssetBundlePtr AssetMobile::GetAssetBundle(const std::string& name) const {
    const auto entry = FindByName(m_ABLoaded, name);
    return entry != m_ABLoaded.end() && entry->second ? entry->second->bundle : nullptr;
}

}  // namespace lantern::Kestrin::Asset
