/*
 * Tests how the game replaces the device's clock with server time. Small NTP and HTTP servers on
 * the local machine give known answers, and a time is accepted only when two different sources
 * nearly agree. ClockTest::Start launches the app, puts the list of sources in place and then
 * begins the queries, so servers must exist before it is called. The tests at the end feed times
 * and replies in directly, without a network.
 */
#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/clock/http_time_client.h"
#include "sdk/clock/ntp_time_client.h"
#include "sdk/tools.h"
#include "sdk_layer_test.h"
#include "support/loopback_server.h"

namespace lantern::K_SDK {
namespace {

using namespace std::chrono_literals;

// The same moment as the literals in the replies below, where the thirteen-digit ones are in
// milliseconds.
constexpr std::int64_t kTrueTime = 1'800'000'000;

// Builds a 48-byte NTP packet: one header byte, 39 zeros, then the transmit time as seconds and
// fraction in network byte order. NTP counts from 1900, hence the added 2'208'988'800, so passing
// its negative gives a time field of zero. The default header 0x1C marks a version 3 server reply.
std::string NtpReply(std::int64_t unixSeconds, char header = 0x1C, std::uint32_t fraction = 0) {
    const std::uint32_t words[] = {htonl(static_cast<std::uint32_t>(unixSeconds + 2'208'988'800)), htonl(fraction)};
    return header + std::string(39, '\0') + std::string(reinterpret_cast<const char*>(words), sizeof words);
}

// Answers every client's request on a free port of 127.0.0.1 with the same bytes.
class NtpServer {
public:
    enum class From { ItsPort, AnotherPort };

    // The port is left at zero, so bind picks a free one and getsockname reads it back. This is
    // finished before the thread starts, and Host can be called as soon as the constructor
    // returns.
    explicit NtpServer(std::string reply, From from = From::ItsPort) : m_Reply(std::move(reply)), m_From(from) {
        socklen_t size = sizeof m_Address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&m_Address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&m_Address), &size);
        m_Thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) Serve();
            // The thread that uses the sockets also closes them, after its last round.
            close(m_Socket);
            close(m_OtherSocket);
        });
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(ntohs(m_Address.sin_port)); }
    int Requests() const { return m_Requests; }

private:
    void Serve() {
        pollfd waiting{.fd = m_Socket, .events = POLLIN};
        // Waits at most 10 milliseconds at a time, so that a request to stop is soon noticed.
        if (poll(&waiting, 1, 10) <= 0) return;
        char request[64];
        sockaddr peer{};
        socklen_t size = sizeof peer;
        // Only a 48-byte packet with the header of a version 3 client is answered and counted. The
        // buffer is larger than that, so a packet that is too long does not pass as 48 bytes.
        if (recvfrom(m_Socket, request, sizeof request, 0, &peer, &size) != 48 || request[0] != 0x1B) return;
        // The other socket was never bound, so it sends from a port of its own, which the client
        // did not ask.
        sendto(m_From == From::ItsPort ? m_Socket : m_OtherSocket, m_Reply.data(), m_Reply.size(), 0, &peer, size);
        ++m_Requests;
    }

    const std::string m_Reply;
    const From m_From;
    const int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    const int m_OtherSocket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Written by the server's thread and read by the test's.
    std::atomic<int> m_Requests = 0;
    // Declared last, so it is destroyed first: its destructor asks the thread to stop and joins it
    // while the other members still exist.
    std::jthread m_Thread;
};

class ClockTest : public SdkLayerTest {
protected:
    void Start(const nlohmann::json& sources) {
        // Has to be set before Restart, which launches the app with this setup. The lambda reads
        // the member at each call, so a test can go offline and back while the app runs.
        m_Setup.network.reachable = [this] { return m_Reachable; };
        Restart();
        Log::Init();
        Resources::OverrideText("KSDK/TimeSources", sources.dump());
        GetServerTime::DataStandardTime();
    }

    bool m_Reachable = true;
};

TEST_F(ClockTest, IsTrustedOnceAnNtpAndAnHttpServerAgree) {
    const NtpServer ntp(NtpReply(kTrueTime));
    LoopbackServer http;
    http.Answer("/time_json.php", {.body = R"({"time": 1800000000123})"});
    m_Reachable = false;
    Start({{"ntpUrl_en", {ntp.Host()}}, {"kestrinDomestic", http.Url()}});
    RunSeconds(2.5f);
    // Offline, the clock runs on from the device's time in whole seconds, and no server is asked.
    EXPECT_EQ(Tools::GetNowTimeStamp(), kDeviceTime + 2);
    EXPECT_EQ(ntp.Requests() + http.Requests().size(), 0u);

    m_Reachable = true;
    ASSERT_TRUE(RunUntil(Tools::IsGetServerTime));
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);
    // Stored as whole days: 1800000000 / 86400 gives 20833.
    EXPECT_EQ(Preferences::Instance().GetInt("kestInstallDay"), kTrueTime / 86400);

    RunSeconds(3);
    // Noted after a pause, so that queries already under way can finish; from then on no more may
    // be sent.
    const std::pair asked(ntp.Requests(), http.Requests().size());
    RunSeconds(3);
    EXPECT_EQ(std::pair(ntp.Requests(), http.Requests().size()), asked);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime + 6);
}

