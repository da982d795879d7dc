#pragma once

#include "geometry/Backbone.h"
#include "level/items/obstacles/LevelPlatform.h"

namespace Brimo {

/// A slab that travels along backbones joined end to end.
///
/// Surfaces: 0 rear edge, 1 front edge, 2 left edge, 3 right edge, 4 the path itself. The v of a surface
/// point says where on the path the slab is taken to be.
class LevelMovingPlatform : public LevelPlatform {
public:
    static constexpr float nodeRezolution = 0.5f;
    static constexpr float thickness = 0.4f;

    std::vector<Backbone> backbones{Backbone()};
    Quat startRotation;  ///< Of the slab, relative to the path.
    bool followPathRotation = true;
    int startDirection = 1;  ///< Below 1 is backwards.

    /// The path as last sampled, in the level object's space, and the segment that each node is from.
    std::vector<BackboneNode> allNodes;
    std::vector<int> editorNodesBackbones;
    bool editorWarningInvalidBackbone = false;

    Ref<GameObject> LevelObject() override;
    void Refresh() override;
    void PrepareForGame() override;
    Vec2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override;
    std::vector<TrackPoint> CenterLine() override;
    void DescribeSettings(Fields& fields) override;
    void DescribeFields(Fields& fields) override;
    void CheckSettings() override;

    Vec3 Size() const { return {platformWidth, thickness, platformLength}; }
    void AddPathSegment() { backbones.emplace_back(); }
    /// Does nothing for an index out of range.
    void RemovePathSegment(int index);
    /// `t` is clamped, and spread evenly over the nodes. Without a path this is the origin.
    BackboneNode GetBackboneNodeOnPath(float t) const;
    OrientedPoint GetPointOnPath(float t) const { return GetBackboneNodeOnPath(t); }

private:
    std::string_view Kind() const override { return "MovingPlatform"; }
    /// Those of a slab at the origin.
    std::vector<Surface> Surfaces() const override;
    MeshStats GenerateMesh(Mesh& mesh) const override;
    Box ColliderBox() const override { return {Dir::down * thickness * 0.5f, PaddedSize(thickness)}; }

    /// Keeps the old nodes when a segment is not valid.
    void RefreshPath();
    void RefreshPlatform();
    OrientedPoint SlabPoseAt(const OrientedPoint& node) const;
};

}  // namespace Brimo
