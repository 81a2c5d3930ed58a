/*
 * Runs HTTP transfers side by side on a worker thread and gives the results back in batches. A
 * transfer passes through m_Waiting to the worker, lives there as an Exchange attached to the
 * multi handle, and returns through m_Finished with its reply. The mutex guards these two lists.
 * While the worker runs, it alone drives the multi handle; other threads only wake it, which
 * libcurl allows.
 */
#include "engine/net/transfer_thread.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/core.h>

namespace lantern {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kMaxConnectionsPerHost = 200;
constexpr int kIdleMilliseconds = 60'000;  // libcurl shortens the wait by itself while a time-out is pending
constexpr int kFirstErrorStatus = 400;

// The global set-up has to come before other libcurl calls. The destructor of TransferThread
// undoes it.
CURLM* NewMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    return multi;
}

}  // namespace

HttpReply FailedReply(CURLcode code) {
    HttpReply reply;
    reply.networkError = code;
    reply.error = curl_easy_strerror(code);
    return reply;
}

// One transfer as libcurl sees it, in the multi handle for as long as it lives.
class TransferThread::Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer) : m_Multi(multi), m_Transfer(std::move(transfer)) {
        const HttpQuery& query = m_Transfer->query;
        Set(CURLOPT_URL, query.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, curl_strnequal(query.url.c_str(), "https:", 6) ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, query.signing ? 0L : 1L);  // a session token is for the host it was meant for
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or dropping the transfer would wait for a name look-up to end
        // 15 seconds become 15000. What rounds to 0 sets no limit at all.
        Set(CURLOPT_TIMEOUT_MS, std::lround(query.timeoutSeconds * 1000));
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        // libcurl keeps this address, and that of the transfer below, so an Exchange must stay
        // where it was built.
        Set(CURLOPT_WRITEDATA, &m_Body);
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_XFERINFODATA, m_Transfer.get());
        if (m_Transfer->direct) Set(CURLOPT_PROXY, "");
        if (query.signing) {
            Set(CURLOPT_AWS_SIGV4, query.signing->provider.c_str());
            Set(CURLOPT_USERNAME, query.signing->keyId.c_str());
            Set(CURLOPT_PASSWORD, query.signing->secret.c_str());
        }
        SetMethod(query);
        SetHeaders(query.headers);
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // The easy handle must leave the multi handle before it is cleaned up, and it uses the header
    // list until then, so the list goes last.
    ~Exchange() {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    CURL* Handle() const { return m_Easy; }
    bool IsAborted() const { return m_Transfer->aborted; }

    // Moves the body out, so it can be called only once. A transfer that broke off keeps the part
    // that had arrived.
    FinishedTransfer Conclude(CURLcode result) {
        HttpReply reply = result == CURLE_OK ? Answer() : FailedReply(result);
        reply.body = std::move(m_Body);
        return {m_Transfer, std::move(reply)};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_Easy, option, value);
    }

    void SetMethod(const HttpQuery& query) {
        if (query.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (query.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (query.method == HttpMethod::Put || query.method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
            // libcurl does not copy the body but reads it from here while sending, so the query
            // must not change meanwhile. This option also makes the request a POST; for Put, the
            // custom word above replaces only the name.
            Set(CURLOPT_POSTFIELDS, query.body.data());
        }
    }

    void SetHeaders(const HttpHeaders& headers) {
        const auto add = [this](const std::string& line) { m_Headers = curl_slist_append(m_Headers, line.c_str()); };
        // To libcurl "Name;" is an empty value, and "Name:" withholds a header it would add by itself.
        for (const auto& [name, value] : headers) add(value.empty() ? name + ";" : (name + ": ").append(value));
        const auto addUnlessGiven = [&](const char* name, const char* value) {
            // Names are compared without regard to case, so a caller's "content-type" also keeps
            // the implied one out.
            const auto isGiven = [&](const auto& header) { return curl_strequal(header.first.c_str(), name); };
            if (std::ranges::none_of(headers, isGiven)) add(fmt::format("{}:{}", name, value));
        };
        if (!m_Transfer->query.signing) {
            for (const char* implied : {"Accept", "Content-Type", "Expect"}) addUnlessGiven(implied, "");
        } else if (!m_Transfer->query.body.empty()) {
            // A withheld header would still be signed, and libcurl's own choice would make the body a form.
            addUnlessGiven("Content-Type", " application/octet-stream");
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    // To libcurl a 404 is a success, so the error text is set here, as "HTTP error 404", and the
    // body is kept. The -1 picks the headers of the last response when there were redirects.
    HttpReply Answer() const {
        HttpReply reply;
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (status >= kFirstErrorStatus) reply.error = fmt::format("HTTP error {}", status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Easy, CURLH_HEADER, -1, header));) {
            reply.headers.emplace_back(header->name, header->value);
        }
        return reply;
    }

    static std::size_t OnData(char* data, std::size_t, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, count);
        // Any other number would make libcurl end the transfer with a write error.
        return count;
    }

    static int OnProgress(void* user, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        transfer.download.total = toReceive;
        transfer.download.completed = received;
        transfer.upload.total = toSend;
        transfer.upload.completed = sent;
        // Zero lets the transfer go on. An abort is dealt with in Run instead.
        return 0;
    }

    CURLM* m_Multi;
    std::shared_ptr<Transfer> m_Transfer;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::string m_Body;
};

