#pragma once

#include "level/files/AuthoredLevel.h"
#include "pilot/Course.h"

namespace Brimo::Pilot {

/// One line of a level file's "pilot" list. docs/levels.md says what each member does.
struct Hint {
    std::string at;
    std::optional<float> speed;
    std::optional<float> side;
    std::optional<float> wait;
    std::vector<std::string> detour;

    void DescribeFields(Fields& fields);
};

/// The pieces of a level file that the pilot rolls over, in order, and the file's hints.
struct Route {
    std::vector<TrackLine> pieces;
    std::vector<Hint> hints;

    /// Throws `DataError` for hints that make no sense.
    static Route Of(const AuthoredLevel& level);
};

}  // namespace Brimo::Pilot
