/*
 * Maps the ad interface onto static Java methods that are looked up by name. Show and hide
 * requests go through Call() and drop its result, while readiness questions go through Ask(),
 * which turns the result into a bool. The two-argument Init() must run first, as it sets the class
 * name that each later call uses.
 */
#pragma once

#include <string>

#include "platform/java_bridge.h"
#include "sdk/ads/ad_interface.h"

namespace lantern::K_SDK {

// An ad network behind the static methods of a Java class. Off Android it offers nothing.
class AdAndroid : public IAdInterface {
public:
    // Gives itself, or null off Android.
    AdAndroid* Init(const std::string& jsonConfig, const std::string& androidJavaClass);
    using IAdInterface::Init;

    void RetryInitSdk() override { Call("retryInitSdk"); }
    // The ad type is ignored here and in the other overrides that take one, since the Java methods
    // get no arguments.
    bool IsBannerReady(ADTYPE) override { return Ask("isBannerReady"); }
    void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
    void HideBannerAd() override { Call("hideBanner"); }
    bool IsCubeReady(ADTYPE) override { return Ask("isCubeReady"); }
    void ShowClueAd(ADTYPE) override { Call("showCube"); }
    void HideClueAd() override { Call("hideCube"); }
    bool IsInterAdReady(ADTYPE) override { return Ask("isInterstitialReady"); }
    // The method name is a run-time string that has to match the Java side letter for letter, so
    // correcting its spelling here alone would break the call.
    void ShowInterstitialAd(ADTYPE) override { Call("showInterteristal"); }
    bool IsRewardAdReady(ADTYPE) override { return Ask("isRewardVideoReady"); }
    void ShowRewardAd(ADTYPE) override { Call("showRewardVideo"); }
    // A_Auto merely fills the parameter, which ShowRewardAd() does not read.
    void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
    void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }
    bool IsFullScreenVideoAdReady() override { return Ask("isFullScreenVideoReady"); }
    void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }
    bool IsExpressFeedReady(ADTYPE) override { return Ask("isExpressFeedReady"); }
    void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
    void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
    void OnExitGame() override { Call("OnExit"); }

private:
    JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) const;
    bool Ask(const std::string& method) const { return JavaCast<bool>(Call(method)); }

    std::string m_JavaClass;
};

}  // namespace lantern::K_SDK
