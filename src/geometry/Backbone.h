#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/BackboneNode.h"
#include "geometry/Wave.h"

namespace Brimo {

/// What an author sets of a backbone: five waves, each with a scale and its phases in periods. The
/// defaults are a straight piece along +z, 4 long and 4 wide.
struct BackboneShape {
    WaveType xWave = WaveType::Zero, yWave = WaveType::Zero, zWave = WaveType::Linear;
    float xScale = 0.0f, yScale = 0.0f, zScale = 4.0f;
    float xStart = 0.0f, yStart = 0.0f, zStart = 0.0f;
    float xFinish = 0.5f, yFinish = 0.5f, zFinish = 0.5f;

    // Twist (in degrees) and width follow arc length, not t.
    WaveType twistWave = WaveType::Zero, widthWave = WaveType::Zero;
    float twistScale = 0.0f, widthScale = 0.0f;
    float twistStart = 0.0f, widthStart = 0.0f;
    float twistFinish = 0.5f, widthFinish = 0.5f;
    float twistInitial = 0.0f, widthInitial = 4.0f;

    float arcDegrees = 0.0f;  ///< The angle of the arc and circle waves.
    bool upLock = true;       ///< Up stays the world's; otherwise it is carried along the spine.

    bool operator==(const BackboneShape&) const = default;
    void DescribeFields(Fields& fields);
};

/// The spine of a piece of track or of a platform's path: a curve from the owner's origin over t = 0..1.
/// It measures itself again whenever its shape has changed.
class Backbone : public BackboneShape {
public:
    static constexpr float noExtraNode = -1.0f;

    bool ArcValid() const { return CountAxes(WaveType::ArcCos) == 1 && !ArcNotValid(); }
    bool ArcNotValid() const { return CountAxes(WaveType::ArcCos) != CountAxes(WaveType::ArcSin); }
    bool CircleValid() const { return CountAxes(WaveType::CircleCos) == 1 && !CircleNotValid(); }
    bool CircleNotValid() const { return CountAxes(WaveType::CircleCos) != CountAxes(WaveType::CircleSin); }
    /// Its arc and circle axes come in pairs, and it has a length.
    bool IsValid();

    void SetDirty() { measuredShape.reset(); }
    bool IsDirty() const { return measuredShape != static_cast<const BackboneShape&>(*this); }
    void CalculateLength();
    float Length();

    /// Why one of its waves has more periods than the cross-sections that are at most `maxSegmentLength`
    /// apart can show, naming its fields; nothing when each can be shown. Without this, the periods alias
    /// between the samples, and the length and the mesh both come out as another shape.
    std::optional<std::string> UnshownWave(float maxSegmentLength);
    /// Nodes evenly spaced by arc length, with one more at each given distance from an end. Empty when the
    /// backbone is not valid. Throws `DataError` unless `maxSegmentLength` is positive.
    std::vector<BackboneNode> GetNodes(float maxSegmentLength,
                                       float additionalStartNodeDistance = noExtraNode,
                                       float additionalEndNodeDistance = noExtraNode);
    std::vector<BackboneNode> Split(int segmentCount, float additionalStartNodeDistance = noExtraNode,
                                    float additionalEndNodeDistance = noExtraNode);

    Vec3 GetPosition(float t) const;
    Vec3 GetForward(float t) const;
    Vec3 GetNearestNonVerticalForward(float t) const;
    /// Each frame builds on the one before it, so nodes are taken in order.
    BackboneNode GetNode(float t, float distanceTo0, Quat& previousUntwistedRotation);

private:
    using WaveFunction = decltype(&Wave::GetValue);

    Vec3 Sample(WaveFunction function, float t) const;
    int CountAxes(WaveType type) const { return (xWave == type) + (yWave == type) + (zWave == type); }

    std::optional<BackboneShape> measuredShape;
    float length = 0.0f;
};

/// The axes that take part in an arc, which needs two.
struct ArcLocks {
    bool arcX = false, arcY = false, arcZ = false;

    int LockCount() const { return arcX + arcY + arcZ; }
    bool IsInvalidArc() const { return LockCount() == 1; }
    bool IsValidArc() const { return LockCount() == 2; }
};

}  // namespace Brimo
