/*
 * A small value type that holds a price as whole digits and a count of decimal places, and prints
 * it without floating point.
 */
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace Brimo {

/// An exact amount of money, never negative: 2.99 is {299, 2}.
struct Decimal {
    std::uint64_t digits = 0;
    int places = 0;

    std::string ToString() const {
        // {1999, 2} gives scale 100 and "19.99". The remainder is padded with zeros to `places`,
        // so {205, 2} prints "2.05", not "2.5".
        std::uint64_t scale = 1;
        for (int i = 0; i < places; ++i) scale *= 10;
        return places > 0 ? fmt::format("{}.{:0{}}", digits / scale, digits % scale, places)
                          : std::to_string(digits);
    }
    // Compares the members, not the amount: {20, 1} and {200, 2} are unequal.
    bool operator==(const Decimal&) const = default;
};

}  // namespace Brimo