TEST_F(ClockTest, GarbageDoesNotMoveIt) {
    // Believed, each would agree with the one good server or with its neighbour.
    const NtpServer good(NtpReply(kTrueTime)), client(NtpReply(kTrueTime, 0x1B));
    // One byte short of a full packet, and no bytes at all.
    const NtpServer cut(NtpReply(kTrueTime).substr(0, 47)), empty("");
    // Two of them, because two zero times would otherwise confirm each other.
    const NtpServer timeless(NtpReply(-2'208'988'800)), timelessToo(NtpReply(-2'208'988'800));
    LoopbackServer http;
    http.Answer("/failed", {.status = 500, .body = "1800000000"});
    http.Answer("/page", {.body = "<html>1800000000</html>"});
    Start({{"ntpUrl_en", {good.Host(), client.Host(), cut.Host(), empty.Host(), timeless.Host(), timelessToo.Host()}},
           {"google", http.Url("/failed")},
           {"akamai", http.Url("/page")}});

    // Several rounds must have passed. The good server then has answered at least three times, and
    // agreeing with itself must not count.
    ASSERT_TRUE(RunUntil([&] { return good.Requests() >= 3 && http.Requests().size() >= 5; }));
    EXPECT_FALSE(Tools::IsGetServerTime());
    EXPECT_EQ(GetServerTime::NTPServerTime(), kDeviceTime);
}

TEST_F(ClockTest, AStrangersReplyIsNotHeardAndTheWaitDoesNotDelayQuitting) {
    const NtpServer good(NtpReply(kTrueTime)), stranger(NtpReply(kTrueTime), NtpServer::From::AnotherPort);
    Start({{"ntpUrl_en", {good.Host(), stranger.Host()}}});
    ASSERT_TRUE(RunUntil([&] { return stranger.Requests() == 1 && Logged("NTPTime:[1800000000]"); }));
    // Real time for the stray reply to arrive, after which a frame runs to take in whatever was
    // heard.
    std::this_thread::sleep_for(100ms);
    RunFrames();
    EXPECT_FALSE(Tools::IsGetServerTime());

    const auto began = std::chrono::steady_clock::now();
    m_App.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1500ms);  // the query would wait four seconds
}

TEST_F(ClockTest, TheEarliestSourceWithinAHundredSecondsOfAnotherWins) {
    // No sources are listed, so the only times are those added by hand.
    Start(nlohmann::json::object());
    // None of these agree: 990 and 1000 come from the same source, 1500 is too far from both, and
    // 1100 is exactly 100 from 1000, which is not within the limit.
    for (const auto& [source, seconds] : {std::pair("a", 990), {"a", 1000}, {"b", 1500}, {"c", 1100}}) {
        ServerTimeUtil::AddTime(source, seconds);
        EXPECT_FALSE(Tools::IsGetServerTime()) << seconds;
    }
    // Now 99 from a's 1000, so both are believed and the earlier one is taken. The 990 is still
    // 109 away.
    ServerTimeUtil::AddTime("c", 1099);
    EXPECT_EQ(Tools::GetNowTimeStamp(), 1000);
    // Would agree with b's 1500, but a clock that is already set does not move.
    ServerTimeUtil::AddTime("a", 1500);
    EXPECT_EQ(Tools::GetNowTimeStamp(), 1000);
}

TEST_F(ClockTest, OnlyAnOffsetEastOfGreenwichIsKept) {
    // The order of the rows matters. Minutes are cut to whole hours towards zero, so -210 gives -3
    // and 330 gives 5. The -3 is not kept and gives way to -5, but the 5 is kept and still holds
    // when the zone changes to 60 minutes.
    for (const auto& [zone, hours] : {std::pair(-210min, -3), {-300min, -5}, {330min, 5}, {60min, 5}}) {
        m_Setup.utcOffset = zone;
        Start(nlohmann::json::object());
        EXPECT_EQ(GetServerTime::UTC_Offset(), hours * 3600);
    }
}

TEST(TimeReplyTest, EachShapeIsReadAndNoOther) {
    using namespace HttpTimeClient;
    const std::pair<int (*)(std::string_view), const char*> shapes[] = {
        {Taobao_Parse, R"({"data": {"t": "1800000000123"}})"},
        {QQVideo_Parse, R"(<?xml version="1.0"?><root><s>o</s><t>1800000000</t></root>)"},
        {Suning_Parse, R"({"currentTime": 1800000000123})"},
        {Kestrin_Parse, R"({"time": "1800000000"})"},
        {Google_Parse, "1800000000.25\n"},
    };
    for (const auto& [parse, own] : shapes) {
        // Every parser reads every reply: its own must give the true time, and the others zero.
        for (const auto& [other, reply] : shapes) EXPECT_EQ(parse(reply), parse == other ? kTrueTime : 0) << reply;
        // Among these are a number with one digit too few, a ten-digit number that is too large,
        // and JSON with known names but values of the wrong type.
        for (const char* junk : {"", "180000000", "9999999999", "[1]", R"({"data": 1, "time": {}})"}) {
            EXPECT_EQ(parse(junk), 0) << own << junk;
        }
    }
    // The fraction 0xC0000000 is three quarters of a second and rounds up to the next one. A
    // version 4 header and bytes after the 48th are accepted.
    EXPECT_EQ(NTPTimeClient::ParseReply(NtpReply(kTrueTime, 0x24, 0xC0000000) + "extension"), kTrueTime + 1);
}

}  // namespace
}  // namespace lantern::K_SDK
