#include "server/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "economy/backend/BackendEnvelope.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* jsonType = "application/json";
/// Workers serve requests that are in whole, so no client that trickles holds one.
constexpr int workerCount = 8;
constexpr std::string_view headerEnd = "\r\n\r\n";
constexpr std::size_t receiveBytes = 4096;

// The deadline lives in overrides of this version's stream and of its socket processing; a version that
// changes either would serve without one, so it must be looked at before it is taken.
static_assert(std::string_view(CPPHTTPLIB_VERSION).starts_with("0.11."),
              "check DeadlineStream and DeadlineServer against this version of cpp-httplib");

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

/// What is left until `deadline`, and never more than `patience`; zero once it has passed.
Milliseconds PatienceUntil(Clock::time_point deadline, Milliseconds patience) {
    const auto left = std::chrono::ceil<Milliseconds>(deadline - Clock::now());
    return std::clamp(left, Milliseconds(0), patience);
}

bool Await(socket_t socket, short event, Milliseconds patience) {
    pollfd ready{.fd = socket, .events = event};
    return poll(&ready, 1, static_cast<int>(patience.count())) > 0 && (ready.revents & event) != 0;
}

void Hang(socket_t socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// Answers with a refusal and hangs up, without waiting on a client that does not read.
void Refuse(socket_t socket, int status, std::string_view reason, std::string message) {
    const std::string body = Answer::Refusal(status, std::move(message)).body;
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, reason, jsonType, body.size(), body);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Hang(socket);
}

/// A connection that stops reading once its deadline has passed, however steadily the bytes come. It first
/// hands out what was received before it was made.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, std::string received, Clock::time_point deadline,
                   Milliseconds readPatience, Milliseconds writePatience)
        : descriptor(socket),
          held(std::move(received)),
          deadline(deadline),
          readPatience(readPatience),
          writePatience(writePatience) {}

    bool is_readable() const override {
        return taken < held.size() || Await(descriptor, POLLIN, ReadPatience());
    }
    bool is_writable() const override { return Await(descriptor, POLLOUT, writePatience); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (taken == held.size()) {
            const Milliseconds patience = ReadPatience();
            if (patience.count() == 0 || !Await(descriptor, POLLIN, patience)) return -1;
            // What came before may have been a whole body.
            if (held.capacity() > receiveBytes) held = std::string();
            held.resize(receiveBytes);
            const ssize_t count = recv(descriptor, held.data(), held.size(), 0);
            held.resize(std::max<ssize_t>(count, 0));
            taken = 0;
            if (count <= 0) return count;
        }
        const std::size_t count = std::min(size, held.size() - taken);
        std::memcpy(bytes, held.data() + taken, count);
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
    Milliseconds ReadPatience() const { return PatienceUntil(deadline, readPatience); }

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
    std::string held;
    std::size_t taken = 0;
    Clock::time_point deadline;
    Milliseconds readPatience;
    Milliseconds writePatience;
};

/// Whether the headers leave the body's end to its transfer encoding, as chunks do.
bool IsLengthLeftToEncoding(std::string_view headers) {
    return Strings::ToLower(headers).find("\r\ntransfer-encoding:") != std::string::npos;
}

/// The request's body length, as its headers give it: none when they give one that is no length, which the
/// library then refuses.
std::optional<std::size_t> DeclaredLength(std::string_view headers) {
    const std::string lower = Strings::ToLower(headers);
    constexpr std::string_view name = "\r\ncontent-length:";
    const std::size_t start = lower.find(name);
    if (start == std::string::npos) return 0;
    const std::string_view rest = std::string_view(lower).substr(start + name.size());
    const auto length = Strings::ParseInt64(rest.substr(0, rest.find("\r\n")));
    if (!length || *length < 0) return std::nullopt;
    return static_cast<std::size_t>(*length);
}

/// Reads the start of every new connection on one thread: the request line and headers, then the body whose
/// length they give; a large body is read on only while the bodies in hand stay within a budget. It hands on
/// each request once the whole of it is in. One that is slow, silent or too large is answered and dropped
/// here, having held no worker.
class RequestGate {
public:
    /// Gets what has come of the request, and how much of it counts in `bodiesInHand` until it is served.
    using Handover = std::function<void(socket_t, std::string received, std::size_t bodyBytes)>;

