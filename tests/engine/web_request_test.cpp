/*
 * Drives WebRequest against a local LoopbackServer and checks both ends: what the server recorded,
 * and the reply or libcurl error code the request ended with. A test usually scripts an answer for
 * a path, then lets Complete send the request and wait until it is done. Two tests call Send
 * themselves, because they look at the request before it has ended.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include "support/app_test.h"
#include "support/loopback_server.h"

namespace lantern {
namespace {

class WebRequestTest : public AppTest {
protected:
    void Complete(WebRequest& request) {
        request.Send();
        ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    }

    LoopbackServer m_Server;
};

TEST_F(WebRequestTest, CarriesBytesAndHeadersBothWaysAndCountsThem) {
    // The NUL bytes would cut the body short if it were handled as a C string. It is 200,000 + 3 =
    // 200,003 bytes long, and the reply adds "!" for 200,004, so the two counters cannot be mixed
    // up unnoticed.
    const std::string bytes = std::string(200'000, '\0') + "end";
    m_Server.Answer("/box", {.status = 201, .body = bytes + "!", .headers = {{"ETag", "seven"}}});
    WebRequest request({.url = m_Server.Url("/box"),
                        .method = HttpMethod::Put,
                        .body = bytes,
                        .signing = RequestSigning{"aws:amz:north:s3", "who", "hush"}});
    Complete(request);

    EXPECT_FALSE(request.Failed());
    EXPECT_EQ(request.Reply().status, 201);
    EXPECT_TRUE(request.Reply().body == bytes + "!");
    // Asked for in lower case though the server sends "ETag", since HTTP header names ignore case.
    EXPECT_EQ(request.ResponseHeader("etag"), "seven");
    EXPECT_EQ(request.Uploaded().completed, 200'003);
    EXPECT_EQ(request.Downloaded().completed, 200'004);
    const auto seen = m_Server.Requests().at(0);
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_TRUE(seen.body == bytes);
    EXPECT_TRUE(seen.Header("Authorization").starts_with("AWS4-HMAC-SHA256 Credential=who/"));
}

TEST_F(WebRequestTest, RefusesWhatMustNotBeSentOnTheNextFrame) {
    const std::pair<HttpQuery, CURLcode> cases[] = {
        {{.url = "file:///etc/passwd"}, CURLE_UNSUPPORTED_PROTOCOL},
        {{.url = "StreamingAssets/prefabs"}, CURLE_URL_MALFORMAT},
        {{.url = "http://127.0.0.1.invalid/"}, CURLE_COULDNT_RESOLVE_HOST},
        {{.url = m_Server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}, CURLE_BAD_FUNCTION_ARGUMENT},
    };
    for (const auto& [query, error] : cases) {
        WebRequest request(query);
        request.Send();
        // Even a request that is refused must not be done as soon as Send returns; the error shows
        // once frames have run.
        EXPECT_FALSE(request.IsDone());
        RunFrames();
        EXPECT_EQ(request.Reply().networkError, error) << query.url;
    }
}

TEST_F(WebRequestTest, FollowsRedirectsButNeverToAFile) {
    m_Server.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    m_Server.Answer("/new", {.body = "moved"});
    m_Server.Answer("/trap", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    WebRequest moved({.url = m_Server.Url("/old")});
    WebRequest trapped({.url = m_Server.Url("/trap")});
    Complete(moved);
    Complete(trapped);
    EXPECT_EQ(moved.Reply().body, "moved");
    EXPECT_EQ(trapped.Reply().networkError, CURLE_UNSUPPORTED_PROTOCOL);
}

TEST_F(WebRequestTest, DoesNotTalkToAServerNobodyVouchesFor) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    WebRequest request({.url = impostor.Url("/")});
    Complete(request);
    EXPECT_EQ(request.Reply().networkError, CURLE_PEER_FAILED_VERIFICATION);
    // The certificate is refused during the TLS handshake, so no HTTP request may have reached the
    // server.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNeitherATimeOutNorAnAbortNorQuitting) {
    m_Server.Answer("/", {.hang = true});
    WebRequest hasty({.url = m_Server.Url("/"), .timeoutSeconds = 0.05f});
    Complete(hasty);
    EXPECT_EQ(hasty.Reply().networkError, CURLE_OPERATION_TIMEDOUT);

    m_Server.Answer("/patient", {.hang = true});
    WebRequest patient({.url = m_Server.Url("/patient")});
    patient.Send();
    // Waits until the server has the request, so that Abort meets a transfer under way. The last
    // path is compared because the request to "/" may already be on record.
    ASSERT_TRUE(
        RunUntil([&] { return !m_Server.Requests().empty() && m_Server.Requests().back().path == "/patient"; }));
    patient.Abort();
    EXPECT_TRUE(patient.IsDone() && patient.IsNetworkError());
    Restart();
}

}  // namespace
}  // namespace lantern
