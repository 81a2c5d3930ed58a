/*
 * Looks networks up by type, warns about duplicates and empty ids, and announces interstitial,
 * full-screen and reward ads before passing them on.
 */
#include "sdk/ads/ad_base.h"

#include <algorithm>

#include "core/event_center.h"
#include "core/log.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {

AdBase* AdTable::Find(ADTYPE type) const {
    // The projection reads adType through each shared_ptr. The table keeps ownership of what is
    // found, so the raw pointer must not be deleted or outlive it.
    const auto found = std::ranges::find(m_Networks, type, &AdBase::adType);
    return found != m_Networks.end() ? found->get() : nullptr;
}

bool AdBase::WarnIfTaken(ADTYPE type, const AdTable& table) {
    const bool taken = table.Find(type);
    if (taken) Log::w("== 已经创建过了:" + EnumName(type));
    return taken;
}

void AdBase::CheckID(ADTYPE type, const std::vector<std::string>& ids) {
    // One alert per call, however many ids are empty; an empty list raises none.
    if (std::ranges::count(ids, "") > 0) Tools::ShowSettingsAlert("未配置 " + EnumName(type) + " 相关ID");
}

void AdBase::ShowInterstitialAd(ADTYPE adtype) {
    // Two names that differ by one capital: the event carries adType, this network's own type,
    // while the requested adtype goes on to the implementation.
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, EnumName(adType));
    m_IAd->ShowInterstitialAd(adtype);
}

void AdBase::ShowFullScreenVideoAd() {
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, EnumName(adType));
    m_IAd->ShowFullScreenVideoAd();
}

void AdBase::ShowRewardAd(ADTYPE adtype) {
    EventCenter::SendEvent(EventCenterName::PlayVideoName, EnumName(adType));
    m_IAd->ShowRewardAd(adtype);
}

}  // namespace lantern::K_SDK
