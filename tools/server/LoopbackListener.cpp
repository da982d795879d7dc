#include "server/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "economy/backend/BackendEnvelope.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Heap.h"
#include "server/RequestHead.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* jsonType = "application/json";
/// Workers serve requests that are in whole, so no client that trickles holds one.
constexpr int workerCount = 8;
/// Requests whose bodies pass `LoopbackListener::smallRequestBytes` have workers of their own, so that
/// however many of them wait to be read, everyday requests do not wait behind them.
constexpr int largeWorkerCount = 3;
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

/// Sends a refusal as far as the system takes it at once, without waiting on a client that does not read.
void SendRefusal(socket_t socket, int status, std::string_view reason, std::string message) {
    const std::string body = Answer::Refusal(status, std::move(message)).body;
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, reason, jsonType, body.size(), body);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// Answers with a refusal and hangs up.
void Refuse(socket_t socket, int status, std::string_view reason, std::string message) {
    SendRefusal(socket, status, reason, std::move(message));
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
    bool is_writable() const override {
        return Await(descriptor, POLLOUT, PatienceUntil(deadline, writePatience));
    }

    ssize_t read(char* bytes, std::size_t size) override {
        if (taken == held.size()) {
            const Milliseconds patience = ReadPatience();
            if (patience.count() == 0 || !Await(descriptor, POLLIN, patience)) return -1;
            held.resize(receiveBytes);
            const ssize_t count = recv(descriptor, held.data(), held.size(), 0);
            held.resize(std::max<ssize_t>(count, 0));
            taken = 0;
            if (count <= 0) return count;
        }
        const std::size_t count = std::min(size, held.size() - taken);
        std::memcpy(bytes, held.data() + taken, count);
        taken += count;
        // What came before may have been a whole body, which the library now holds a copy of.
        if (taken == held.size() && held.capacity() > receiveBytes) {
            held = std::string();
            taken = 0;
        }
        return static_cast<ssize_t>(count);
    }

    /// A client that does not read its reply holds the worker only until the deadline, however little it
    /// takes at a time.
    ssize_t write(const char* bytes, std::size_t size) override {
        while (is_writable()) {
            const ssize_t count = send(descriptor, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count >= 0 || errno != EAGAIN) return count;
        }
        return -1;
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

/// Reads the start of every new connection on one thread: the request line and headers, then the body whose
/// length they give. Every byte held counts in one budget until its request is served; a large body is read
/// on only while the bodies in hand stay within a share of it, and past the whole of it the connections that
/// have gone longest without a byte are cut. It hands on each request once the whole of it is in. One that is
/// slow, silent, too large or unreadable is answered and dropped here, having held no worker. It keeps the
/// connections open at once within a limit, so that the server keeps the descriptors that it needs.
class RequestGate {
public:
    /// Gets what has come of the request, how much of it counts in `bytesInHand` until it is served, and the
    /// length of its body.
    using Handover =
        std::function<void(socket_t, std::string received, std::size_t heldBytes, std::size_t bodyLength)>;

    /// `bytesInHand` counts the bytes held for requests not yet served, and `openConnections` the connections
    /// admitted and not yet closed, by the gate or by a worker; both outlive the gate.
    RequestGate(Milliseconds headerPatience, Milliseconds requestPatience, std::size_t maxConnections,
                std::atomic<std::size_t>& bytesInHand, std::atomic<std::size_t>& openConnections,
                Handover handover)
        : headerPatience(headerPatience),
          requestPatience(requestPatience),
          maxConnections(maxConnections),
          bytesInHand(bytesInHand),
          openConnections(openConnections),
          handover(std::move(handover)) {
        if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    RequestGate(const RequestGate&) = delete;
    ~RequestGate() {
        Stop();
        thread.request_stop();
        Wake();
        thread.join();
        for (const Pending& connection : pending) Hang(connection.socket);
        for (const socket_t socket : admitted) Hang(socket);
        close(wake[0]);
        close(wake[1]);
    }

    /// Takes a connection that has just been accepted. At the limit it first waits for the gate to cut its
    /// idlest connections, or for workers to finish some, so that idle clients cannot keep others out.
    void Admit(socket_t socket) {
        {
            std::unique_lock lock(mutex);
            while (openConnections >= maxConnections && !isStopping) {
                isRoomWanted = true;
                Wake();
                room.wait_for(lock, budgetRecheck);
            }
            ++openConnections;
            admitted.push_back(socket);
        }
        Wake();
    }

    /// Lets a waiting `Admit` go on, so that the library's accept loop can end.
    void Stop() {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        room.notify_all();
    }

private:
    /// Bytes held for requests not yet served, headers and bodies alike; past them, nothing more is read.
    static constexpr std::size_t budget = 64 << 20;
    /// The share of the budget that large bodies may take, counted whole, so that some are done soon rather
    /// than all sharing the room and none being done before its deadline.
    static constexpr std::size_t largeBodyBudget = 32 << 20;
    /// Bodies up to this size, those of the game's everyday requests, are read while large ones wait.
    static constexpr std::size_t smallBody = LoopbackListener::smallRequestBytes;
    /// How often the budget is looked at again while bodies wait for it.
    static constexpr Milliseconds budgetRecheck{50};

    enum class Phase { Headers, Body, Draining };
    struct Pending {
        socket_t socket;
        Clock::time_point accepted;
        Clock::time_point deadline;
        Clock::time_point lastHeard;  ///< When a byte last came; its acceptance before any.
        std::string received;
        Phase phase = Phase::Headers;
        std::size_t wanted = 0;      ///< In the body phase, the bytes of the whole request.
        std::size_t bodyLength = 0;  ///< In the body phase, the body's bytes as the headers give them.
        std::size_t heldBytes = 0;   ///< What it counts in the budget: the room that its buffer takes.
        bool isReading = true;
        bool isOver = false;
    };
    enum class Progress { Waiting, Whole, Over };

    void Wake() const {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    void Closed(std::size_t count) {
        const std::scoped_lock lock(mutex);
        openConnections -= count;
        room.notify_all();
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
            std::size_t closed = 0;
            for (std::size_t i = 0; i < pending.size(); ++i) {
                Pending& connection = pending[i];
                const bool isReadable = (ready[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
                // What one connection takes may leave no room for the next.
                const bool isDraining = connection.phase == Phase::Draining;
                Progress progress =
                    isReadable && (isDraining || bytesInHand < budget) ? Take(connection) : Progress::Waiting;
                if (progress == Progress::Waiting && now >= connection.deadline) {
                    if (connection.phase == Phase::Draining) {
                        Hang(connection.socket);
                    } else {
                        Refuse(connection.socket, 408, "Request Timeout", "the request came too slowly");
                    }
                    progress = Progress::Over;
                }
                if (progress == Progress::Whole) {
                    handover(connection.socket, std::move(connection.received), connection.heldBytes,
                             connection.bodyLength);
                } else if (progress == Progress::Over) {
                    bytesInHand -= connection.heldBytes;
                    ++closed;
                } else {
                    waiting.push_back(std::move(connection));
                }
            }
            pending = std::move(waiting);
            if (closed > 0) Closed(closed);
            if (pending.empty() && bytesInHand == 0 && IsTrimOwed()) {
                Heap::GiveBackFreePages();
                receivedSinceTrim = 0;
            }
        }
    }

    void TakeAdmitted() {
        bool isRoomToMake = false;
        {
            const std::scoped_lock lock(mutex);
            const Clock::time_point now = Clock::now();
            for (const socket_t socket : admitted)
                pending.push_back(
                    {.socket = socket, .accepted = now, .deadline = now + headerPatience, .lastHeard = now});
            admitted.clear();
            isRoomToMake = std::exchange(isRoomWanted, false);
        }
        // At the limit of connections, the idlest make room for a few more at once; past the budget of
        // bytes, the idlest of those that hold more than one read's worth make room down to well within it,
        // since cutting one that holds less would give back next to nothing. Bodies in the workers' hands
        // cannot be cut, and are waited for.
        if (isRoomToMake)
            CutIdlest([](const Pending&) { return true; },
                      [this](std::size_t cut) { return cut > maxConnections / 16; }, "too many connections");
        if (bytesInHand >= budget)
            CutIdlest([](const Pending& each) { return each.heldBytes > receiveBytes; },
                      [this](std::size_t) { return bytesInHand <= budget - budget / 8; },
                      "too many requests at once");
        const std::size_t cut = std::erase_if(pending, &Pending::isOver);
        if (cut > 0) Closed(cut);
    }

    /// Cuts those that have gone longest without a byte, among those that it may, until it has cut enough.
    template <class MayCut, class IsEnough>
    void CutIdlest(const MayCut& mayCut, const IsEnough& isEnough, const char* why) {
        std::vector<Pending*> idlest;
        for (Pending& each : pending)
            if (!each.isOver && mayCut(each)) idlest.push_back(&each);
        std::ranges::sort(idlest, {}, &Pending::lastHeard);
        std::size_t cut = 0;
        for (Pending* each : idlest) {
            if (isEnough(cut)) break;
            Cut(*each, why);
            ++cut;
        }
    }

    /// Drops a connection to make room, saying why.
    void Cut(Pending& connection, std::string_view why) {
        if (connection.phase == Phase::Draining) {
            Hang(connection.socket);
        } else {
            Refuse(connection.socket, 503, "Service Unavailable", fmt::format("the server has {}", why));
        }
        bytesInHand -= connection.heldBytes;
        connection.heldBytes = 0;
        connection.isOver = true;
    }

    /// Chooses the connections to read on. Past the large bodies' share, those that fit in what is left of
    /// it, counted whole and earliest first, read on; meanwhile what the others send waits in the system's
    /// buffers.
    void ChooseReaders() {
        const std::size_t inHand = bytesInHand;
        const bool isPastShare = inHand >= largeBodyBudget;
        // Bodies handed on and not yet served hold their room until they are.
        std::size_t taken = inHand;
        for (const Pending& each : pending) taken -= each.heldBytes;
        for (Pending& each : pending) {
            each.isReading = inHand < budget || each.phase == Phase::Draining;
            if (!isPastShare || each.phase != Phase::Body || each.bodyLength <= smallBody) continue;
            taken += each.bodyLength;
            each.isReading = each.isReading && taken <= largeBodyBudget;
        }
    }

    int NextTimeout() const {
        if (pending.empty()) return IsTrimOwed() ? static_cast<int>(budgetRecheck.count()) : -1;
        // The earliest by reference: a copy would copy what it has received.
        const auto earliest = std::ranges::min_element(pending, {}, &Pending::deadline)->deadline;
        // Workers give back the budget as they serve, without a word to this thread.
        const bool isWaiting = !std::ranges::all_of(pending, &Pending::isReading);
        return static_cast<int>(PatienceUntil(earliest, isWaiting ? budgetRecheck : requestPatience).count());
    }

    /// Once a burst has gone, the buffers that it took, and the many small blocks that the workers took to
    /// read its requests, lie freed in between others that live on, in the heaps of several threads, where
    /// the allocator would keep them; they are handed back to the system once all is served. A request of a
    /// few bytes may take megabytes to read, so any burst counts.
    bool IsTrimOwed() const { return receivedSinceTrim > 0; }

    /// Appends what has come. The room grows by a quarter at a time, and never past the request's end, so
    /// that a buffer is never much larger than what it holds.
    void Append(Pending& connection, std::string_view bytes) {
        std::string& received = connection.received;
        const std::size_t needed = received.size() + bytes.size();
        if (needed > received.capacity()) {
            const std::size_t end = connection.phase == Phase::Body
                                        ? connection.wanted
                                        : LoopbackListener::maxHeaderBytes + receiveBytes;
            std::string larger;
            larger.reserve(std::max(needed, std::min(end, received.size() + received.size() / 4)));
            larger.append(received);
            received = std::move(larger);
        }
        received.append(bytes);
        bytesInHand += received.capacity() - connection.heldBytes;
        connection.heldBytes = received.capacity();
        receivedSinceTrim += bytes.size();
    }

    /// Takes what has come; a connection that is over has been answered or closed.
    Progress Take(Pending& connection) {
        if (connection.phase == Phase::Draining) return Drain(connection);
        // A body is read to its end and no further.
        const std::size_t room = connection.phase == Phase::Body
                                     ? std::min(receiveBytes, connection.wanted - connection.received.size())
                                     : receiveBytes;
        const ssize_t count = recv(connection.socket, incoming.data(), room, 0);
        if (count <= 0) {
            Hang(connection.socket);
            return Progress::Over;
        }
        connection.lastHeard = Clock::now();
        const std::size_t before = connection.received.size();
        Append(connection, {incoming.data(), static_cast<std::size_t>(count)});
        if (connection.phase == Phase::Headers) {
            const std::size_t lookFrom = before < headerEnd.size() ? 0 : before - headerEnd.size();
            const std::size_t end = std::string_view(connection.received).find(headerEnd, lookFrom);
            const Progress progress = TakeHeaders(connection, end);
            if (progress != Progress::Waiting || connection.phase != Phase::Body) return progress;
        }
        return connection.received.size() >= connection.wanted ? Progress::Whole : Progress::Waiting;
    }

    /// Checks the headers, and decides how long the body is.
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

        RequestHead head = RequestHead::Read(headers, LoopbackListener::maxRequestBytes);
        if (head.IsBodyRefused()) {
            // It is told at once, and what it sends meanwhile is read and dropped, so that it hears why.
            SendRefusal(connection.socket, head.status, head.reason, std::move(head.message));
            shutdown(connection.socket, SHUT_WR);
            connection.phase = Phase::Draining;
            connection.deadline = Clock::now() + headerPatience;
            connection.received = {};
            bytesInHand -= connection.heldBytes;
            connection.heldBytes = 0;
            return Progress::Waiting;
        }
        if (head.status != 0) {
            Refuse(connection.socket, head.status, head.reason, std::move(head.message));
            return Progress::Over;
        }
        connection.phase = Phase::Body;
        connection.wanted = end + headerEnd.size() + head.bodyLength;
        connection.bodyLength = head.bodyLength;
        connection.deadline = connection.accepted + requestPatience;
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
    std::size_t maxConnections;
    std::atomic<std::size_t>& bytesInHand;
    std::atomic<std::size_t>& openConnections;
    Handover handover;
    std::array<int, 2> wake{-1, -1};
    std::mutex mutex;
    std::condition_variable room;  ///< Told when the gate closes connections, or stops.
    // Guarded by `mutex`; the rest belongs to the thread.
    std::vector<socket_t> admitted;
    bool isRoomWanted = false;
    bool isStopping = false;
    std::vector<Pending> pending;
    std::array<char, receiveBytes> incoming;
    std::size_t receivedSinceTrim = 0;  ///< Bytes received since memory was last given back.
    std::jthread thread;
};

/// The connections that may be open at once: as many as the process may have descriptors, but for those that
/// the database and the rest of the server need.
std::size_t ConnectionLimit() {
    constexpr rlim_t reserved = 64;
    constexpr rlim_t unlimited = 1 << 20;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return unlimited;
    const rlim_t limit = std::min(descriptors.rlim_cur, unlimited);
    return limit > 2 * reserved ? limit - reserved : limit / 2;
}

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
          gate(std::min(requestDeadline, LoopbackListener::headerDeadline), requestDeadline,
               ConnectionLimit(), bytesInHand, openConnections,
               [this](socket_t socket, std::string received, std::size_t heldBytes, std::size_t bodyLength) {
                   auto& pool = bodyLength > LoopbackListener::smallRequestBytes ? largeWorkers : workers;
                   pool->enqueue([this, socket, heldBytes, received = std::move(received)]() mutable {
                       Serve(socket, std::move(received));
                       bytesInHand -= heldBytes;
                       // The gate sees it when it next looks, and may be gone by now.
                       --openConnections;
                   });
               }) {
        new_task_queue = [] { return std::make_unique<InlineQueue>().release(); };
    }

    /// A burst of clients would overflow the library's short queue of connections yet to be accepted, and
    /// wait for seconds to try again.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    void Stop() {
        gate.Stop();
        stop();
    }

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
    std::atomic<std::size_t> bytesInHand = 0;
    std::atomic<std::size_t> openConnections = 0;
    // The gate hands over to the workers, so it stops first; they finish or drop what they were given.
    std::unique_ptr<httplib::ThreadPool, Shutdown> workers{
        std::make_unique<httplib::ThreadPool>(workerCount).release()};
    std::unique_ptr<httplib::ThreadPool, Shutdown> largeWorkers{
        std::make_unique<httplib::ThreadPool>(largeWorkerCount).release()};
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

    // The gate has read the length, and refused packed bodies; counted again, should the library read
    // otherwise.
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
    static_cast<DeadlineServer&>(*server).Stop();
}

}  // namespace Brimo
