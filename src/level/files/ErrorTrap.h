#pragma once

#include <optional>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"

namespace Brimo {

/// Remembers the first error that is logged while it lives, for work that must not pass over one.
class ErrorTrap {
public:
    ErrorTrap() {
        previous = Log::SetListener([this](Log::Severity severity, std::string_view text) {
            if (severity == Log::Severity::Error && !error) error = text;
            if (previous) previous(severity, text);
        });
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ~ErrorTrap() { Log::SetListener(std::move(previous)); }

    /// Throws it as a `DataError`, if there was one.
    void Rethrow() const {
        if (error) throw DataError(*error);
    }

private:
    Log::Listener previous;
    std::optional<std::string> error;
};

}  // namespace Brimo
