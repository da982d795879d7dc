#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace Brimo {

/// An exact amount of money, never negative: 2.99 is {299, 2}.
struct Decimal {
    std::uint64_t digits = 0;
    std::size_t places = 0;

    std::string ToString() const {
        std::string text = fmt::format("{:0{}}", digits, places + 1);
        if (places > 0) text.insert(text.size() - places, ".");
        return text;
    }
    bool operator==(const Decimal&) const = default;
};

}  // namespace Brimo
