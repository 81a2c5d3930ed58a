#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lantern {

// The maker's web addresses, from the resource "KSDK/AppConst".
struct AppConst {
    static AppConst& Setting();

    static const std::string& LikeUrl() { return Setting().likeUrl; }
    static const std::string& MoreGameUrl() { return Setting().moreGameUrl; }
    static const std::string& OtherGameUrl() { return Setting().otherGameUrl; }
    static const std::string& PrivacyUrl() { return Setting().privacyUrl; }

    static void JsonFields(auto& self, auto field) {
        field("LikeUrl", self.likeUrl);
        field("MoreGameUrl", self.moreGameUrl);
        field("OtherGameUrl", self.otherGameUrl);
        field("PrivacyUrl", self.privacyUrl);
    }

    std::string likeUrl;       // this game's page in the store
    std::string moreGameUrl;   // the maker's page there
    std::string otherGameUrl;  // the page of the game that the pause window advertises
    std::string privacyUrl;
};

// The texts of the device's privacy dialog.
struct PrivacyData {
    std::string Title = "title";
    std::string Content = "content";
    std::vector<std::pair<std::string, std::string>> Protocols;  // a link's text, and its address
    std::string BtnText = "OK";
};

}  // namespace lantern
