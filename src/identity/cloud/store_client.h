#pragma once

#include <functional>
#include <string>

#include "engine/net/http_message.h"

namespace lantern {

// What came of a request to the object store.
struct StoreReply {
    bool Succeeded() const { return status >= 200 && status <= 299; }

    int status = 0;         // 0 when the store did not answer
    int clientError = 0;    // then, libcurl's reason
    std::string errorCode;  // the store's own, such as "NoSuchKey"
    std::string message;
    std::string body;  // on success, the whole object
};

// A client of an S3 object store, for one region and one temporary credential. Requests are signed with Signature
// Version 4, carried out off the main thread and answered on it.
class StoreClient {
public:
    // Where the store is, and who asks.
    struct Config {
        std::string endpoint;  // as in CloudSettings; HTTPS unless it names its scheme
        std::string region;
        std::string secretId;
        std::string secretKey;
        std::string token;
        float timeoutSeconds = 0;
    };
    using Callback = std::function<void(const StoreReply&)>;
    // Called only once the size is known.
    using Progress = std::function<void(double percent)>;

    explicit StoreClient(Config config) : m_Config(std::move(config)) {}

    void HeadObject(const std::string& bucket, const std::string& key, Callback done) const;
    void GetObject(const std::string& bucket, const std::string& key, Progress progress, Callback done) const;
    void PutObject(const std::string& bucket, const std::string& key, std::string bytes, Progress progress,
                   Callback done) const;

private:
    HttpQuery Query(HttpMethod method, const std::string& bucket, const std::string& key, std::string body = {}) const;

    Config m_Config;
};

}  // namespace lantern