    /// `bodiesInHand` counts the bodies gathered and not yet served, and outlives the gate.
    RequestGate(Milliseconds headerPatience, Milliseconds requestPatience,
                std::atomic<std::size_t>& bodiesInHand, Handover handover)
        : headerPatience(headerPatience),
          requestPatience(requestPatience),
          bodiesInHand(bodiesInHand),
          handover(std::move(handover)) {
        if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    RequestGate(const RequestGate&) = delete;
    ~RequestGate() {
        thread.request_stop();
        Wake();
        thread.join();
        for (const Pending& connection : pending) Hang(connection.socket);
        for (const socket_t socket : admitted) Hang(socket);
        close(wake[0]);
        close(wake[1]);
    }

    /// Takes a connection that has just been accepted.
    void Admit(socket_t socket) {
        {
            const std::scoped_lock lock(mutex);
            admitted.push_back(socket);
        }
        Wake();
    }

private:
    /// Bytes of bodies gathered and not yet served; past them, large bodies wait to be read on.
    static constexpr std::size_t bodyBudget = 32 << 20;
    /// Bodies up to this size, those of the game's everyday requests, are gathered past the budget too, so
    /// that large ones that stop short cannot hold them up; each takes little.
    static constexpr std::size_t smallBody = 64 << 10;
    /// How often the budget is looked at again while bodies wait for it.
    static constexpr Milliseconds budgetRecheck{50};

    enum class Phase { Headers, Body, Draining };
    struct Pending {
        socket_t socket;
        Clock::time_point accepted;
        Clock::time_point deadline;
        std::string received;
        Phase phase = Phase::Headers;
        std::size_t wanted = 0;      ///< In the body phase, the bytes of the whole request.
        std::size_t bodyLength = 0;  ///< In the body phase, the body's bytes as the headers give them.
        std::size_t bodyBytes = 0;   ///< What it holds of the budget: the bytes of its body received.
        bool isReading = true;
    };
    enum class Progress { Waiting, Whole, Over };

    void Wake() const {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    void Run(const std::stop_token& stop) {
        std::vector<pollfd> ready;
        while (!stop.stop_requested()) {
            TakeAdmitted();
            ready.assign(1, pollfd{.fd = wake[0], .events = POLLIN});
            ChooseReaders();
            for (const Pending& connection : pending)
                ready.push_back({.fd = connection.socket,
                                 .events = static_cast<short>(connection.isReading ? POLLIN : 0)});
            poll(ready.data(), ready.size(), NextTimeout());
            std::array<char, 64> drained;
            while (::read(wake[0], drained.data(), drained.size()) > 0) continue;

            const Clock::time_point now = Clock::now();
            std::vector<Pending> waiting;
            for (std::size_t i = 0; i < pending.size(); ++i) {
                Pending& connection = pending[i];
                const bool isReadable = (ready[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
                Progress progress = isReadable ? Take(connection) : Progress::Waiting;
                if (progress == Progress::Waiting && now >= connection.deadline) {
                    if (connection.phase == Phase::Draining) {
                        Hang(connection.socket);
                    } else {
                        Refuse(connection.socket, 408, "Request Timeout", "the request came too slowly");
                    }
                    progress = Progress::Over;
                }
                if (progress == Progress::Whole) {
                    handover(connection.socket, std::move(connection.received), connection.bodyBytes);
                } else if (progress == Progress::Over) {
                    bodiesInHand -= connection.bodyBytes;
                } else {
                    waiting.push_back(std::move(connection));
                }
            }
            pending = std::move(waiting);
        }
    }

    void TakeAdmitted() {
        const std::scoped_lock lock(mutex);
        const Clock::time_point now = Clock::now();
        for (const socket_t socket : admitted) pending.push_back({socket, now, now + headerPatience, {}});
        admitted.clear();
    }

    /// Chooses the connections to read on. Past the budget, the large bodies that fit in what is left of it,
    /// counted whole and earliest first, read on, so that some are done soon rather than all sharing the room
    /// and none being done before its deadline; meanwhile what the others send waits in the system's buffers.
    void ChooseReaders() {
        const std::size_t inHand = bodiesInHand;
        const bool isPastBudget = inHand >= bodyBudget;
        // Bodies handed on and not yet served hold their room until they are.
        std::size_t taken = inHand;
        for (const Pending& each : pending) taken -= each.bodyBytes;
        for (Pending& each : pending) {
            each.isReading = true;
            if (!isPastBudget || each.phase != Phase::Body || each.bodyLength <= smallBody) continue;
            taken += each.bodyLength;
            each.isReading = taken <= bodyBudget;
        }
    }

    int NextTimeout() const {
        if (pending.empty()) return -1;
        // The earliest by reference: a copy would copy what it has received.
        const auto earliest = std::ranges::min_element(pending, {}, &Pending::deadline)->deadline;
        // Workers give back the budget as they serve, without a word to this thread.
        const bool isWaiting = !std::ranges::all_of(pending, &Pending::isReading);
        return static_cast<int>(PatienceUntil(earliest, isWaiting ? budgetRecheck : requestPatience).count());
    }

    /// Counts in the budget what has come of a body.
    void CountBody(Pending& connection) {
        const std::size_t held = connection.received.size() - (connection.wanted - connection.bodyLength);
        bodiesInHand += held - connection.bodyBytes;
        connection.bodyBytes = held;
    }

    /// Takes what has come; a connection that is over has been answered or closed.
    Progress Take(Pending& connection) {
        if (connection.phase == Phase::Draining) return Drain(connection);
        const std::size_t before = connection.received.size();
        connection.received.resize(before + receiveBytes);
        const ssize_t count = recv(connection.socket, connection.received.data() + before, receiveBytes, 0);
        connection.received.resize(before + std::max<ssize_t>(count, 0));
        if (count <= 0) {
            Hang(connection.socket);
            return Progress::Over;
        }
        if (connection.phase == Phase::Headers) {
            const std::size_t lookFrom = before < headerEnd.size() ? 0 : before - headerEnd.size();
            const std::size_t end = std::string_view(connection.received).find(headerEnd, lookFrom);
            const Progress progress = TakeHeaders(connection, end);
            if (progress != Progress::Waiting || connection.phase != Phase::Body) return progress;
        } else {
            CountBody(connection);
        }
        return connection.received.size() >= connection.wanted ? Progress::Whole : Progress::Waiting;
    }

    /// Checks the headers, and decides whether the body is gathered here.
    Progress TakeHeaders(Pending& connection, std::size_t end) {
        const std::string_view received = connection.received;
        const std::string_view headers = received.substr(0, std::min(end, received.size()));
        const auto lines = std::ranges::count(headers, '\n') + (end == std::string_view::npos ? 0 : 1);
        if (headers.size() > LoopbackListener::maxHeaderBytes || lines > LoopbackListener::maxHeaderLines) {
            Refuse(connection.socket, 431, "Request Header Fields Too Large",
                   fmt::format("the request's headers pass {} bytes or {} lines",
                               LoopbackListener::maxHeaderBytes, LoopbackListener::maxHeaderLines));
            return Progress::Over;
        }
        if (end == std::string_view::npos) return Progress::Waiting;

        // A body of chunks could only be read by a worker, for as long as its client liked to take; the
        // game always says how long its bodies are.
        if (IsLengthLeftToEncoding(headers)) {
            Refuse(connection.socket, 411, "Length Required", "the request must say how long its body is");
            return Progress::Over;
        }
        const std::optional<std::size_t> length = DeclaredLength(headers);
        if (length && *length > LoopbackListener::maxRequestBytes) {
            // It is told at once, and what it sends meanwhile is read and dropped, so that it hears why.
            const std::string body = Answer::Refusal(413, "the request is too large").body;
            const std::string reply = fmt::format(
                "HTTP/1.1 413 Payload Too Large\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                "Connection: close\r\n\r\n{}",
                jsonType, body.size(), body);
            send(connection.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            shutdown(connection.socket, SHUT_WR);
            connection.phase = Phase::Draining;
            connection.deadline = Clock::now() + headerPatience;
            connection.received = {};
            return Progress::Waiting;
        }
        // The library refuses a length that is no number without reading on.
        if (!length) return Progress::Whole;
        connection.phase = Phase::Body;
        connection.wanted = end + headerEnd.size() + *length;
        connection.bodyLength = *length;
        connection.deadline = connection.accepted + requestPatience;
        // Only what comes is touched, and counted.
        connection.received.reserve(connection.wanted);
        CountBody(connection);
        return Progress::Waiting;
    }

    static Progress Drain(Pending& connection) {
        std::array<char, receiveBytes> dropped;
        if (recv(connection.socket, dropped.data(), dropped.size(), 0) > 0) return Progress::Waiting;
        Hang(connection.socket);
        return Progress::Over;
    }

    Milliseconds headerPatience;
    Milliseconds requestPatience;
    std::atomic<std::size_t>& bodiesInHand;
    Handover handover;
    std::array<int, 2> wake{-1, -1};
    std::mutex mutex;
    std::vector<socket_t> admitted;  ///< Guarded by `mutex`; the rest belongs to the thread.
    std::vector<Pending> pending;
    std::jthread thread;
};

/// Runs each task as it is given. The library's accept loop only hands connections to the gate.
class InlineQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// Serves one request on each connection, within the deadline.
class DeadlineServer final : public httplib::Server {
public:
    DeadlineServer(Milliseconds requestDeadline)
        : requestDeadline(requestDeadline),
          gate(std::min(requestDeadline, LoopbackListener::headerDeadline), requestDeadline, bodiesInHand,
               [this](socket_t socket, std::string received, std::size_t bodyBytes) {
                   workers->enqueue([this, socket, bodyBytes, received = std::move(received)]() mutable {
                       Serve(socket, std::move(received));
                       bodiesInHand -= bodyBytes;
                   });
               }) {
        new_task_queue = [] { return std::make_unique<InlineQueue>().release(); };
    }

    /// A burst of clients would overflow the library's short queue of connections yet to be accepted, and
    /// wait for seconds to try again.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    struct Shutdown {
        void operator()(httplib::ThreadPool* pool) const {
            pool->shutdown();
            std::default_delete<httplib::ThreadPool>()(pool);
        }
    };

    bool process_and_close_socket(socket_t socket) override {
        gate.Admit(socket);
        return true;
    }

    void Serve(socket_t socket, std::string received) {
        const auto patience = [](time_t seconds, time_t microseconds) {
            return std::chrono::duration_cast<Milliseconds>(std::chrono::seconds(seconds) +
                                                            std::chrono::microseconds(microseconds));
        };
        DeadlineStream stream(socket, std::move(received), Clock::now() + requestDeadline,
                              patience(read_timeout_sec_, read_timeout_usec_),
                              patience(write_timeout_sec_, write_timeout_usec_));
        bool isClosed = false;
        // A server that is stopping takes up nothing new.
        if (svr_sock_ != INVALID_SOCKET) process_request(stream, true, isClosed, nullptr);
        Hang(socket);
    }

    Milliseconds requestDeadline;
    std::atomic<std::size_t> bodiesInHand = 0;
    // The gate hands over to the workers, so it stops first; they finish or drop what they were given.
    std::unique_ptr<httplib::ThreadPool, Shutdown> workers{
        std::make_unique<httplib::ThreadPool>(workerCount).release()};
    RequestGate gate;
};

/// Why this port cannot be listened on, in the system's words.
std::string WhyNotListening(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return std::strerror(errno);
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, loopback, &address.sin_addr);
    const bool isBound =
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(socket, 1) == 0;
    const std::string reason = isBound ? "the listening library failed" : std::strerror(errno);
    close(socket);
    return reason;
}

Answer Receive(const httplib::Request& request, const httplib::ContentReader& read,
               const LoopbackListener::Handler& handler) {
    // A web page can post other types to this port without asking first.
    const bool isJson = request.get_header_value("Content-Type").starts_with(jsonType);
    if (!isJson) return Answer::Refusal(415, "the request must be JSON");

    // Counted here, since the library's own limit does not hold for compressed bodies.
    std::string body;
    // Room for what it says it holds, so that a large body does not take twice its size while it comes.
    const auto declared = Strings::ParseInt64(request.get_header_value("Content-Length"));
    if (declared && *declared > 0)
        body.reserve(std::min(static_cast<std::size_t>(*declared), LoopbackListener::maxRequestBytes));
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
    // Each connection serves one request, so that none is held idle.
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
    if (bound < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, WhyNotListening(port)));
    static_cast<DeadlineServer&>(*server).WidenBacklog();
    address = fmt::format("http://{}:{}/", loopback, bound);
    thread = std::jthread([this] { server->listen_after_bind(); });
    // Stopping a server that has yet to start would do nothing.
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    server->stop();
}

}  // namespace Brimo
