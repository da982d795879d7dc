#pragma once

#include <functional>
#include <memory>

#include "engine/render/Material.h"

namespace Brimo {

/// The picture of all that lies far from the track: a sky, and a landscape seen from one unit above it. It
/// holds only the band of elevations that the chase camera looks at, and where it is transparent the sky's
/// plain gradient shows, which is also how distance turns to haze.
namespace Panorama {

/// A way to look, in degrees. The azimuth runs from 0 to 360, clockwise from +z.
struct View {
    float azimuth;
    float elevation;
    Vec3 direction;

    /// Where it meets a level sheet one unit above or below the eye, the sheet bent down by `sag` degrees.
    Vec2 OnSheet(float sag = 0.0f) const;
    /// In degrees right of and above another way to look.
    Vec2 From(float otherAzimuth, float otherElevation) const;
};

/// A visible point of the landscape.
struct Spot {
    Vec2 place;
    /// Of the point itself, which on a cliff or a wall is below the height of `place`.
    float height;
    Vec3 normal;
    /// How squarely the sun strikes it, 0..1.
    float sunlight;
};

struct Scenery {
    Color (*sky)(const View&) = nullptr;
    /// The next two are null where there is no ground.
    float (*height)(Vec2 place) = nullptr;
    Color (*ground)(const Spot&) = nullptr;
    /// The distance at which the haze has swallowed half.
    float visibility = 12.0f;
};

std::shared_ptr<Texture> Paint(const Scenery& scenery, Vec3 toSun);
/// Puts a painted panorama on a sky material.
void Mount(std::shared_ptr<Texture> panorama, Material& sky);

/// `top` laid over `bottom`, both with their alpha.
Color Over(Color top, Color bottom);
/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the lower.
inline float Ramp(float from, float to, float value) {
    return Math::SmoothStep(0.0f, 1.0f, Math::InverseLerp(from, to, value));
}

}  // namespace Panorama

}  // namespace Brimo
