/*
 * Runs a body in a forked child and reads what it writes through a pipe. `Ask` sends one JSON
 * answer back that way; other callers keep the child, wait for its lines and sample its processor
 * time until the destructor ends it.
 */
#include "bench/ChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "bench/FrameMeter.h"

namespace Brimo::Bench {

ChildProcess::ChildProcess(int output, const std::function<void()>& body) {
    std::array<int, 2> ends;
    // Buffered output would otherwise be copied by the fork and printed twice.
    std::fflush(nullptr);
    if (pipe(ends.data()) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process != 0) {
        // While the parent held a writing end, reading would never reach the end of the stream.
        close(ends[1]);
        stream = fdopen(ends[0], "r");
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], output);
    for (const int end : ends) close(end);
    try {
        body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent.
    _exit(0);
}

ChildProcess::~ChildProcess() {
    // Reading on to the end keeps the child from blocking on a full pipe while it quits.
    kill(process, SIGTERM);
    while (std::fgetc(stream) != EOF) continue;
    std::fclose(stream);
    waitpid(process, nullptr, 0);
}

Json::Value ChildProcess::Ask(const std::function<Json::Value()>& measure) {
    ChildProcess child(STDOUT_FILENO, [&] { fmt::print("{}\n", Json::Print(measure())); });
    return Json::Parse(child.AwaitLine("{"));
}

std::string ChildProcess::AwaitLine(std::string_view text) {
    std::string skipped;
    std::string line;
    for (int next; (next = std::fgetc(stream)) != EOF;) {
        line += static_cast<char>(next);
        if (next != '\n') continue;
        if (line.find(text) != line.npos) return line;
        skipped += std::exchange(line, {});
    }
    throw std::runtime_error("a measurement failed\n" + skipped);
}

double ChildProcess::CoresUsedOver(double seconds) const {
    clockid_t clock;
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("the game has ended");
    const double cpuStart = Milliseconds(clock);
    const double start = Milliseconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // 1500 ms of processor time within 1000 ms gives 1.5.
    return (Milliseconds(clock) - cpuStart) / (Milliseconds() - start);
}

}  // namespace Brimo::Bench
