/*
 * Runs an httplib server, plain or with a throwaway certificate, on its own thread. The
 * constructor binds a free port and returns once the server is running, so Url() can be used
 * straight away. Each request is turned into a Request and goes through Serve, which records it
 * and picks the handler under m_Mutex. Tests change handlers and read the record under that same
 * mutex. The destructor wakes replies that hang before it stops the server.
 */
#include "support/loopback_server.h"

#include <stdexcept>

#include <httplib.h>
#include <openssl/x509.h>

namespace lantern {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Its certificate is in date and for the right host; only nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// Takes the first match in the map's order, so "content-type" finds "Content-Type".
std::string LoopbackServer::Request::Header(const std::string& name) const {
    for (const auto& [given, value] : headers) {
        if (strcasecmp(given.c_str(), name.c_str()) == 0) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer(Security security)
    : m_Server(security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer()) {
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Serve({request.method,
                                   request.path,
                                   request.target,
                                   {request.headers.begin(), request.headers.end()},
                                   request.body});
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    };
    m_Server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    m_Server->set_keep_alive_max_count(1);  // an idle connection would hold up the end of the test

    const int port = m_Server->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("Cannot listen on loopback");
    m_Origin = std::string(security == Security::None ? "http://" : "https://") + kHost + ":" + std::to_string(port);
    // The port is already bound, so m_Origin is complete before any request can arrive.
    m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    const std::scoped_lock lock(m_Mutex);
    m_IsClosing = true;
    m_Closing.notify_all();
    m_Server->stop();
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_Mutex);
    m_Handlers[path] = std::move(handler);
}

void LoopbackServer::AnswerInTurn(const std::string& path, std::vector<Reply> replies) {
    // With replies 500 and 200, the calls give 500, 200, 200 and so on. The counter lives in the
    // stored handler and needs no lock of its own, because Serve calls it under m_Mutex. An empty
    // list makes at() throw.
    Handle(path, [replies = std::move(replies), next = std::size_t{0}](const Request&) mutable {
        return replies.at(std::min(next++, replies.size() - 1));
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

LoopbackServer::Reply LoopbackServer::Serve(const Request& request) {
    std::unique_lock lock(m_Mutex);
    // Recorded before the reply is chosen, so requests that end in 404 or hang are kept too.
    m_Requests.push_back(request);
    const auto handler = m_Handlers.find(m_Handlers.contains(request.path) ? request.path : "*");
    Reply reply = handler == m_Handlers.end() ? Reply{.status = 404} : handler->second(request);
    // Waiting gives up the mutex, so other requests are still served while this one hangs.
    if (reply.hang) m_Closing.wait(lock, [this] { return m_IsClosing; });
    return reply;
}

}  // namespace lantern
