#pragma once

#include <sys/types.h>

namespace Brimo {

/// Runs brimo-server beside the game when the settings name no server, with its database in the data folder.
/// The server ends when the line between the two closes, so it cannot outlive even a game that is killed.
/// If it cannot be started, the game plays on without one.
class LocalServer {
public:
    /// Needs a running engine, whose settings get the server's address.
    LocalServer();
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

private:
    bool Spawn();

    pid_t process = 0;
    /// Our end of a socket that is the server's standard input and output.
    int line = -1;
};

}  // namespace Brimo
