/*
 * Lists the servers that the clock asks, from a kept setting. Tools::IsChinese decides which NTP
 * hosts are used and which HTTP endpoints come first, an order that HttpTimeClient follows.
 */
#include "sdk/clock/time_sources.h"

#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {
namespace {

using namespace HttpTimeClient;

TimeEndpoint OwnService(const std::string& origin) {
    // An unset origin must give an empty address, since the path alone would escape the filter in
    // Endpoints.
    return {origin.empty() ? "" : origin + "/time_json.php", Kestrin_Parse};
}

}  // namespace

TimeSources& TimeSources::Setting() {
    return KeptSetting<TimeSources>("KSDK/TimeSources");
}

std::vector<TimeEndpoint> TimeSources::Endpoints() const {
    std::vector<TimeEndpoint> endpoints{
        {taobao, Taobao_Parse}, {qqVideo, QQVideo_Parse}, {suning, Suning_Parse}, OwnService(kestrinDomestic)};
    if (Tools::IsChinese()) {
        endpoints.insert(endpoints.end(), {OwnService(kestrinInternational), {akamai, Akamai_Parse}});
    } else {
        // Inserted at the front, so these are asked before the four above.
        endpoints.insert(endpoints.begin(),
                         {{google, Google_Parse}, {akamai, Akamai_Parse}, OwnService(kestrinInternational)});
    }
    std::erase_if(endpoints, [](const TimeEndpoint& endpoint) { return endpoint.url.empty(); });
    return endpoints;
}

const std::vector<std::string>& TimeSources::NtpHosts() const {
    return Tools::IsChinese() ? ntpUrl_cn : ntpUrl_en;
}

}  // namespace lantern::K_SDK
