#pragma once

#include "level/items/obstacles/LevelObstacle.h"

namespace Brimo {

class Conveyor;
class Mesh;

/// A belt that runs along its +z, with its top at y = 0 and a low step at each end.
///
/// Surfaces: 0 rear edge, 1 front edge, 2 right side, 3 left side, 4 the belt's top.
class LevelConveyor : public LevelObstacle {
public:
    static constexpr float MIN_LENGTH = 1.1f;
    static constexpr float MAX_SPEED = 20.0f;

    float width = 4.0f;
    float length = 4.0f;            ///< Steps included.
    float speed = 10.0f;            ///< Units a second; clamped to 0..`MAX_SPEED`.
    bool revertToOriginal = false;  ///< Shows the two source meshes unstretched.
    float physicalStepHeight = 0.015f;

    /// From the template. The step is one unit wide; the belt is symmetrical in x and z.
    std::shared_ptr<Mesh> originalMeshVisualStep;
    std::shared_ptr<Mesh> originalMeshVisualBelt;

    void Init() override;
    void Refresh() override;
    void PrepareForGame() override;
    std::vector<TrackPoint> CenterLine() override { return LineAcross(width); }
    void DescribeSettings(Fields& fields) override;
    void DescribeFields(Fields& fields) override;
    void CheckSettings() override;

private:
    std::vector<Surface> Surfaces() const override;

    Conveyor& GetConveyor();
    void RefreshMeshes();
    void RefreshStepMesh();
    void RefreshBeltMesh();
    void RefreshPartsLocation();

    std::shared_ptr<Mesh> meshForVisualStep;
    std::shared_ptr<Mesh> meshForVisualBelt;
};

}  // namespace Brimo
