#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/OrientedPoint.h"

namespace Brimo {

namespace Pilot {

/// The level distance between two points of a course. Places on a course are indices of its points.
inline constexpr float spacing = 0.5f;
inline constexpr float sphereRadius = 0.5f;

constexpr int PointsIn(float distance) {
    return static_cast<int>(distance / spacing);
}
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

enum class Ground {
    Firm,
    Ice,
    Restless,  ///< No place to wait: it crumbles, tilts or runs.
    Pad,       ///< A trampoline.
    Gap,
    Ferried,  ///< A gap that moving platforms cross.
};

/// A change to how a stretch is driven, from the level's hints or found by trying.
struct Adjustment {
    int from = 0;
    int to = 0;
    std::optional<float> speed = {};  ///< In place of what the pilot would choose.
    float boldness = 1.0f;            ///< A factor on what it would choose.
    std::optional<float> side = {};   ///< How far to the right of the middle to keep.
    std::optional<float> wait = {};   ///< Seconds to stand at `from`.
};

/// A flat rectangle to stand on, and where it is at each moment of a run.
struct Deck {
    static constexpr float sampleInterval = 0.1f;

    Vec2 halfSize;
    std::vector<OrientedPoint> poses;  ///< Of the middle of its top. One, if it stands still.

    OrientedPoint PoseAt(float time) const;
};

/// All that the pilot knows of a level: the way from start to finish and what lies on it.
struct Course {
    struct Point {
        Vec3 position;  ///< Of a sphere on the middle of the track.
        Vec3 right;     ///< Level.
        float halfWidth = 0.0f;
        Ground ground = Ground::Firm;
        int piece = 0;
        bool isLanding = false;  ///< Far enough from any gap to aim a flight at.

        bool IsGap() const { return ground == Ground::Gap || ground == Ground::Ferried; }
    };

    /// Something on the track, by how far its sides are to the right of the middle.
    struct Feature {
        int from = 0;
        int to = 0;
        float left = 0.0f;
        float right = 0.0f;
    };

    struct Pad {
        Feature area;
        Vec3 direction;
        float force = 0.0f;
    };

    /// From standing at `from`, over moving platforms, to standing at `to`.
    struct Ferry {
        int from = 0;
        int to = 0;
        std::vector<Deck> decks;  ///< The two banks included.
    };

    std::vector<Point> points;
    std::vector<std::string> pieceKeys;
    int finish = 0;
    /// The level's checkpoints and then its gates, each in the level's order.
    std::vector<Feature> checkpoints;
    std::vector<int> spawnpoints;  ///< In course order.
    std::vector<Feature> obstacles;
    std::vector<Feature> spawners;  ///< Of objects and of shots, from portal to portal.
    std::vector<Pad> pads;
    std::vector<Ferry> ferries;
    std::vector<Adjustment> hints;

    /// The index is clamped.
    const Point& At(int index) const { return points[Math::Clamp(index, 0, Last())]; }
    int Last() const { return static_cast<int>(points.size()) - 1; }
    int Nearest(Vec3 position) const;
    const std::string& KeyAt(int index) const { return pieceKeys[At(index).piece]; }
};

}  // namespace Pilot
}  // namespace Brimo
