/*
 * Collects time samples over HTTP by chaining requests: each reply is parsed by its endpoint's own
 * function, passed to ServerTimeUtil::AddTime if it gave a time, and followed by the next request.
 * The position is kept in Cycle, and the chain ends once the clock is trusted. A parser returns 0
 * for failure, so a bad reply only costs its turn.
 */
#include "sdk/clock/http_time_client.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/helpers/text.h"
#include "core/http/http_client.h"
#include "engine/application.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/clock/time_sources.h"

namespace lantern::K_SDK::HttpTimeClient {
namespace {

// What follows these is a fraction of a second.
constexpr std::size_t kDigitsOfSeconds = 10;

struct Cycle {
    std::vector<TimeEndpoint> sortUrls;
    std::size_t index = 0;
};

// For example, 1700000000123 gives 1700000000, and a value of fewer than ten characters gives 0.
int SecondsOf(std::string_view value) {
    return value.size() < kDigitsOfSeconds ? 0 : TryParseWhole<int>(value.substr(0, kDigitsOfSeconds)).value_or(0);
}

int SecondsInJson(std::string_view reply, const char* path) {
    // Parsing without exceptions yields a discarded value for bad JSON, in which contains finds
    // nothing, so the result is 0.
    const auto document = nlohmann::json::parse(reply, nullptr, false);
    const nlohmann::json::json_pointer pointer(path);
    if (!document.contains(pointer)) return 0;
    const nlohmann::json& value = document[pointer];
    if (value.is_string()) return SecondsOf(value.get<std::string>());
    return value.is_number() ? SecondsOf(value.dump()) : 0;
}

}  // namespace

void GetHttpTimeAsync() {
    App().Slot<Cycle>() = {.sortUrls = TimeSources::Setting().Endpoints()};
    RequestHttpTime();
}

void RequestHttpTime() {
    Cycle& cycle = App().Slot<Cycle>();
    if (GetServerTime::IsGetServerTime() || cycle.sortUrls.empty()) return;
    // A copy, since the callback outlives this call and GetHttpTimeAsync may replace the list
    // meanwhile. The index moves on before the reply, so a failing endpoint does not hold up the
    // others.
    const TimeEndpoint endpoint = cycle.sortUrls[cycle.index];
    cycle.index = (cycle.index + 1) % cycle.sortUrls.size();
    Kestrin::Core::HttpClient::Get(endpoint.url, [endpoint](const Kestrin::Core::HttpRet& reply) {
        const int seconds = reply.isOk() ? endpoint.parse(reply.text()) : 0;
        if (seconds > 0) ServerTimeUtil::AddTime(endpoint.url, seconds);
        RequestHttpTime();
    });
}

int Taobao_Parse(std::string_view reply) {
    return SecondsInJson(reply, "/data/t");
}

int QQVideo_Parse(std::string_view reply) {
    pugi::xml_document document;
    if (!document.load_buffer(reply.data(), reply.size())) return 0;
    // pugixml gives an empty string for a missing node, which SecondsOf turns into 0.
    return SecondsOf(document.child("root").child_value("t"));
}

int Suning_Parse(std::string_view reply) {
    return SecondsInJson(reply, "/currentTime");
}

int Kestrin_Parse(std::string_view reply) {
    return SecondsInJson(reply, "/time");
}

int Google_Parse(std::string_view reply) {
    return SecondsOf(reply);
}

int Akamai_Parse(std::string_view reply) {
    return SecondsOf(reply);
}

}  // namespace lantern::K_SDK::HttpTimeClient
