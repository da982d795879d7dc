/*
 * Turns the vertical angle into the horizontal one by scaling the tangent of the half angle, since
 * the angle itself does not grow in step with the aspect ratio.
 */
#pragma once

#include "engine/render/Camera.h"

namespace Brimo::CameraUtils {

/// In radians unless `inDegrees`.
inline float GetHorizontalFieldOfView(const Camera& camera, bool inDegrees) {
    const float radians =
        2.0f * std::atan(std::tan(camera.fieldOfView * Math::degToRad / 2.0f) * camera.Aspect());
    return inDegrees ? radians * Math::radToDeg : radians;
}

}  // namespace Brimo::CameraUtils
