#pragma once

#include <climits>

namespace Brimo {

/// Adds one to a count and gives the result. It stops at the largest int, since a count that was read from a
/// file may be anything.
constexpr int CountUp(int& count) {
    return count < INT_MAX ? ++count : count;
}

}  // namespace Brimo
