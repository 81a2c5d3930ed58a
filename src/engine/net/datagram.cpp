/*
 * Asks one question over UDP in a blocking call that can still be stopped. The address is split
 * and resolved first, then a connected socket sends the payload and waits for one datagram. Both
 * waits, for the resolver and for the answer, are cut into short slices so that the stop token is
 * looked at between them. Failures travel as exceptions.
 */
#include "engine/net/datagram.h"

#include <charconv>
#include <future>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

namespace lantern {
namespace {

// How long a stop may go unnoticed.
constexpr std::chrono::milliseconds kSlice{20};
// The receive buffer's size; recv cuts off whatever a longer datagram holds beyond it.
constexpr std::size_t kLongestAnswer = 1500;

// For system calls that report failure as a negative number. std::system_error derives from
// std::runtime_error, so callers can catch both alike.
template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct Socket {
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    // If this throws, the destructor does not run, so no invalid descriptor is closed.
    const int descriptor = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
};

void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw std::runtime_error("The query was dropped");
}

in_addr LookUp(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &first))
        throw std::runtime_error(gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);
    return reinterpret_cast<const sockaddr_in*>(first->ai_addr)->sin_addr;
}

in_addr Resolve(const std::string& host, bool loopbackOnly, const std::stop_token& stop) {
    in_addr address{};
    const bool known = inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address) == 1;
    if (loopbackOnly && (!known || ntohl(address.s_addr) >> 24 != IN_LOOPBACKNET)) {
        throw std::runtime_error("Only this machine may be asked");
    }
    if (known) return address;

    // A look-up cannot be interrupted, so it gets a thread that owns all it uses and that nobody waits for.
    std::packaged_task<in_addr(const std::string&)> task(LookUp);
    // The future must be taken before the task moves into the thread. Unlike one from std::async,
    // it does not wait when destroyed, so a stop can leave at once.
    std::future<in_addr> result = task.get_future();
    std::thread(std::move(task), host).detach();
    while (result.wait_for(kSlice) != std::future_status::ready) ThrowIfStopped(stop);
    // This rethrows what LookUp threw in its thread.
    return result.get();
}

sockaddr_in PeerOf(const DatagramQuery& query, const std::stop_token& stop) {
    const std::size_t colon = query.address.find(':');
    auto port = static_cast<std::uint16_t>(query.defaultPort);
    if (colon != std::string::npos) {
        const char* end = query.address.data() + query.address.size();
        // The whole rest must be a number: "70000" is out of range, "53x" stops before the end,
        // and an empty port has no digits.
        const auto read = std::from_chars(query.address.data() + colon + 1, end, port);
        if (read.ec != std::errc() || read.ptr != end) throw std::runtime_error("The port is not a number up to 65535");
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr = Resolve(query.address.substr(0, colon), query.loopbackOnly, stop);
    return peer;
}

}  // namespace

std::string ExchangeDatagram(const DatagramQuery& query, const std::stop_token& stop) {
    const sockaddr_in peer = PeerOf(query, stop);
    const Socket socket;
    // A connected socket hears from its peer alone.
    Checked(connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer));
    Checked(send(socket.descriptor, query.payload.data(), query.payload.size(), 0));

    const auto deadline = std::chrono::steady_clock::now() + query.timeout;
    pollfd waiting{.fd = socket.descriptor, .events = POLLIN, .revents = 0};
    // An interrupted poll counts as an empty slice. With a timeout of 50 ms the deadline is
    // checked after about 20, 40 and 60 ms, so the wait ends at about 60. An error on the socket
    // also ends the loop, and recv then reports it.
    while (poll(&waiting, 1, kSlice.count()) <= 0) {
        ThrowIfStopped(stop);
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("No answer came in time");
    }
    std::string answer(kLongestAnswer, '\0');
    answer.resize(Checked(recv(socket.descriptor, answer.data(), answer.size(), 0)));
    return answer;
}

}  // namespace lantern