// The worker is the last member, so the lists, the mutex and the multi handle exist before Run
// starts.
TransferThread::TransferThread() : m_Multi(NewMulti()), m_Worker([this](const std::stop_token& stop) { Run(stop); }) {}

// Without the wake-up the worker could sleep on for up to a minute. It must be joined before the
// clean-up, because the exchanges still in Run detach themselves from the multi handle as it
// returns. Their transfers get no reply.
TransferThread::~TransferThread() {
    m_Worker.request_stop();
    Wake();
    m_Worker.join();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
    // Needs no lock, since the worker never touches this count.
    ++m_Untaken;
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.push_back(std::move(transfer));
    Wake();
}

void TransferThread::Wake() {
    curl_multi_wakeup(m_Multi);
}

// Gives an empty list when the time runs out. With three transfers added and two finished, it
// returns two and leaves m_Untaken at 1.
std::vector<FinishedTransfer> TransferThread::TakeFinished(float patienceSeconds) {
    if (m_Untaken == 0) return {};
    std::unique_lock lock(m_Mutex);
    m_HasFinished.wait_for(lock, std::chrono::duration<float>(patienceSeconds), [this] { return !m_Finished.empty(); });
    m_Untaken -= m_Finished.size();
    return std::exchange(m_Finished, {});
}

void TransferThread::Run(const std::stop_token& stop) {
    std::map<CURL*, std::unique_ptr<Exchange>> running;
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_Mutex);
        // Taking the whole list at once keeps the lock short: the exchanges are set up without it.
        auto waiting = std::exchange(m_Waiting, {});
        lock.unlock();
        for (auto& transfer : waiting) {
            auto exchange = std::make_unique<Exchange>(m_Multi, std::move(transfer));
            // std::move is only a cast here, so the handle is read before the map takes over the
            // pointer.
            running.emplace(exchange->Handle(), std::move(exchange));
        }
        // An aborted transfer also gets a reply, or m_Untaken would never return to zero. Erasing
        // the entry detaches it from the multi handle.
        std::erase_if(running, [this](const auto& entry) {
            if (!entry.second->IsAborted()) return false;
            Finish(*entry.second, CURLE_ABORTED_BY_CALLBACK);
            return true;
        });

        int count = 0;
        curl_multi_perform(m_Multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) {
            // The message is valid only until its handle is removed, which happens when `done`
            // goes out of scope, after the result has been read.
            const auto done = running.extract(message->easy_handle);
            Finish(*done.mapped(), message->data.result);
        }
        // A wake-up sent before this call is not lost: it makes the poll return at once.
        curl_multi_poll(m_Multi, nullptr, 0, kIdleMilliseconds, nullptr);
    }
}

void TransferThread::Finish(Exchange& exchange, CURLcode result) {
    // The reply is put together before locking, so a main thread that is taking results does not
    // wait for it.
    FinishedTransfer finished = exchange.Conclude(result);
    const std::scoped_lock lock(m_Mutex);
    m_Finished.push_back(std::move(finished));
    m_HasFinished.notify_one();
}

}  // namespace lantern
