#pragma once

#include <array>
#include <string>

#include "identity/identity_settings.h"

namespace lantern {

// The test data of the harnesses, from the developer build's resource "Developer/Harnesses".
struct HarnessSettings {
    // One of the identities that the real-name service publishes for its acceptance test.
    struct Acceptance {
        static void JsonFields(auto& self, auto field) {
            PersonalIdentity::JsonFields(self.person, field);
            field("ai", self.ai);
        }

        PersonalIdentity person;
        std::string ai;
    };

    static HarnessSettings& Setting();

    static void JsonFields(auto& self, auto field) {
        field("webUrl", self.webUrl);
        field("cloudUserId", self.cloudUserId);
        field("tapTapClientId", self.tapTapClientId);
        field("acceptance", self.acceptance);
        field("acceptancePi", self.acceptancePi);
        field("developer", self.developer);
        field("developerPi", self.developerPi);
    }

    std::string webUrl;
    std::string cloudUserId;
    std::string tapTapClientId;
    std::array<Acceptance, 3> acceptance;
    std::string acceptancePi;
    PersonalIdentity developer;
    std::string developerPi;
};

}  // namespace lantern
