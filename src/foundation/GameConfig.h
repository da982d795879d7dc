#pragma once

namespace Brimo {

/// The tuning of the gameplay.
struct GameConfig {
    static inline constinit int INPUT_TYPE = 1;
    static inline constinit float TOPSPEED_MIN = 16.0f;
    static inline constinit float TOPSPEED_MAX = 22.0f;
    static inline constinit float HANDLING_MIN = 0.9f;
    static inline constinit float HANDLING_MAX = 1.5f;
};

}  // namespace Brimo
