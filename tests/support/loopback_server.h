#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lantern {

// A real HTTP server on a free port of 127.0.0.1, which keeps what it was asked. A path nobody set up answers 404.
class LoopbackServer {
public:
    struct Request {
        // Whatever the case of its name; empty when it was not sent.
        std::string Header(const std::string& name) const;

        std::string method;
        std::string path;
        std::string target;  // the path with its query, as sent
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body{};
        std::map<std::string, std::string> headers{};
        bool hang = false;  // say nothing for as long as the server lives
    };

    enum class Security { None, SelfSigned };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const { return m_Origin + path; }
    // An address at which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    // For any method. The handler runs on the server's threads, one call at a time; the path "*" takes all the others.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, Reply reply) { AnswerInTurn(path, {std::move(reply)}); }
    // The last reply repeats.
    void AnswerInTurn(const std::string& path, std::vector<Reply> replies);

    std::vector<Request> Requests() const;

private:
    Reply Serve(const Request& request);

    mutable std::recursive_mutex m_Mutex;
    std::condition_variable_any m_Closing;
    bool m_IsClosing = false;
    std::map<std::string, Handler> m_Handlers;
    std::vector<Request> m_Requests;
    std::string m_Origin;
    std::unique_ptr<httplib::Server> m_Server;
    std::jthread m_Thread;
};

}  // namespace lantern
