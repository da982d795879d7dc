#pragma once

#include "level/items/obstacles/LevelPlatform.h"

namespace Brimo {

/// A seesaw that tilts about its x axis: under the sphere's weight, or on a timetable.
///
/// Surfaces: 0 front edge, 1 rear edge, 2 left side, 3 right side, 4 top. They do not tilt.
class LevelBalancePlatform : public LevelPlatform {
public:
    float platformHeight = 0.3f;  ///< The thickness at the two ends.
    float middleHeight = 0.6f;    ///< The thickness at the axis, which runs halfway through it.
    float platformNutWidth = 0.13f;
    float nutSpacing = 0.003f;
    float nutStationaryAdjustment = 0.01f;
    float platformAngle = 15.0f;  ///< The greatest tilt either way, in degrees.
    bool automaticMovement = false;
    bool startBackwards = false;
    float mass = 5.0f;

    LevelBalancePlatform();

    void Init() override;
    void Refresh() override;
    void PrepareForGame() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    std::vector<TrackPoint> CenterLine() override { return LineAcross(platformWidth); }
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;

    Vec3 Size() const { return {platformWidth, platformHeight, platformLength}; }

    /// The point along an edge through `center`; values outside 0..1 give its ends.
    static OrientedPoint GetEdgePoint(Vec2 relativePosition, const OrientedPoint& center, float width) {
        return GetRectangleSurfacePoint(glm::clamp(relativePosition, 0.0f, 1.0f), center, width, 0.0f);
    }

private:
    std::string_view Kind() const override { return "BalancePlatform"; }
    std::vector<Surface> Surfaces() const override;
    MeshStats GenerateMesh(Mesh& mesh) const override;
    Box ColliderBox() const override;

    /// `number` is 1 on the left and 2 on the right.
    Transform& Nut(bool isMoving, int number);
    void RefreshNuts();
    void SetTilt(float degrees);
};

}  // namespace Brimo
