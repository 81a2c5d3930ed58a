#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/network.h"

namespace lantern {

HttpReply FailedReply(CURLcode code);

// The one thread on which libcurl runs every transfer side by side.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Add(std::shared_ptr<Transfer> transfer);
    // Has the thread look for aborted transfers now.
    void Wake();
    // Waits at most `patienceSeconds` for a first one, and only while something is under way.
    std::vector<FinishedTransfer> TakeFinished(float patienceSeconds);

private:
    class Exchange;

    void Run(const std::stop_token& stop);
    void Finish(Exchange& exchange, CURLcode result);

    CURLM* m_Multi;
    std::mutex m_Mutex;
    std::condition_variable m_HasFinished;
    std::vector<std::shared_ptr<Transfer>> m_Waiting;
    std::vector<FinishedTransfer> m_Finished;
    std::size_t m_Untaken = 0;  // the main thread's count of what it added and has not taken back
    std::jthread m_Worker;
};

}  // namespace lantern
