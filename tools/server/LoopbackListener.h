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
    /// Far more than the largest request of the game's, a ten-minute run, some 0.25 MB. Reading a body takes
    /// several times its size, and several are read at once.
    static constexpr std::size_t maxRequestBytes = 4 << 20;
    /// Bodies up to this size are those of the game's everyday requests, which are read and served before
    /// larger ones, and beside them.
    static constexpr std::size_t smallRequestBytes = 64 << 10;
    /// The request line and the headers together. The game sends a few short ones.
    static constexpr std::size_t maxHeaderBytes = 16 << 10;
    /// The request line and the header lines, the empty one that ends them aside.
    static constexpr int maxHeaderLines = 64;
    /// How long a client has to send the request line and the headers, counted from its connection.
    static constexpr std::chrono::milliseconds headerDeadline{2'000};
    /// How long a client has to send the whole of a request, counted from its connection: every body is
    /// gathered before a worker takes the request up, so however many clients are slow, the others are
    /// served. A worker has as long again, from when it takes the request up, to write the reply.
    static constexpr std::chrono::milliseconds defaultRequestDeadline{10'000};

    struct Answer {
        int status = 200;
        std::string body;

        /// An error in the game server's envelope.
        static Answer Refusal(int status, std::string message);
    };
    /// Gets the path without its leading slash. May be called on several threads at once.
    using Handler = std::function<Answer(const std::string& path, const std::string& body)>;

    /// Port 0 takes a free one. Throws when the port cannot be had, saying why. The headers are due within
    /// the shorter of `headerDeadline` and `requestDeadline`.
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
