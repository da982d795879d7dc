#pragma once

namespace Brimo {

class Camera;

namespace CameraUtils {

/// In radians unless `inDegrees`.
float GetHorizontalFieldOfView(const Camera& camera, bool inDegrees);

}  // namespace CameraUtils
}  // namespace Brimo
