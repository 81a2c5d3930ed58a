#pragma once

#include <string>
#include <vector>

#include "sdk/clock/http_time_client.h"

namespace lantern::K_SDK {

// Whom the trusted clock asks, from the resource "KSDK/TimeSources". An address is named for the shape of its reply.
struct TimeSources {
    static TimeSources& Setting();

    // Those that are set, in the order for the system's language.
    std::vector<TimeEndpoint> Endpoints() const;
    const std::vector<std::string>& NtpHosts() const;

    static void JsonFields(auto& self, auto field) {
        field("taobao", self.taobao);
        field("qqVideo", self.qqVideo);
        field("suning", self.suning);
        field("google", self.google);
        field("akamai", self.akamai);
        field("kestrinDomestic", self.kestrinDomestic);
        field("kestrinInternational", self.kestrinInternational);
        field("ntpUrl_en", self.ntpUrl_en);
        field("ntpUrl_cn", self.ntpUrl_cn);
    }

    std::string taobao, qqVideo, suning, google, akamai;
    std::string kestrinDomestic, kestrinInternational;  // the game's own service, without a path
    std::vector<std::string> ntpUrl_en, ntpUrl_cn;      // "host" or "host:port"
};

}  // namespace lantern::K_SDK
