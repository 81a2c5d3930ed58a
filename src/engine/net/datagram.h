#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace lantern {

// One question over UDP and IPv4.
struct DatagramQuery {
    std::string address;  // a host, or "host:port"
    int defaultPort = 0;
    std::string payload;
    std::chrono::milliseconds timeout{0};  // for the answer; looking up the host has the resolver's own
    bool loopbackOnly = true;
};

// Sends the payload and blocks for the first answer that comes from that very address and port. Throws
// std::runtime_error for every failure, and at once when a stop is requested. It touches nothing of the application.
std::string ExchangeDatagram(const DatagramQuery& query, const std::stop_token& stop);

}  // namespace lantern
