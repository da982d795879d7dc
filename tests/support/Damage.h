#pragma once

#include <array>
#include <functional>
#include <string>

namespace Brimo {

/// A way in which a text file is damaged whole, as one bad byte or a write cut short leaves it.
struct Damage {
    const char* name;
    std::function<std::string(std::string text)> apply;
};

/// The first quote turned into a letter, and the second half gone.
inline const std::array<Damage, 2> textDamages{{
    {"a quote changed", [](std::string text) { return text.replace(text.find('"'), 1, "x"); }},
    {"cut in half", [](std::string text) { return text.substr(0, text.size() / 2); }},
}};

}  // namespace Brimo
