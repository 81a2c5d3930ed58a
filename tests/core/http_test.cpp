/*
 * Runs the three HTTP layers against a loopback server: HttpClient with its single silent retry,
 * WWWRequest, and HttpRequestManager, which repeats until a reply decodes. Replies are set up
 * first, then a request is started and frames are run until its callback has delivered. The
 * server's record of requests shows what was really sent and how often.
 */
#include "core/crypto/encoding.h"
#include "core/http/http_client.h"
#include "core/http/http_request_manager.h"
#include "core/http/www_request.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace lantern {
namespace {

using namespace Kestrin::Core;

class HttpTest : public AppTest {
protected:
    // The callback holds a pointer to the fixture, so a request has to end before its test does.
    HttpClient::Callback Keep() {
        return [this](const HttpRet& ret) { m_Results.push_back(ret); };
    }

    // The one result of the request that was just started.
    HttpRet Result() {
        // The client's node leaves the scene when the request is over, which serves as the signal
        // to stop waiting.
        EXPECT_TRUE(RunUntil([] { return !Scene::Instance().Find("HttpClient"); }));
        EXPECT_EQ(m_Results.size(), 1u);
        // Empties the list, so that a test can start another request and again expect exactly one
        // result.
        return std::exchange(m_Results, {}).at(0);
    }

    LoopbackServer m_Server;
    // Built from m_Server, which therefore has to be declared before it.
    const std::string m_Url = m_Server.Url("/");
    std::vector<HttpRet> m_Results;
};

TEST_F(HttpTest, EachKindSendsItsMethodBodyHeadersAndTimeOut) {
    const std::string json = "application/json";
    const std::string jsonUtf8 = json + ";charset=utf-8";
    WebForm form;
    form.AddField("a b", "1&2");
    form.AddField("c", "");
    // Headers given by the caller replace the defaults entirely: with just Accept, or with an
    // empty set, no Content-Type is sent. The form's space becomes %20 and its & becomes %26, so
    // neither can be taken for a separator.
    const struct {
        Action start;
        std::string method, body, contentType, accept;
        float timeout;
    } cases[] = {
        {[&] { HttpClient::Get(m_Url, Keep()); }, "GET", "", jsonUtf8, json, 15},
        {[&] {
             HttpClient::Get(m_Url, 4, Keep(), HttpHeaders{{"Accept", "x"}});
         },
         "GET", "", "", "x", 4},
        {[&] { HttpClient::Post(m_Url, "{}", Keep()); }, "POST", "{}", json, "", 30},
        {[&] { HttpClient::Post(m_Url, "{}", Keep(), HttpHeaders{}); }, "POST", "{}", "", "", 30},
        {[&] { HttpClient::Post(m_Url, form, Keep()); }, "POST", "a%20b=1%262&c=", "application/x-www-form-urlencoded",
         "", 30},
        {[&] { HttpClient::Put(m_Url, "new", Keep()); }, "PUT", "new", jsonUtf8, json, 15},
        {[&] { HttpClient::Head(m_Url, Keep()); }, "HEAD", "", jsonUtf8, json, 15},
    };
    // A reply without a body must count as success too.
    m_Server.Answer("/", {.status = 204});
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        expected.start();
        // The time limit has to be read now, because the component is gone once Result returns.
        EXPECT_EQ(Scene::Instance().FindComponent<HttpClient>()->Query().timeoutSeconds, expected.timeout);
        EXPECT_TRUE(Result().isOk());
        const auto seen = m_Server.Requests().back();
        EXPECT_EQ(seen.method, expected.method);
        EXPECT_EQ(seen.body, expected.body);
        EXPECT_EQ(seen.Header("Content-Type"), expected.contentType);
        EXPECT_EQ(seen.Header("Accept"), expected.accept);
    }
}

TEST_F(HttpTest, AFirstFailureIsRetriedUnseen) {
    m_Server.AnswerInTurn("/", {{.status = 500}, {.body = "second"}});
    HttpClient::Post(m_Url, "again", Keep());
    const HttpRet ret = Result();
    EXPECT_EQ(ret.text(), "second");
    EXPECT_EQ(ret.msg, "");
    // The retry must send the body again, not an empty request.
    EXPECT_EQ(m_Server.Requests().at(1).body, "again");
    EXPECT_FALSE(Logged("EngineWebRequest"));
}

