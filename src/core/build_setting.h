#pragma once

#include <string>

namespace lantern::Kestrin::Core {

// The settings fixed when a build is made, read once from the resource "BuildSet".
class BuildSetting {
public:
    static constexpr int kDeveloperMark = 500;

    static BuildSetting& Setting();

    // Whether this is a developer build.
    static bool IsDB() { return Setting().db == kDeveloperMark; }
    static bool IsAppBundle() { return Setting().isAppBundle; }
    // Whether it is sold outside mainland China, where no player need be verified.
    static bool IsOverseas() { return Setting().isOverseas; }
    static const std::string& CustomArgs() { return Setting().customArgs; }
    static const std::string& PrivacyUrl() { return Setting().privacyUrl; }
    static const std::string& TermsUrl() { return Setting().termsUrl; }
    // The 16 characters behind the encrypted form of the identity file and the cloud credential.
    static const std::string& IdentityFileKey() { return Setting().identityFileKey; }

    // For tools that edit the project: each also writes the settings below the working folder.
    // A test sets the members of Setting() instead.
    static void SetIsDB(bool value);
    static void SetIsAppBundle(bool value);
    static void SetCustomArgs(std::string value);
    static void SetPrivacyUrl(std::string value);
    static void SetTermsUrl(std::string value);

    static void JsonFields(auto& self, auto field) {
        field("db", self.db);
        field("isAppBundle", self.isAppBundle);
        field("isOverseas", self.isOverseas);
        field("customArgs", self.customArgs);
        field("privacyUrl", self.privacyUrl);
        field("termsUrl", self.termsUrl);
        field("identityFileKey", self.identityFileKey);
    }

    int db = 0;
    bool isAppBundle = false;
    bool isOverseas = false;
    std::string customArgs;
    std::string privacyUrl;
    std::string termsUrl;
    std::string identityFileKey;

private:
    static void Save();
};

}  // namespace lantern::Kestrin::Core
