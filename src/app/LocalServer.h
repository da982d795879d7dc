#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Brimo {

/// Runs brimo-server beside the game when the settings name no server, with its database in the data folder.
/// The server ends when the line between the two closes, so it cannot outlive even a game that is killed.
/// If it cannot be started, the game plays on without one; if its database is damaged, the file is set aside
/// and it starts on a new one.
class LocalServer {
public:
    /// Starts it when the running engine's settings name no server, and leaves it to come up meanwhile.
    LocalServer();
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// Waits until it is up, and gives the running engine's settings its address; before the game's first
    /// frame, which may already ask the server.
    void AwaitAddress();

private:
    bool Spawn();
    /// The address that the server prints once it listens; nothing if it ends or falls silent first.
    std::optional<std::string> ReadAddress() const;
    /// Whether it has ended, and did so because its database file is damaged. One that has ended is reaped.
    bool HasEndedOnADamagedDatabase();

    pid_t process = 0;
    /// Our end of a socket that is the server's standard input and output.
    int line = -1;
};

}  // namespace Brimo
