/*
 * Paints a Scenery into a texture one column at a time, and fits the result to a sky material. A
 * column walks over the ground from near to far and fills the rows that each step raises into
 * view, so nearer ground hides what lies behind it; the sky gets the rows left over. Colours are
 * summed with premultiplied alpha, and `At` turns them back to straight alpha for the texture.
 */
#include "content/arenas/Panorama.h"

#include <vector>

namespace Brimo {
namespace Panorama {
namespace {

constexpr int width = 4096;
constexpr int height = 1024;
constexpr float lowestElevation = -64.0f;
constexpr float highestElevation = 36.0f;
constexpr float rowsPerDegree = height / (highestElevation - lowestElevation);
/// Degrees over which the band's two edges fade into the gradient.
constexpr float edgeFade = 9.0f;

// The landscape is walked outwards in steps of about one row of flat ground.
constexpr float nearestGround = 0.4f;
constexpr float farthestGround = 60.0f;
// Growing by a share of the distance takes about 1,250 steps from the nearest ground to the
// farthest.
constexpr float stride = 1.004f;

// Row 0 lies at -64 degrees and each degree takes 10.24 rows, so the horizon falls at about row
// 655.
float ElevationOf(float row) {
    return lowestElevation + row / rowsPerDegree;
}

Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

/// One column of the picture, filled from the bottom up, with premultiplied alpha.
class Column {
public:
    Column(const Scenery& scenery, Vec3 toSun, float azimuth)
        : scenery(scenery),
          toSun(toSun),
          azimuth(azimuth),
          heading(std::sin(azimuth * Math::degToRad), std::cos(azimuth * Math::degToRad)) {
        pixels.fill(Colors::clear);
        // A scenery without a height function skips the walk, and its sky fills the column from
        // the bottom row.
        for (float distance = nearestGround; scenery.height && distance < farthestGround; distance *= stride)
            AddGroundAt(distance);
        FillUpTo(height, [&](float elevation) { return SkyAt(elevation); });
    }

    Color At(int row) const {
        const float elevation = ElevationOf(static_cast<float>(row));
        // The 0.2 degrees keep the outermost rows fully clear. Beyond the band the clamped texture
        // repeats them, and any colour there would smear up and down the sky.
        const float fade =
            Ramp(0.0f, edgeFade, std::min(elevation - lowestElevation, highestElevation - elevation) - 0.2f);
        const Color pixel = pixels[row];
        // Divides the alpha back out; the lower bound avoids a division by zero in clear pixels.
        return (pixel * (1.0f / std::max(pixel.a, 1e-4f))).WithAlpha(pixel.a * fade);
    }

private:
    /// A row that is only partly covered gets its share, which smooths every skyline.
    template <class Paint>
    void FillUpTo(float top, Paint paint) {
        // With `filled` at 10.25 and `top` at 11.5, row 10 gets 0.75 of its paint and row 11 gets
        // 0.5; the next call goes on from 11.5. The cap at `height` keeps the rows inside the
        // array.
        for (top = std::min<float>(top, height); filled < top;) {
            const int row = static_cast<int>(filled);
            const float end = std::min(static_cast<float>(row + 1), top);
            pixels[row] =
                pixels[row] + Premultiplied(paint(ElevationOf((filled + end) / 2.0f))) * (end - filled);
            filled = end;
        }
    }

    void AddGroundAt(float distance) {
        const Vec2 place = heading * distance;
        const float ground = scenery.height(place);
        // The eye is one unit above height 0. Flat ground at distance 1 is seen at -45 degrees,
        // which is row 194.56.
        const float top =
            (std::atan2(ground - 1.0f, distance) * Math::radToDeg - lowestElevation) * rowsPerDegree;
        // Nearer ground already covers this line of sight.
        if (top <= filled) return;

        const float step = distance * (stride - 1.0f) * 1.5f;
        // The height differences to two neighbours give the slope: ground that rises towards +x
        // tilts the normal towards -x.
        const Vec3 normal = Math::Normalized(Vec3(scenery.height(place - Vec2(step, 0.0f)) - ground, step,
                                                  scenery.height(place - Vec2(0.0f, step)) - ground));
        // The first factor halves with each `visibility` of distance. The second falls from 1 at
        // 42 units to 0 at 60, so the landscape has no visible end.
        const float clearness =
            std::exp2(-distance / scenery.visibility) * Ramp(farthestGround, 0.7f * farthestGround, distance);
        FillUpTo(top, [&](float elevation) {
            // Follows the line of sight to this distance to find how high up a cliff the pixel
            // lies.
            const float seenHeight = 1.0f + distance * std::tan(elevation * Math::degToRad);
            return scenery
                .ground(
                    {place, std::min(seenHeight, ground), normal, Math::Clamp01(Math::Dot(normal, toSun))})
                .WithAlpha(clearness);
        });
    }

    Color SkyAt(float elevation) const {
        const Vec2 level = heading * std::cos(elevation * Math::degToRad);
        return scenery.sky({azimuth, elevation, {level.x, std::sin(elevation * Math::degToRad), level.y}});
    }

    const Scenery& scenery;
    Vec3 toSun;
    float azimuth;
    Vec2 heading;
    std::array<Color, height> pixels;
    float filled = 0.0f;
};

}  // namespace

Vec2 View::OnSheet(float sag) const {
    // The slope is kept to at least half a degree, or the sheet would run off to infinity at the
    // horizon.
    const float slope = std::tan(std::max(std::abs(elevation) + sag, 0.5f) * Math::degToRad);
    return Math::Normalized(Vec2(direction.x, direction.z)) / slope;
}

Vec2 View::From(float otherAzimuth, float otherElevation) const {
    // Takes the short way round: azimuth 5 seen from 335 is 30 to the right, not 330 to the left.
    return {Math::DeltaAngle(otherAzimuth, azimuth), elevation - otherElevation};
}

std::shared_ptr<Texture> Paint(const Scenery& scenery, Vec3 toSun) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->wrapMode = WrapMode::Clamp;
    texture->filterMode = FilterMode::Bilinear;
    texture->hasMipMaps = false;
    for (int x = 0; x < width; ++x) {
        const Column column(scenery, toSun, (static_cast<float>(x) + 0.5f) * 360.0f / width);
        for (int row = 0; row < height; ++row) texture->SetPixel(x, row, column.At(row));
    }
    return texture;
}

void Mount(std::shared_ptr<Texture> panorama, Material& sky) {
    constexpr float band = highestElevation - lowestElevation;
    sky.SetTexture("_MainTex", std::move(panorama));
    // The sky's texture coordinate runs from 0 at -90 degrees to 1 at 90. Scale 1.8 and offset
    // -0.26 move -64 degrees to 0 and 36 degrees to 1.
    sky.SetTextureScale("_MainTex", {1.0f, 180.0f / band});
    sky.SetTextureOffset("_MainTex", {0.0f, (-90.0f - lowestElevation) / band});
}

Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1.0f - top.a);
    // Where both are clear there is no share to work out, and dividing would give 0 / 0.
    return alpha > 0.0f ? Math::Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

}  // namespace Panorama

}  // namespace Brimo