TEST_F(HttpTest, ASecondFailureIsReportedWithoutItsBody) {
    m_Server.Answer("/", {.status = 404, .body = "nothing here"});
    HttpClient::Get(m_Url, Keep());
    const HttpRet missing = Result();
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.text(), "");
    EXPECT_EQ(m_Server.Requests().size(), 2u);
    EXPECT_TRUE(Logged("==[EngineWebRequest IGet]==[" + m_Url + "] errorCode:404 error:" + missing.msg));

    // Nothing listens there, so no status ever arrives and the code stays 0, as it does for the
    // time-out below.
    HttpClient::Head(LoopbackServer::DeadUrl(), Keep());
    const HttpRet refused = Result();
    EXPECT_FALSE(refused.isOk() || refused.msg.empty());
    EXPECT_TRUE(Logged("IHead]==[" + refused.url + "] errorCode:0  msg:" + refused.msg));

    m_Server.Answer("/", {.hang = true});
    HttpClient::Get(m_Url, 1, Keep());
    EXPECT_EQ(Result().code, 0);
    // Two tries for the 404 and two for the hanging reply; the refused ones never reached this
    // server.
    EXPECT_EQ(m_Server.Requests().size(), 4u);
}

TEST_F(HttpTest, WWWRequestHandsOverEvenAFailuresTextButNothingWithoutAnAddress) {
    m_Server.Answer("/", {.status = 503, .body = "busy"});
    auto& www = Node::Create("Calendar").AddComponent<WWWRequest>();
    std::vector<std::string> texts;
    // The empty address neither sends a request nor calls back, so just one text arrives.
    for (const std::string& url : {std::string(), m_Url}) {
        www.StartRoutine(www.IRequest(url, [&](const std::string& text) { texts.push_back(text); }));
    }
    ASSERT_TRUE(RunUntil([&] { return Logged("Version update request warning : www "); }));
    EXPECT_EQ(texts, std::vector<std::string>{"busy"});
    EXPECT_EQ(m_Server.Requests().size(), 1u);
}

struct Version {
    static void JsonFields(auto& self, auto field) { field("number", self.number); }
    // Stays -1 unless a reply is decoded, which makes failed tries visible in the test below.
    int number = -1;
};

TEST_F(HttpTest, TheManagerRepeatsAfterAPauseUntilAReplyDecodes) {
    // Fails in three ways before it succeeds: an error status, text that is no Base64, and Base64
    // around broken JSON.
    m_Server.AnswerInTurn(
        "/", {{.status = 500}, {.body = "<html>"}, {.body = ToBase64("[1")}, {.body = ToBase64(R"({"number":7})")}});
    std::vector<int> numbers;
    HttpRequestManager::Instance().Request<Version>(m_Url, [&](const Version& got) { numbers.push_back(got.number); });
    ASSERT_TRUE(RunUntil([&] { return !numbers.empty(); }));
    RunSeconds(2);
    // Two seconds after the first failure there is still a single request, so the repeat does
    // wait.
    EXPECT_EQ(m_Server.Requests().size(), 1u);

    RunSeconds(30);
    // Each failed try also calls back, with a default Version, hence three times -1 before the 7.
    EXPECT_EQ(numbers, (std::vector{-1, -1, -1, 7}));
    EXPECT_TRUE(TakeError("Request Server Failled : "));
}

TEST_F(HttpTest, TheManagerGivesUpAfterTenSecondsOfGameTime) {
    m_Server.Answer("/", {.hang = true});
    // Sixtyfold time makes a frame of 1/60 second count as a full one: nine frames stay under the
    // limit of ten seconds and eleven pass it.
    Time::SetScale(60);
    HttpRequestManager::Instance().Request<Version>(
        m_Url, [](const Version&) { ADD_FAILURE(); }, false, false);
    RunFrames(9);
    EXPECT_FALSE(Logged("OverTime!"));
    RunFrames(2);
    EXPECT_TRUE(TakeError("Request Server Failled : OverTime!"));
    // Leaves time for a late callback, which would fail the test.
    RunSeconds(20);
}

}  // namespace
}  // namespace lantern
