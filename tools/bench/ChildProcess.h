#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace Brimo::Bench {

/// A fork of this process. Each measurement gets one, so that none finds the heap or the shaders of another.
class ChildProcess {
public:
    /// What the body writes to the stream `output` can be read here.
    ChildProcess(int output, const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    /// Asks it to quit, and waits until it has.
    ~ChildProcess();

    /// Runs `measure` in a child and gives its answer. Throws when there is none.
    static Json::Value Ask(const std::function<Json::Value()>& measure);

    /// The next line that contains `text`. Throws, with what the child said instead, if it ends first.
    std::string AwaitLine(std::string_view text);
    /// Waits, and gives how many cores the child kept busy meanwhile.
    double CoresUsedOver(double seconds) const;

private:
    pid_t process;
    std::FILE* stream;
};

}  // namespace Brimo::Bench
