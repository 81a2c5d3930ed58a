#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "identity/identity_settings.h"

namespace lantern {

// What the real-name service knows the game by. The secret key is never logged.
struct ServiceCredentials {
    bool IsComplete() const { return !appID.empty() && !secretKey.empty() && !bizId.empty(); }

    static void JsonFields(auto& self, auto field) {
        field("appID", self.appID);
        field("secretKey", self.secretKey);
        field("bizId", self.bizId);
    }

    std::string appID;
    std::string secretKey;  // 32 hexadecimal digits
    std::string bizId;
};

// The settings of the real-name service, from the resource "AuthenticationAsset".
struct AuthenticationAsset {
    // Which of the settings service's sets is this game's. Any other value means the first.
    enum class GameTag { Vesper = 1, Marlow = 2, Quenby = 3, Thistle = 4, 通用 = 99 };

    // Null, with a warning, while the resource is missing.
    static AuthenticationAsset* GetConfig();

    // Load hook: fetches the credentials for a player who has yet to be verified, and keeps trying until it has them.
    static void OnAfterSceneLoadRuntimeMethod();

    static void JsonFields(auto& self, auto field) {
        field("netCfg", self.netCfg);
        ServiceCredentials::JsonFields(self.normal, field);
        field("isTest", self.isTest);
        field("appID_test", self.test.appID);
        field("secretKey_test", self.test.secretKey);
        field("bizId_test", self.test.bizId);
    }

    GameTag netCfg = GameTag::通用;
    ServiceCredentials normal;
    bool isTest = false;
    ServiceCredentials test;
};

// The reply of the settings service.
namespace AuthenticationCfg {

// One named set of credentials.
struct DataItem {
    static void JsonFields(auto& self, auto field) {
        field("name", self.name);
        ServiceCredentials::JsonFields(self.credentials, field);
    }

    std::string name;
    ServiceCredentials credentials;
};

// All the sets.
struct RootName {
    const DataItem* GetByName(std::string_view name) const;

    static void JsonFields(auto& self, auto field) { field("data", self.data); }

    std::vector<DataItem> data;
};

}  // namespace AuthenticationCfg

// The resource "Cfg/AuthenticationWhiteList". It exempts nobody, whatever it lists.
struct AuthenticationWhite {
    using AuthenticationWhiteListItem = PersonalIdentity;

    bool CheckIsInWhiteList(std::string_view /*idNumber*/, std::string_view /*name*/) const { return false; }

    static void JsonFields(auto& self, auto field) { field("authenticationWhiteList", self.authenticationWhiteList); }

    std::vector<AuthenticationWhiteListItem> authenticationWhiteList;
};

}  // namespace lantern
