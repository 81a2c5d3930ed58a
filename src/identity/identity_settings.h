#pragma once

#include <string>

namespace lantern {

// A person as the real-name service knows one.
struct PersonalIdentity {
    static void JsonFields(auto& self, auto field) {
        field("name", self.name);
        field("idNumber", self.idNumber);
    }

    std::string name;
    std::string idNumber;
};

// The addresses and fixed values of the identity module, from the resource "Identity/Services".
struct IdentitySettings {
    static IdentitySettings& Setting();

    static void JsonFields(auto& self, auto field) {
        field("settingsUrl", self.settingsUrl);
        field("calendarUrl", self.calendarUrl);
        field("relayCheckUrl", self.relayCheckUrl);
        field("relayQueryUrl", self.relayQueryUrl);
        field("relayTestUrl", self.relayTestUrl);
        field("reportSalt", self.reportSalt);
        field("testDeviceId", self.testDeviceId);
        field("tapTapPackage", self.tapTapPackage);
        field("placeholder", self.placeholder);
        field("testAdult", self.testAdult);
        field("testMinor", self.testMinor);
    }

    std::string settingsUrl;
    std::string calendarUrl;
    std::string relayCheckUrl;
    std::string relayQueryUrl;  // takes the play reports too
    std::string relayTestUrl;
    std::string reportSalt;
    std::string testDeviceId;
    std::string tapTapPackage;
    PersonalIdentity placeholder;  // stored for a player whom someone else has verified, or nobody need verify
    PersonalIdentity testAdult;
    PersonalIdentity testMinor;
};

}  // namespace lantern
