#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The program's log. An error means that something is broken: tests fail on any they do not expect.
namespace Brimo::Log {

enum class Severity { Debug, Info, Warning, Error };

/// Sees every line, whether or not it is printed.
using Listener = std::function<void(Severity, std::string_view)>;

void Write(Severity severity, std::string_view text);
/// Lines below this severity are not printed. Warning at first.
void SetPrintedSeverity(Severity severity);
/// Replaces the listener and gives the old one back.
Listener SetListener(Listener listener);

/// Writes at one severity: a plain text as it stands, or a format with its arguments.
template <Severity severity>
struct Writer {
    void operator()(std::string_view text) const { Write(severity, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(severity, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr Writer<Severity::Debug> Debug;
inline constexpr Writer<Severity::Info> Info;
inline constexpr Writer<Severity::Warning> Warning;
inline constexpr Writer<Severity::Error> Error;

/// Runs game code from the engine: an exception that leaves it is logged, and the game goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Error("Uncaught exception: {}", error.what());
    }
}

}  // namespace Brimo::Log
