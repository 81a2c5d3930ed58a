#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/net/http_message.h"
#include "identity/authentication_asset.h"

namespace lantern::Kestrin::Authentication {

// The client of the national real-name service, which it reaches through the maker's relay. Without the settings
// resource it sends nothing and calls nobody back. A test code counts in test mode only.
class Authentication {
public:
    // The answer to a check or a query.
    struct ResponseData {
        static constexpr int kNoAnswer = -1;
        static constexpr int kBadInput = -2;

        static constexpr int kVerified = 0;
        static constexpr int kPending = 1;
        static constexpr int kFailed = 2;

        int errcode = kNoAnswer;  // 0 when the request was accepted; above that, the service's own code
        int status = -1;
        std::string pi;
        std::string errmsg;  // for a reply, the whole of its text
    };
    using Callback = std::function<void(const ResponseData&)>;

    // Shows the loading dialog, which the caller hides. `ai` names the check for later queries.
    static void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai,
                          Callback callAction, const std::string& testCode = {});
    static void QueryIdCard(const std::string& ai, Callback callAction, const std::string& testCode = {});
    // Reports the start of play (`bt` 1) or its end (0).
    static void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode = {});

    // Those that the settings service sent stand before the resource's.
    static ServiceCredentials& Credentials();
    static bool IsTest();
    static bool InitConfig();

    static ResponseData GetResult(const std::string& text);
    static std::string sign(const HttpHeaders& table, std::string_view body);
    static std::string SHA256(std::string_view text);
    static std::int64_t GetTimeStamp();  // by the device's clock
};

}  // namespace lantern::Kestrin::Authentication
