#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "server/GameServer.h"

int main(int argc, char** argv) {
    int port = 0;
    std::string databaseFile;
    bool endsWithInput = false;
    CLI::App options("A game server for Brimo Trail on this machine. Prints its address once it listens.");
    options.add_option("--port", port, "0, the default, takes a free one")->check(CLI::Range(0, 65535));
    options.add_option("--db", databaseFile, "The SQLite file; created when missing")->required();
    options.add_flag("--end-with-input", endsWithInput, "End when the standard input is closed");
    options.footer(fmt::format("Exits with status {} when the database file is damaged.",
                               Brimo::GameServer::damagedDatabaseStatus));
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return options.exit(error);
    }

    // Bodies of megabytes come and go on several threads; kept in each thread's heap once freed, they would
    // add up to far more than is ever in use at once.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The listener keeps its connections within the descriptors that it may have, less those of the
    // database, so idle clients cannot take those; it may have as many as the system allows.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    try {
        Brimo::GameServer server(databaseFile);
        const Brimo::LoopbackListener listener(port, std::bind_front(&Brimo::GameServer::Handle, &server));
        fmt::print("{}\n", listener.Address());
        std::fflush(stdout);
        // Every request is one transaction, so a signal may end the program at any moment.
        while (!endsWithInput) pause();
        while (std::getchar() != EOF) continue;
        return 0;
    } catch (const Brimo::DamagedDatabase& error) {
        fmt::print(stderr, "brimo-server: {}\n", error.what());
        return Brimo::GameServer::damagedDatabaseStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimo-server: {}\n", error.what());
        return 1;
    }
}
