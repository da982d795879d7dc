#pragma once

namespace Brimo {

/// The scene that the game starts in. Every other one is a tool.
inline constexpr const char* mainScene = "Main";

}  // namespace Brimo
