/*
 * Holds the identifiers with which the ad networks are reached, as plain strings in two structs.
 * Each struct pairs its JSON keys with its members in JsonFields, which hands the pairs to
 * whatever visitor it is given, and offers its object through Setting. The live network's units
 * form a nested struct that is visited in the same way, so one document carries a separate set for
 * each phone platform.
 */
#pragma once

#include <string>

#include "sdk/app_const.h"

namespace lantern {

// The store links again, and the accounts of networks that this build does not carry, from "KSDK/AdConst".
struct AdConst {
    static constexpr int NormalAdCd = 300;

    static AdConst& Setting();

    // Both links are passed on from AppConst, so a change there shows here too.
    static const std::string& LikeUrl() { return AppConst::LikeUrl(); }
    static const std::string& MoreGameUrl() { return AppConst::MoreGameUrl(); }

    // A member without a line here is not visited, so a new one needs its own. As self is deduced,
    // the list serves const objects as well.
    static void JsonFields(auto& self, auto field) {
        field("UnityAdGameId", self.UnityAdGameId);
        field("UnityAdRewardedPlacement", self.UnityAdRewardedPlacement);
        field("AdMobAppId", self.AdMobAppId);
        field("AdMobBannerId", self.AdMobBannerId);
        field("AdMobCubeId", self.AdMobCubeId);
        field("AdMobInterstitialId", self.AdMobInterstitialId);
        field("AdMobRewardedId", self.AdMobRewardedId);
        field("VungleAppId", self.VungleAppId);
        field("VungleDefaultPlacement", self.VungleDefaultPlacement);
        field("VungleRewardedPlacement", self.VungleRewardedPlacement);
    }

    std::string UnityAdGameId, UnityAdRewardedPlacement;
    std::string AdMobAppId, AdMobBannerId, AdMobCubeId, AdMobInterstitialId, AdMobRewardedId;
    std::string VungleAppId, VungleDefaultPlacement, VungleRewardedPlacement;
};

// The account with the live network, from "KSDK/ThirdSDK_ID".
struct ThirdSDK_ID {
    struct Units {
        static void JsonFields(auto& self, auto field) {
            // The JSON keys differ from the member names, so renaming a member leaves the
            // document's format alone.
            field("AppLovinSDKrewardedAd", self.rewarded);
            field("AppLovinSDKInterstitialAd", self.interstitial);
        }

        std::string rewarded;
        std::string interstitial;
    };

    static ThirdSDK_ID& Setting();

    // The running platform's; empty on any but the two phones.
    static std::string AppLovinSDKrewardedAd();
    static std::string AppLovinSDKInterstitialAd();

    static void JsonFields(auto& self, auto field) {
        field("SdkKey", self.sdkKey);
        field("Android", self.android);
        field("IOS", self.ios);
    }

    std::string sdkKey;
    Units android;
    Units ios;
};

}  // namespace lantern
