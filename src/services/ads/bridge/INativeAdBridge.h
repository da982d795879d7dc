#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Brimo {

/// The ad network's native side. Its methods are called by name, and it answers by name too, through
/// `KelvorAdverManager::Receive`.
class INativeAdBridge {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string>;

    virtual ~INativeAdBridge() = default;

    virtual Value Call(const std::string& method, const std::vector<Value>& arguments) = 0;
};

}  // namespace Brimo
