/*
 * Finds a network's settings by platform and channel, and defines the assets that can be loaded
 * that way. GetConfig() builds the resource path, loads the asset and hands it back both as an
 * object and as JSON text, or shows an alert and returns nothing. Each asset lists its members
 * once in JsonFields(), as pairs of a JSON key and a member, for the JSON code to walk through.
 */
#pragma once

// The account and unit ids of the networks that this build does not carry. For source files only.

#include <string>
#include <vector>

#include "core/helpers/type_name.h"
#include "sdk/ads/ad_base.h"
#include "sdk/ksdk.h"
#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {

// Being a template, this has to be visible where it is used with a given T, so a source file that
// calls GetConfig() includes this header. T needs JsonFields() for the JSON text and must be a
// type that LoadSetting() can load.
template <class T>
std::optional<T> AdBase::GetConfig(const std::string& assetName, std::string& json) {
    // Set before any check, so that the caller holds a valid, empty JSON object on each path that
    // returns nothing.
    json = "{}";
    const std::string& channel = KSDK::ChannelName();
    // With platform name "Android", channel "Demo" and asset name "BrellADAsset" this gives
    // "KSDK/Android/Demo/BrellADAsset". An empty channel would leave a double slash, but the first
    // branch below ends before the path is used.
    const std::string path = "KSDK/" + Tools::GetPlatformName() + "/" + channel + "/" + assetName;
    if (channel.empty()) {
        // The alert names the type T rather than the asset name, since without a channel there is
        // no path worth showing.
        Tools::ShowSettingsAlert("未发现" + TypeName(typeid(T)) + "配置 对应的渠道名称");
    } else if (channel == "IOS") {
        // The channel "IOS" is refused without trying to load: the alert says that an Android
        // channel is expected while the IOS settings are selected.
        Tools::ShowSettingsAlert("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
    } else if (std::optional<T> asset = LoadSetting<T>(path)) {
        // The text holds every field that JsonFields() lists, keys and secrets included, so a
        // caller that logs it has to strip those first, as GetBrellADConfig() does.
        json = Kestrin::Core::JsonUtil::ToJson(*asset);
        return asset;
    } else {
        // The alert shows the full path under Resources, which tells where the asset has to be
        // put.
        Tools::ShowSettingsAlert("没找到广告配置文件: Resources/" + path);
    }
    return std::nullopt;
}

struct AdmobAsset {
    // The deduced self lets one list serve both a const asset, when it is written, and a mutable
    // one, when it is filled. A new member needs its own line here, or it stays out of the JSON.
    static void JsonFields(auto& self, auto field) {
        field("AdMobAppId", self.AdMobAppId);
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        // The key is spelled like the member, here and in the other assets. Existing JSON depends
        // on that spelling, so a renamed key would no longer match it.
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
    }

    std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
};

struct FBAdAsset {
    static void JsonFields(auto& self, auto field) {
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        // The one list among these assets; the other fields are single strings or, in
        // BrellADAsset, also bools.
        field("TestDeviceID", self.TestDeviceID);
        field("GameName", self.GameName);
        field("PackageName", self.PackageName);
    }

    std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, GameName, PackageName;
    std::vector<std::string> TestDeviceID;
};

// Has a code for native express ads besides the splash, banner, cube, interstitial and reward
// ones.
struct GDTAdAsset {
    static void JsonFields(auto& self, auto field) {
        field("AdAppId", self.AdAppId);
        field("SplashCodeID", self.SplashCodeID);
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        field("NativeExpressID", self.NativeExpressID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("GameName", self.GameName);
        field("PackageName", self.PackageName);
    }

    std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
        RewardVideoCodeID, GameName, PackageName;
};

// Unlike the other assets, this one starts with codes filled in, so a check for empty ids does not
// notice that they were never set. AdAppId has no such default and starts empty.
struct M233Asset {
    static void JsonFields(auto& self, auto field) {
        field("AdAppId", self.AdAppId);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("FullScreenVideoCodeID", self.FullScreenVideoCodeID);
    }

    std::string AdAppId;
    // Test codes, until the build sets its own.
    std::string InterteristalCodeID = "100000001";
    std::string RewardVideoCodeID = "100000002";
    std::string FullScreenVideoCodeID = "100000003";
};

struct M4399Asset {
    static void JsonFields(auto& self, auto field) {
        field("AdAppId", self.AdAppId);
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        // A second interstitial code, kept under its own key beside the first; VivoAsset has the
        // same pair.
        field("InterteristalCodeID2", self.InterteristalCodeID2);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("SplashCodeID", self.SplashCodeID);
        field("FullScreenVideoCodeID", self.FullScreenVideoCodeID);
    }

    std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID, FullScreenVideoCodeID;
};

struct MTGAdAsset {
    static void JsonFields(auto& self, auto field) {
        field("AdAppId", self.AdAppId);
        // Part of the JSON text like any other field, so it shows wherever that text is printed.
        field("AppKey", self.AppKey);
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("FullScreenVideoCodeID", self.FullScreenVideoCodeID);
        field("SplashCodeID", self.SplashCodeID);
        field("GameName", self.GameName);
        field("PackageName", self.PackageName);
    }

    std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, GameName, PackageName;
};

struct OppoAsset {
    static void JsonFields(auto& self, auto field) {
        field("AppKey", self.AppKey);
        // AppKey and AppSecret both end up in the text that GetConfig() fills, so that text should
        // not be logged as it is.
        field("AppSecret", self.AppSecret);
        field("AdAppId", self.AdAppId);
        field("BannerCodeID", self.BannerCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("SplashCodeID", self.SplashCodeID);
    }

    std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
};

struct TTAdAsset {
    static void JsonFields(auto& self, auto field) {
        field("AdAppId", self.AdAppId);
        field("AppName", self.AppName);
        field("BannerCodeID", self.BannerCodeID);
        field("CubeCodeID", self.CubeCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("FullScreenVideoCodeID", self.FullScreenVideoCodeID);
        field("SplashCodeID", self.SplashCodeID);
        // A code for feed ads, which the other assets here do not have under this name.
        field("FeedCodeID", self.FeedCodeID);
        field("GameName", self.GameName);
        field("PackageName", self.PackageName);
    }

    std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName;
};

struct BrellADAsset {
    static void JsonFields(auto& self, auto field) {
        field("UserId", self.UserId);
        field("AdAppId", self.AdAppId);
        // GetBrellADConfig() empties this field in its copy before logging. Another confidential
        // field added here would need the same treatment there.
        field("AppKey", self.AppKey);
        field("HaveInterteristalAd", self.HaveInterteristalAd);
        field("HaveRecommendAd", self.HaveRecommendAd);
        field("AdmobID", self.AdmobID);
        field("isCheckUmeng", self.isCheckUmeng);
        field("payTitle", self.payTitle);
        field("GameName", self.GameName);
        field("PackageName", self.PackageName);
    }

    std::string UserId, AdAppId, AppKey, AdmobID, payTitle, GameName, PackageName;
    // A new asset has both kinds of ad switched off and isCheckUmeng switched on, until loaded
    // settings say otherwise.
    bool HaveInterteristalAd = false;
    bool HaveRecommendAd = false;
    bool isCheckUmeng = true;
};

struct UnityAdAsset {
    // A single id, with no separate codes for the kinds of ad.
    static void JsonFields(auto& self, auto field) { field("AdId", self.AdId); }

    std::string AdId;
};

struct VivoAsset {
    static void JsonFields(auto& self, auto field) {
        // Kept apart from AdAppId: the asset carries two app ids, each under its own key.
        field("UnionAppId", self.UnionAppId);
        field("AdAppId", self.AdAppId);
        field("BannerCodeID", self.BannerCodeID);
        field("InterteristalCodeID", self.InterteristalCodeID);
        field("InterteristalCodeID2", self.InterteristalCodeID2);
        field("RewardVideoCodeID", self.RewardVideoCodeID);
        field("SplashCodeID", self.SplashCodeID);
    }

    std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID;
};

struct VungleAdAsset {
    static void JsonFields(auto& self, auto field) {
        // One id for the app as a whole and two more, of which DefaultID is not tied by name to a
        // kind of ad.
        field("AdId", self.AdId);
        field("DefaultID", self.DefaultID);
        field("RewardedID", self.RewardedID);
    }

    std::string AdId, DefaultID, RewardedID;
};

}  // namespace lantern::K_SDK
