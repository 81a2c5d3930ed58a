#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/net/http_message.h"
#include "engine/net/network_setup.h"

namespace lantern {

// One query on its way: what a `WebRequest` shares with the thread that carries it out.
struct Transfer {
    // A `TransferProgress` that two threads may touch.
    struct Meter {
        std::atomic<std::int64_t> completed = 0;
        std::atomic<std::int64_t> total = 0;
    };

    HttpQuery query;
    bool direct = false;  // past any proxy that the environment names
    Meter download;
    Meter upload;
    std::atomic<bool> aborted = false;

    // The main thread's alone.
    bool done = false;
    HttpReply reply;
};

using FinishedTransfer = std::pair<std::shared_ptr<Transfer>, HttpReply>;

class TransferThread;

// Carries out web requests away from the main thread, and hands over their replies between frames.
// Destroying it drops whatever is under way and waits for no server.
class Network {
public:
    static Network& Instance();

    explicit Network(NetworkSetup setup);
    ~Network();

    bool IsReachable() const { return m_Setup.reachable && m_Setup.reachable(); }
    // For code with sockets of its own, which must keep to the same bounds.
    bool IsLoopbackOnly() const { return m_Setup.loopbackOnly; }

    void Start(std::shared_ptr<Transfer> transfer);
    void Abort(Transfer& transfer);

    // Once a frame, before anything else of it runs.
    void DeliverReplies(float frameSeconds);

private:
    NetworkSetup m_Setup;
    std::vector<FinishedTransfer> m_Refused;
    std::unique_ptr<TransferThread> m_Thread;  // made by the first request that needs it
};

}  // namespace lantern
