#pragma once

#include <string>

namespace lantern {

// This channel's accounts with the analytics, crash-reporting and attribution services.
//
// The build does not carry the services that have a check. A check passes when their ids are empty or there is no
// asset; otherwise it shows an alert.
struct AnalyzeAsset {
    // Null when the channel has none, which is then looked for again next time.
    static AnalyzeAsset* GetConfig();

    static bool CheckUmeng(const AnalyzeAsset* config);
    static bool CheckGDTAction(const AnalyzeAsset* config);
    static bool CheckBDAction(const AnalyzeAsset* config);

    static void JsonFields(auto& self, auto field) {
        field("BuglyAppID", self.BuglyAppID);
        field("TalkingDataAppId", self.TalkingDataAppId);
        field("TalkingDataChannel", self.TalkingDataChannel);
        field("UmengAppKey", self.UmengAppKey);
        field("UmengChannel", self.UmengChannel);
        field("GDTActionAppID", self.GDTActionAppID);
        field("GDTActionSecretKey", self.GDTActionSecretKey);
        field("GDTActionChannel", self.GDTActionChannel);
        field("BDActionAppID", self.BDActionAppID);
        field("BDActionAppName", self.BDActionAppName);
    }

    std::string BuglyAppID;
    std::string TalkingDataAppId, TalkingDataChannel;
    std::string UmengAppKey, UmengChannel;
    std::string GDTActionAppID, GDTActionSecretKey, GDTActionChannel;
    std::string BDActionAppID, BDActionAppName;
};

// The same for Beacon statistics.
struct BeaconAsset {
    static BeaconAsset* GetConfig();
    static bool CheckBeacon(const BeaconAsset* config);

    static void JsonFields(auto& self, auto field) {
        field("AppKey", self.AppKey);
        field("ChannelID", self.ChannelID);
        field("Version", self.Version);
    }

    std::string AppKey, ChannelID, Version;
};

}  // namespace lantern
