#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace lantern {

// Everything that the identity module talks to, on loopback. They check signatures and decrypt with code of their
// own, and fail the test for a request that a real one would refuse.
class IdentityServers {
public:
    // Those of the settings service's set "universal", the only ones that the relay takes.
    static constexpr const char* kAppId = "app-universal";
    static constexpr const char* kSecretKey = "00112233445566778899aabbccddeeff";
    static constexpr const char* kBizId = "1234567890";
    // What every temporary secret key and security token begins with.
    static constexpr const char* kStoreSecret = "store-secret-";
    static constexpr int kTime = 1748865600;

    IdentityServers();

    // Points the running application's settings here.
    void Configure() const;

    // The statuses that the relay answers with, in turn; the last repeats.
    void SetVerdicts(std::vector<int> statuses);
    // "PATH PAYLOAD" of each request that the relay has accepted.
    std::vector<std::string> Relayed() const;

    // By "REGION/BUCKET/KEY".
    std::map<std::string, std::string> Objects() const;
    void SetObject(const std::string& name, std::string bytes);

    // The settings, calendar, time and credential services.
    LoopbackServer& Maker() { return m_Maker; }
    LoopbackServer& Relay() { return m_Relay; }
    LoopbackServer& Store() { return m_Store; }

private:
    using Request = LoopbackServer::Request;
    using Reply = LoopbackServer::Reply;

    // What a temporary credential allows.
    struct Grant {
        std::string accessPath;
        bool mayWrite = false;
    };

    Reply ServeRelay(const Request& request);
    Reply ServeCredential(const Request& request);
    Reply ServeStore(const Request& request);

    mutable std::mutex m_Mutex;
    std::vector<int> m_Verdicts{0};
    std::vector<std::string> m_Relayed;
    std::vector<Grant> m_Grants;
    std::map<std::string, std::string> m_Objects;
    LoopbackServer m_Maker;
    LoopbackServer m_Relay;
    LoopbackServer m_Store;
};

}  // namespace lantern
