#include "server/LoopbackListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "economy/backend/BackendEnvelope.h"
#include "engine/core/Json.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* jsonType = "application/json";
constexpr int workerCount = 4;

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

LoopbackListener::LoopbackListener(int port, Handler handler) : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(workerCount).release(); };
    // An idle connection would hold a worker, and hold up the server's end.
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
