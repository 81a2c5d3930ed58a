#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lantern {

enum class HttpMethod { Get, Post, Put, Head };

// Names and values, in the order they are sent or arrived.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The credential with which a request to an object store is signed (Signature Version 4).
struct RequestSigning {
    std::string provider;  // such as "aws:amz:REGION:s3"
    std::string keyId;
    std::string secret;
};

// What to ask of whom. The address is http or https.
struct HttpQuery {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers{};
    std::string body{};
    float timeoutSeconds = 0;  // of real time, for the whole exchange; 0 for none
    std::optional<RequestSigning> signing{};
};

// What came of a query.
struct HttpReply {
    int status = 0;        // 0 when no whole answer arrived
    int networkError = 0;  // libcurl's code; 0 when the server answered, whatever it said
    std::string error;     // empty on success
    HttpHeaders headers;
    std::string body;
};

// Bytes moved so far in one direction; the total is 0 while it is unknown.
struct TransferProgress {
    std::int64_t completed = 0;
    std::int64_t total = 0;
};

// The fields of a form to post.
class WebForm {
public:
    void AddField(const std::string& name, const std::string& value);
    // As "application/x-www-form-urlencoded".
    const std::string& Encoded() const { return m_Encoded; }

private:
    std::string m_Encoded;
};

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(const std::string& text);

}  // namespace lantern
