#pragma once

#include <functional>

namespace lantern {

// How much of the network an application may see. The default suits tests and tools.
struct NetworkSetup {
    // Requests to any host but this machine fail on the next frame, with no traffic. While one to this machine is
    // under way frames slow to real time, so that a fixed-step run cannot outrun the server.
    bool loopbackOnly = true;
    // Whether the internet counts as reachable; never, when empty.
    std::function<bool()> reachable;

    // The machine's own network, reachable while an interface other than loopback is up and has an address.
    static NetworkSetup System();
};

}  // namespace lantern
