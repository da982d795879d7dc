#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Brimo {

/// Takes JSON posts over HTTP from this machine only, on threads of its own, for as long as it lives.
class LoopbackListener {
public:
    /// Far more than the record of the longest run.
    static constexpr std::size_t maxRequestBytes = 8 << 20;
    /// How long a client has to send the whole of a request, counted from when a worker takes it up. One that
    /// trickles would hold the worker for as long as it liked.
    static constexpr std::chrono::milliseconds defaultRequestDeadline{10'000};

    struct Answer {
        int status = 200;
        std::string body;

        /// An error in the game server's envelope.
        static Answer Refusal(int status, std::string message);
    };
    /// Gets the path without its leading slash. May be called on several threads at once.
    using Handler = std::function<Answer(const std::string& path, const std::string& body)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    LoopbackListener(int port, Handler handler,
                     std::chrono::milliseconds requestDeadline = defaultRequestDeadline);
    ~LoopbackListener();

    /// "http://127.0.0.1:<port>/".
    const std::string& Address() const { return address; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::jthread thread;
};

}  // namespace Brimo
