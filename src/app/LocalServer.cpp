#include "app/LocalServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "economy/backend/BackendConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

constexpr int startMilliseconds = 5000;
constexpr int stopMilliseconds = 1000;
constexpr int reapMilliseconds = 10;
/// brimo-server's exit status when its database file is damaged.
constexpr int damagedDatabaseStatus = 3;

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

std::filesystem::path DatabaseFile() {
    return Application::DataFolder() / "server.db";
}

/// Gives a damaged file another name, so that a new one can start while the old stays at hand.
bool SetAside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        const auto aside = std::filesystem::path(file) += fmt::format(".damaged-{}", number);
        if (Files::Exists(aside)) continue;
        if (!Files::Rename(file, aside)) return false;
        Log::Error("{} is damaged and is set aside as {}; the local server starts a new one", file.string(),
                   aside.filename().string());
        return true;
    }
}

}  // namespace

LocalServer::LocalServer() {
    if (BackendConfig::urlBase().empty()) Spawn();
}

void LocalServer::AwaitAddress() {
    if (!BackendConfig::urlBase().empty()) return;
    std::optional<std::string> address = ReadAddress();
    if (!address && HasEndedOnADamagedDatabase() && SetAside(DatabaseFile()) && Spawn())
        address = ReadAddress();
    if (address) {
        Settings::Set(BackendConfig::addressSetting, *address);
    } else {
        Log::Warning("The local server did not start. Leaderboards and replays are unavailable.");
    }
}

std::optional<std::string> LocalServer::ReadAddress() const {
    return process != 0 ? ReadLine(line, startMilliseconds) : std::nullopt;
}

bool LocalServer::HasEndedOnADamagedDatabase() {
    if (process == 0) return false;
    int status = 0;
    for (int waited = 0; waitpid(process, &status, WNOHANG) == 0; waited += reapMilliseconds) {
        // One that runs on has failed some other way, and is ended with the game.
        if (waited >= stopMilliseconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(reapMilliseconds));
    }
    process = 0;
    close(line);
    line = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == damagedDatabaseStatus;
}

bool LocalServer::Spawn() {
    std::array<int, 2> ends;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return false;
    line = ends[0];

    std::string program = Application::ProgramFolder() / "brimo-server";
    std::string database = "--db=" + DatabaseFile().string();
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
