#pragma once

#include "geometry/generators/GeneratorTerrainLink.h"
#include "level/items/LevelTerrainCorners.h"

namespace Brimo {

/// Joins a wide terrain, at surface 0, to a narrow one. Hung by surface 1, it widens the track.
class LevelTerrainLink : public LevelTerrainCorners {
public:
    float widthIn = 5.0f;
    float widthOut = 1.0f;

    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;
    float GetWidthAt(int surfaceIndex, Vec2) override { return surfaceIndex == 1 ? widthOut : widthIn; }

private:
    std::string_view ShapeName() const override { return "Link"; }
    float Length() const override { return 2.0f * cornerRadius; }
    MeshStats GenerateRendererMesh(Mesh& mesh) override;
    MeshStats GenerateColliderMesh(Mesh& mesh) override;

    GeneratorTerrainLink CreateGenerator(int cornerRezolution) const;
};

}  // namespace Brimo
