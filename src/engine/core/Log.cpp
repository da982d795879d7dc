/*
 * Sends each log line to two places that are decided separately: standard error, if its severity
 * reaches the printed threshold, and the current listener, whatever the threshold says. The
 * console logger and the listener are statics inside functions, so they are built at first use.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include <utility>

namespace Brimo::Log {
namespace {

constinit Severity printedSeverity = Severity::Warning;

Listener& CurrentListener() {
    static Listener listener;
    return listener;
}

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        // The logger's own level is opened fully, since spdlog starts at info and would drop debug
        // lines that `printedSeverity` lets through.
        logger.set_level(spdlog::level::debug);
        return logger;
    }();
    return console;
}

}  // namespace

void Write(Severity severity, std::string_view text) {
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};
    if (severity >= printedSeverity) Console().log(levels[static_cast<std::size_t>(severity)], text);
    if (CurrentListener()) CurrentListener()(severity, text);
}

void SetPrintedSeverity(Severity severity) {
    printedSeverity = severity;
}

Listener SetListener(Listener listener) {
    return std::exchange(CurrentListener(), std::move(listener));
}

}  // namespace Brimo::Log
