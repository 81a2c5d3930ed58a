/*
 * Asks NTP servers for the time in batches, one thread for each host. The threads only exchange a
 * datagram, parse it and post; the batch count and the clock are updated by the posted functions.
 * The last query to finish has its batch destroyed and GetTimeAsync scheduled again, which returns
 * without a new batch once the clock is trusted.
 */
#include "sdk/clock/ntp_time_client.h"

#include <list>
#include <thread>

#include <fmt/core.h>

#include "core/log.h"
#include "core/timers/delay_call_action.h"
#include "engine/base/dispatcher.h"
#include "engine/net/datagram.h"
#include "engine/net/network.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/clock/time_sources.h"

namespace lantern::K_SDK::NTPTimeClient {
namespace {

using namespace std::chrono_literals;

constexpr int kPort = 123;
constexpr auto kTimeout = 4000ms;
constexpr float kSecondsBetweenBatches = 1;

constexpr std::size_t kPacketSize = 48;
constexpr char kClientHeader = 0x1B;  // no leap second, version 3, mode 3
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr std::size_t kTransmitTimeOffset = 40;
// These are 25,567 days of 86,400 seconds: 70 years with 17 leap days.
constexpr auto kFrom1900To1970 = 2'208'988'800s;

// The threads of one batch. Destroying it stops them all, and then waits for them.
struct Batch {
    // Signals all queries before the jthread members are joined, so they wind down together. The
    // queries watch this source, not the jthreads' own.
    ~Batch() { stop.request_stop(); }

    std::stop_source stop;
    std::vector<std::jthread> queries;
    std::size_t cbCount = 0;  // how many are over
};

struct State {
    std::list<Batch> batches;
};

using BatchHandle = std::list<Batch>::iterator;

std::uint32_t BigEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    // The unsigned type keeps a byte such as 0xF0 from being sign-extended over the whole word.
    for (const unsigned char byte : bytes.substr(0, sizeof word)) word = word << 8 | byte;
    return word;
}

void OnQueryOver(BatchHandle batch) {
    if (++batch->cbCount < batch->queries.size()) return;
    // The handle is invalid from here on. Those of other batches survive, which a vector would not
    // ensure.
    App().Slot<State>().batches.erase(batch);
    DelayCallAction::Instance()->DelayStart(kSecondsBetweenBatches, GetTimeAsync);
}

// On the query's own thread, which only ever posts.
void RequestTime(const DatagramQuery& query, const std::stop_token& stop, BatchHandle batch) {
    // An exception that left the thread's function would end the process.
    try {
        const std::int64_t seconds = ParseReply(ExchangeDatagram(query, stop));
        Dispatcher::Post([host = query.address, seconds] {
            Log::i(fmt::format("===NTPServer:[{0}], NTPTime:[{1}]", host, seconds));
            ServerTimeUtil::AddTime(host, seconds);
        });
    } catch (const std::exception& failure) {
        Dispatcher::Post([line = "====NTPServer:[" + query.address + "], " + failure.what()] { Log::i(line); });
    }
    // Posted after success and failure alike; without it the count would fall short and no further
    // batch would start.
    Dispatcher::Post([batch] { OnQueryOver(batch); });
}

}  // namespace

void GetTimeAsync() {
    const std::vector<std::string>& hosts = TimeSources::Setting().NtpHosts();
    if (GetServerTime::IsGetServerTime() || hosts.empty()) return;

    DatagramQuery query{.address = {},
                        .defaultPort = kPort,
                        .payload = std::string(kPacketSize, '\0'),
                        .timeout = kTimeout,
                        .loopbackOnly = Network::Instance().IsLoopbackOnly()};
    query.payload[0] = kClientHeader;

    std::list<Batch>& batches = App().Slot<State>().batches;
    const BatchHandle batch = batches.emplace(batches.end());
    for (const std::string& host : hosts) {
        query.address = host;
        // The thread gets its own copy of the query, so the next round may change the address.
        batch->queries.emplace_back(RequestTime, query, batch->stop.get_token(), batch);
    }
}

std::int64_t ParseReply(std::string_view reply) {
    if (reply.size() < kPacketSize) throw std::runtime_error("The reply is too short");
    if ((reply[0] & kModeMask) != kServerMode) throw std::runtime_error("The reply is not a server's");
    const std::chrono::seconds whole(BigEndianWord(reply.substr(kTransmitTimeOffset)));
    if (whole == 0s) throw std::runtime_error("The reply has no time");
    // The fraction counts units of 1/2^32 second: 0x80000000 gives 500 ms. The product needs 64
    // bits.
    const std::chrono::milliseconds fraction(
        std::int64_t{BigEndianWord(reply.substr(kTransmitTimeOffset + 4))} * 1000 >> 32);
    // For example, 3,908,988,800 seconds and 700 ms become 1,700,000,001.
    return std::chrono::round<std::chrono::seconds>(whole + fraction - kFrom1900To1970).count();
}

}  // namespace lantern::K_SDK::NTPTimeClient
