/*
 * Gives access to two kept settings and picks the ad unit ids for the platform the game runs on.
 */
#include "sdk/ads/ad_const.h"

#include "platform/device.h"
#include "sdk/settings_resource.h"

namespace lantern {
namespace {

ThirdSDK_ID::Units UnitsOfThisPlatform() {
    // The platform is read on each call, and the units are returned as a copy, so changing them
    // does not alter the setting.
    switch (Device::Instance().platform) {
        case RuntimePlatform::Android: return ThirdSDK_ID::Setting().android;
        case RuntimePlatform::IOS: return ThirdSDK_ID::Setting().ios;
        // Other platforms, such as a desktop, get default units without the setting being read.
        default: return {};
    }
}

}  // namespace

AdConst& AdConst::Setting() {
    return K_SDK::KeptSetting<AdConst>("KSDK/AdConst");
}

ThirdSDK_ID& ThirdSDK_ID::Setting() {
    return K_SDK::KeptSetting<ThirdSDK_ID>("KSDK/ThirdSDK_ID");
}

std::string ThirdSDK_ID::AppLovinSDKrewardedAd() {
    return UnitsOfThisPlatform().rewarded;
}

std::string ThirdSDK_ID::AppLovinSDKInterstitialAd() {
    return UnitsOfThisPlatform().interstitial;
}

}  // namespace lantern
