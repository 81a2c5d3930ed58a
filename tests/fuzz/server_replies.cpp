// The replies of the time, identity, calendar and cloud services, each read as the game reads it. The input's first
// byte chooses the reader, and the rest is the reply.

#include <array>
#include <stdexcept>

#include "core/storage/json_util.h"
#include "fuzz_app.h"
#include "identity/authentication_asset.h"
#include "identity/cloud/cos_args.h"
#include "identity/cloud/cos_time.h"
#include "identity/play_time_rule.h"
#include "identity/real_name_client.h"
#include "sdk/clock/http_time_client.h"
#include "sdk/clock/ntp_time_client.h"

namespace lantern {
namespace {

using Kestrin::Core::JsonUtil;

// A std::runtime_error is the accepted way to turn down a malformed reply. An exception of another
// type passes through and ends the fuzz run as a finding.
void NtpReply(std::string_view reply) {
    try {
        K_SDK::NTPTimeClient::ParseReply(reply);
    } catch (const std::runtime_error&) {
    }
}

// One instantiation per record type gives an ordinary function whose address fits Reader. The
// parsed record is dropped.
template <class T>
void Record(std::string_view reply) {
    JsonUtil::FromJson<T>(reply);
}

using Reader = void (*)(std::string_view);
// The position is the selector, so an insertion in the middle sends stored inputs to other
// readers. With fewer than 13 entries the rest would be null pointers.
constexpr std::array<Reader, 13> kReaders{
    [](std::string_view reply) { K_SDK::HttpTimeClient::Taobao_Parse(reply); },
    [](std::string_view reply) { K_SDK::HttpTimeClient::QQVideo_Parse(reply); },
    [](std::string_view reply) { K_SDK::HttpTimeClient::Suning_Parse(reply); },
    [](std::string_view reply) { K_SDK::HttpTimeClient::Kestrin_Parse(reply); },
    [](std::string_view reply) { K_SDK::HttpTimeClient::Google_Parse(reply); },
    [](std::string_view reply) { K_SDK::HttpTimeClient::Akamai_Parse(reply); },
    NtpReply,
    [](std::string_view reply) { CosTime::Google_Parse(std::string(reply)); },
    [](std::string_view reply) { CosTime::Kestrin_Parse(std::string(reply)); },
    [](std::string_view reply) { Kestrin::Authentication::Authentication::GetResult(std::string(reply)); },
    Record<AuthenticationCfg::RootName>,
    Record<HolidayAndNotRestDay>,
    Record<CosArgs>,
};

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    // Without a selector byte, data[0] would lie past the end and size - 1 would wrap.
    if (size == 0) return 0;
    static auto app = fuzz::StartApp();
    // A first byte of 20 gives 20 % 13 = 7, CosTime::Google_Parse. A one-byte input hands its
    // reader an empty reply.
    kReaders[data[0] % kReaders.size()](std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
