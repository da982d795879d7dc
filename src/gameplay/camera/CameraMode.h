#pragma once

namespace Brimo {

/// Who moves the game camera. The last two serve development.
enum class CameraMode { game, gamefinish, freelook, mouseorbit };

}  // namespace Brimo
