#include "app/LocalServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/backend/BackendConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Brimo {
namespace {

constexpr int startMilliseconds = 5000;
constexpr int stopMilliseconds = 1000;

/// The next line of text; nothing when the other side closes or falls silent first.
std::optional<std::string> ReadLine(int descriptor, int patienceMilliseconds) {
    std::string text;
    pollfd input{.fd = descriptor, .events = POLLIN};
    for (char next = 0; poll(&input, 1, patienceMilliseconds) > 0 && read(descriptor, &next, 1) == 1;
         text += next) {
        if (next == '\n') return text;
    }
    return std::nullopt;
}

}  // namespace

LocalServer::LocalServer() {
    if (BackendConfig::urlBase().empty()) Spawn();
}

void LocalServer::AwaitAddress() {
    if (!BackendConfig::urlBase().empty()) return;
    if (const auto address = process != 0 ? ReadLine(line, startMilliseconds) : std::nullopt) {
        Settings::Set(BackendConfig::addressSetting, *address);
    } else {
        Log::Warning("The local server did not start. Leaderboards and replays are unavailable.");
    }
}

bool LocalServer::Spawn() {
    std::array<int, 2> ends;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return false;
    line = ends[0];

    std::string program = Application::ProgramFolder() / "brimo-server";
    std::string database = "--db=" + (Application::DataFolder() / "server.db").string();
    std::string endWithInput = "--end-with-input";
    const std::array<char*, 4> arguments{program.data(), database.data(), endWithInput.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
        process = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    return process != 0;
}

LocalServer::~LocalServer() {
    if (process != 0) {
        // It gets a moment to finish the requests in hand; the read ends as soon as it has gone.
        shutdown(line, SHUT_WR);
        ReadLine(line, stopMilliseconds);
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    if (line >= 0) close(line);
}

}  // namespace Brimo
