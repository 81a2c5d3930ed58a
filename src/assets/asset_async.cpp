/*
 * Follows bundle loads to their end, for a list, for a waiting routine or for one asset. Each
 * request shares its state with the callbacks it gives to Asset::LoadABAsync, so the caller need
 * not keep anything alive.
 */
#include "assets/asset_async.h"

#include "assets/asset.h"
#include "engine/base/platform_log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace lantern::Kestrin::Asset {

void MultipleAbLoad::Load(std::vector<std::string> abNames, bool isShowLoad, Action onComplete, Action onFiald) {
    std::erase(abNames, "");
    if (abNames.empty() && onComplete) return onComplete();

    // Copies of this action share one counter. Three names count down 3, 2, 1, 0 and the last one
    // completes the list; a name given twice is counted twice.
    const Action oneDone = [left = std::make_shared<std::size_t>(abNames.size()), onComplete] {
        if (--*left == 0 && onComplete) onComplete();
    };
    const Action oneFailed = [untold = std::make_shared<Action>(std::move(onFiald))] {
        // The action is taken out before it is called, so later failures find nothing left to
        // tell.
        if (const Action tell = std::exchange(*untold, nullptr)) tell();
    };
    for (const std::string& name : abNames) Asset::LoadABAsync(name, isShowLoad, oneDone, oneFailed);
}

// Here and below, a request that is already in flight is joined, so the wait also ends when that fails.
AssetAsyncYieid AssetAsyncYieid::LoadAb(const std::string& abName) {
    AssetAsyncYieid wait;
    Asset::LoadABAsync(abName, [isLoadOk = wait.m_IsLoadOk] { *isLoadOk = true; });
    return wait;
}

void AssetAsyncBase::Begin(EntryKind kind, std::function<void(AssetPtr)> callBack) {
    m_Kind = kind;
    m_CallBack = std::move(callBack);
    // Both callbacks hold this pointer, which keeps the load alive until they are released.
    const auto self = shared_from_this();
    Asset::LoadABAsync(
        abName, isShowLoad, [self] { self->Complete(); }, [self] { self->Fail(); });
}

std::function<void(AssetPtr)> AssetAsyncBase::ShowIn(Image& image) {
    return Guarded(image, [&image](const AssetPtr& asset) {
        if (auto sprite = std::dynamic_pointer_cast<const Sprite>(asset)) image.SetSprite(std::move(sprite));
    });
}

void AssetAsyncBase::Complete() const {
    HandOver(Asset::LoadAsset(m_Kind, abName, fileName));
}

void AssetAsyncBase::Fail() const {
    // For the other kinds a failed bundle is not reported to the callback from here.
    if (m_Kind == EntryKind::Sprite) HandOver(nullptr);
}

void AssetAsyncBase::HandOver(AssetPtr asset) const {
    // Also reached when the bundle did load but has no such sprite. A missing asset of another
    // kind is handed over as null.
    if (!asset && m_Kind == EntryKind::Sprite) {
        PlatformLog::Info("===未找到资源[" + fileName + "] int ABName[" + abName + "] 默认使用透明图片代替");
        asset = Resources::Load<Sprite>("KestrinMask_a");
    }
    m_CallBack(std::move(asset));
}

}  // namespace lantern::Kestrin::Asset
