/*
 * Holds what the kinds of bundle request have in common: names, callbacks, timing, polling and
 * retries. Create fills in the names, a kind's LoadAB calls BeginPolling, and Poll then runs once
 * a frame until Finish stops it and tells OnDone. The owner ends the request through Conclude.
 */
#include "assets/asset_request.h"

#include "assets/asset.h"
#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Asset {

void AssetRequestBase::Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald) {
    abName = name;
    GetNode().SetName(name);
    isShowLoad = isShowLoadUI;
    AddCallbacks(std::move(onComplete), std::move(onFiald));
    const ABConfig* config = AssetConfig::GetAbConfig(name);
    // Before the map is parsed there is no entry: the name serves as file name and `md5` stays
    // empty, which turns the MD5 checks off.
    realName = config ? config->RealName : name;
    if (config) md5 = config->Md5;
}

void AssetRequestBase::AddCallbacks(Action onComplete, Action onFiald) {
    // Empty actions are dropped here, so Conclude can call what is in the list without testing it.
    if (onComplete) m_OnComplete.push_back(std::move(onComplete));
    if (onFiald) m_OnFiald.push_back(std::move(onFiald));
}

void AssetRequestBase::Destroy() {
    GetNode().Destroy();
}

void AssetRequestBase::SetUseTime() {
    useTime = AssetUtility::NowTime() - startTime;
}

void AssetRequestBase::Log(std::string_view text) const {
    LogProgress(text);
}

void AssetRequestBase::BeginPolling() {
    startTime = AssetUtility::NowTime();
    // A second call, as after a damaged cached copy, restarts the clock but keeps the routine that
    // already runs.
    if (!m_Polling.IsRunning()) m_Polling = StartRoutine(PollEveryFrame());
}

Routine AssetRequestBase::PollEveryFrame() {
    for (;;) {
        co_await NextFrame();
        Poll();
    }
}

void AssetRequestBase::Finish() {
    m_Polling.Stop();
    SetUseTime();
    if (OnDone) OnDone(*this);
}

void AssetRequestBase::ShowLoading() const {
    if (Asset::OnShowResLoad()) Asset::OnShowResLoad()(isShowLoad);
}

bool AssetRequestBase::SpendRetry(int& retries) {
    const bool hasRetry = retries > 0;
    if (hasRetry) --retries;
    // With 2 retries left, the first call leaves 1 and the second 0. Both return true, but the
    // second clears `isCanReLoad`, so the next failure finishes the request.
    isCanReLoad = retries > 0;
    return hasRetry;
}

void AssetRequestBase::Conclude(std::vector<Action>& callbacks) {
    Destroy();
    if (Asset::OnHideResLoad()) RunLogged([this] { Asset::OnHideResLoad()(isShowLoad); });
    // The list is emptied before the first callback runs, so none is called twice.
    for (const Action& callback : std::exchange(callbacks, {})) RunLogged(callback);
}

}  // namespace lantern::Kestrin::Asset
