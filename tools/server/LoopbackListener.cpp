#include "server/LoopbackListener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "economy/backend/BackendEnvelope.h"
#include "engine/core/Json.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* jsonType = "application/json";
constexpr int workerCount = 4;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

/// A connection that stops reading once its deadline has passed, however steadily the bytes come.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, Milliseconds readPatience,
                   Milliseconds writePatience)
        : descriptor(socket), deadline(deadline), readPatience(readPatience), writePatience(writePatience) {}

    bool is_readable() const override { return taken < received || Await(POLLIN, ReadPatience()); }
    bool is_writable() const override { return Await(POLLOUT, writePatience); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (taken == received) {
            if (!Await(POLLIN, ReadPatience())) return -1;
            const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
            if (count <= 0) return count;
            taken = 0;
            received = static_cast<std::size_t>(count);
        }
        const std::size_t count = std::min(size, received - taken);
        std::memcpy(bytes, buffer.data() + taken, count);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? send(descriptor, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return descriptor; }

private:
    Milliseconds ReadPatience() const {
        const auto left = std::chrono::ceil<Milliseconds>(deadline - Clock::now());
        return std::clamp(left, Milliseconds(0), readPatience);
    }

    bool Await(short event, Milliseconds patience) const {
        pollfd ready{.fd = descriptor, .events = event};
        return poll(&ready, 1, static_cast<int>(patience.count())) > 0 && (ready.revents & event) != 0;
    }

    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t descriptor;
    Clock::time_point deadline;
    Milliseconds readPatience;
    Milliseconds writePatience;
    std::array<char, 4096> buffer;
    std::size_t taken = 0;
    std::size_t received = 0;
};

/// Serves one request on each connection, within the deadline.
class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(Milliseconds requestDeadline) : requestDeadline(requestDeadline) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto patience = [](time_t seconds, time_t microseconds) {
            return std::chrono::duration_cast<Milliseconds>(std::chrono::seconds(seconds) +
                                                            std::chrono::microseconds(microseconds));
        };
        DeadlineStream stream(socket, Clock::now() + requestDeadline,
                              patience(read_timeout_sec_, read_timeout_usec_),
                              patience(write_timeout_sec_, write_timeout_usec_));
        bool isClosed = false;
        // A server that is stopping takes up nothing new.
        const bool isServed = svr_sock_ != INVALID_SOCKET && process_request(stream, true, isClosed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isServed;
    }

    Milliseconds requestDeadline;
};

Answer Receive(const httplib::Request& request, const httplib::ContentReader& read,
               const LoopbackListener::Handler& handler) {
    // A web page can post other types to this port without asking first.
    const bool isJson = request.get_header_value("Content-Type").starts_with(jsonType);
    if (!isJson) return Answer::Refusal(415, "the request must be JSON");

    // Counted here, since the library's own limit does not hold for chunked or compressed bodies.
    std::string body;
    std::size_t size = 0;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= LoopbackListener::maxRequestBytes) body.append(bytes, count);
        return true;
    });
    if (size > body.size()) return Answer::Refusal(413, "the request is too large");
    if (!isWhole) return Answer::Refusal(400, "the request was cut short");
    return handler(request.matches[1], body);
}

}  // namespace

Answer Answer::Refusal(int status, std::string message) {
    return {status, Json::ToText(BackendResponseBase{.Status = status, .Message = std::move(message)})};
}

LoopbackListener::LoopbackListener(int port, Handler handler, std::chrono::milliseconds requestDeadline)
    : server(std::make_unique<DeadlineServer>(requestDeadline)) {
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(workerCount).release(); };
    // An idle connection would hold a worker, and hold up the server's end. Each serves one request.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The library's default would let two servers share one port.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->Post("/(.{0,64})", [handler](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
        const Answer answer = Receive(request, read, handler);
        response.status = answer.status;
        response.set_content(answer.body, jsonType);
    });

    const int bound = port == 0                              ? server->bind_to_any_port(loopback)
                      : server->bind_to_port(loopback, port) ? port
                                                             : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    address = fmt::format("http://{}:{}/", loopback, bound);
    thread = std::jthread([this] { server->listen_after_bind(); });
    // Stopping a server that has yet to start would do nothing.
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    server->stop();
}

}  // namespace Brimo
