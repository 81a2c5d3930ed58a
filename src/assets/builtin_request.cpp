/*
 * Opens bundles that shipped with the program. In an app bundle they lie in an asset pack, so
 * RetrievePack has to finish before the first LoadAB; it leaves the pack in a slot of the
 * application that the requests read. Elsewhere the file is opened from the content folder.
 */
#include "assets/builtin_request.h"

#include <fmt/core.h>

#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "core/build_setting.h"
#include "engine/application.h"
#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Asset {
namespace {

constexpr const char* kPackName = "pack";
// Not zero, so RetrievePack takes it for a failure like one reported by the store.
constexpr int kNoDeliveryService = -1;

struct RetrievedPack {
    std::optional<AssetPack> pack;
};

// Empty until the store has answered.
std::shared_ptr<std::optional<AssetPack>> AskForPack() {
    // Shared with the callback, because the answer may arrive after this function has returned.
    auto answer = std::make_shared<std::optional<AssetPack>>();
    if (const auto& service = AssetDelivery::Current()) {
        service->Retrieve(kPackName, [answer](const AssetPack& pack) { *answer = pack; });
    } else {
        *answer = AssetPack{.errorCode = kNoDeliveryService, .folder = {}};
    }
    return answer;
}

}  // namespace

Routine AssetRequest_Builtin::RetrievePack() {
    if (AssetConfig::Instance().requestType == AssetRequestEnum::Builtin && Core::BuildSetting::IsAppBundle()) {
        const auto answer = AskForPack();
        while (!answer->has_value()) co_await NextFrame();
        if (const int error = answer->value().errorCode; error != 0) {
            PlatformLog::Error(fmt::format("==Couldn't load google bundle {} : {}", kPackName, error));
        } else {
            PlatformLog::Warning("====Pack 资源加载成功");
            App().Slot<RetrievedPack>().pack = *answer;
        }
    }
    // Waits one frame in either case, even when there is no pack to fetch.
    co_await NextFrame();
}

const std::optional<AssetPack>& AssetRequest_Builtin::playAssetPackRequest() {
    return App().Slot<RetrievedPack>().pack;
}

bool AssetRequest_Builtin::isDone() {
    const bool opened = m_AbRequest && m_AbRequest->Value();
    // isDone may be asked repeatedly; the test for 0 keeps the first time measured.
    if (opened && useTime == 0) SetUseTime();
    return opened;
}

void AssetRequest_Builtin::LoadAB() {
    Log("AssetRequest_Builtin->开始加载AB:" + realName);
    if (!Core::BuildSetting::IsAppBundle()) {
        m_AbRequest = AssetBundle::OpenAsync(AssetUtility::GetAbPath(realName));
    } else if (const auto& pack = playAssetPackRequest()) {
        m_AbRequest = AssetBundle::OpenAsync(pack->folder / realName);
    }
    // Polling starts even if the pack is missing and nothing was opened. Poll then finishes on the
    // next frame with a null bundle, and the request gives up its slot instead of holding it for
    // good.
    BeginPolling();
}

void AssetRequest_Builtin::Poll() {
    if (m_AbRequest && !m_AbRequest->IsDone()) return;
    if (m_AbRequest) m_AssetBundle = m_AbRequest->Value();
    Finish();
}

}  // namespace lantern::Kestrin::Asset
