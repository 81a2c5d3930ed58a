/*
 * Takes web requests on the main thread, vets them and passes the accepted ones to a transfer
 * thread. Refused requests wait in a list, so their failure arrives through DeliverReplies just
 * like an answer from the thread. The done flag settles which reply counts: the first to set it
 * wins over those delivered later.
 */
#include "engine/net/network.h"

#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/net/transfer_thread.h"

namespace lantern {
namespace {

bool HasOutwardInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool outward = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (outward && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // On failure the text stays null, which becomes an empty string below. Otherwise libcurl
    // allocated it and curl_free must release it.
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // The URL parser keeps the brackets round an IPv6 host, hence this spelling. Other names are
    // not resolved, even if they would lead to this machine.
    return host == "localhost" || host == "[::1]";
}

// Why the query must not be sent, if there is a reason.
CURLcode Vet(const HttpQuery& query, bool loopbackOnly) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, query.url.c_str(), 0) != CURLUE_OK) return CURLE_URL_MALFORMAT;
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return CURLE_UNSUPPORTED_PROTOCOL;
    // The caller sees the code of a failed look-up, though none was made.
    if (loopbackOnly && !IsLoopback(UrlPart(url.get(), CURLUPART_HOST))) return CURLE_COULDNT_RESOLVE_HOST;
    for (const auto& [name, value] : query.headers) {
        // A line break would let a value add headers of its own.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return CURLE_BAD_FUNCTION_ARGUMENT;
    }
    return CURLE_OK;
}

}  // namespace

NetworkSetup NetworkSetup::System() {
    // The function itself is stored, not its result, so each reachability question looks at the
    // interfaces anew.
    return {.loopbackOnly = false, .reachable = HasOutwardInterface};
}

Network& Network::Instance() {
    struct Running {
        Network network{App().Setup().network};
    };
    return App().Slot<Running>().network;
}

Network::Network(NetworkSetup setup) : m_Setup(std::move(setup)) {}

// Defined here because the unique_ptr needs the complete TransferThread to delete it, and the
// header only declares that type.
Network::~Network() = default;

void Network::Start(std::shared_ptr<Transfer> transfer) {
    if (const CURLcode refusal = Vet(transfer->query, m_Setup.loopbackOnly); refusal != CURLE_OK) {
        m_Refused.emplace_back(std::move(transfer), FailedReply(refusal));
        return;
    }
    // Set before the transfer is handed over, while no other thread can be reading it.
    transfer->direct = m_Setup.loopbackOnly;
    if (!m_Thread) m_Thread = std::make_unique<TransferThread>();
    m_Thread->Add(std::move(transfer));
}

// The atomic flag is for the transfer thread, while done and reply belong to the main thread.
// Setting done here makes DeliverReplies drop a reply that still comes in. There may be no thread
// yet if every request so far was refused.
void Network::Abort(Transfer& transfer) {
    transfer.aborted = true;
    transfer.done = true;
    transfer.reply = FailedReply(CURLE_ABORTED_BY_CALLBACK);
    if (m_Thread) m_Thread->Wake();
}

void Network::DeliverReplies(float frameSeconds) {
    const auto deliver = [](std::vector<FinishedTransfer> finished) {
        for (auto& [transfer, reply] : finished) {
            // For an aborted transfer the exchange gives back true, so the abort reply stays.
            if (!std::exchange(transfer->done, true)) transfer->reply = std::move(reply);
        }
    };
    // The list is emptied before its replies are handed out, so each is delivered once.
    deliver(std::exchange(m_Refused, {}));
    // The frame time is passed on only in loopback-only mode; otherwise the thread gets 0.
    if (m_Thread) deliver(m_Thread->TakeFinished(m_Setup.loopbackOnly ? frameSeconds : 0));
}

}  // namespace lantern
