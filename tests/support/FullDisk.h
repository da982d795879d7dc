#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Brimo {

/// While it lives, no file of this process can grow, as on a full disk: every write fails with the system's
/// own reason.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }

    /// What the system says when a file may not grow.
    static constexpr const char* reason = "File too large";

private:
    rlimit before{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace Brimo
