/*
 * Describes the cap by a width and a corner radius, with the radius also serving as its length.
 */
#pragma once

#include "geometry/generators/GeneratorTerrainEdge.h"
#include "level/items/LevelTerrainCorners.h"

namespace Brimo {

/// A rounded cap that closes the open end of a terrain.
class LevelTerrainEdge : public LevelTerrainCorners {
public:
    float width = 4.0f;

    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;
    float GetWidthAt(int, Vec2) override { return width; }

private:
    std::string_view ShapeName() const override { return "Edge"; }
    float Length() const override { return cornerRadius; }
    // Drops the base class's demand for a terrain parent, so the texture direction is also worked
    // out against a flush parent of another type.
    bool IsConnected() override { return HangsFlushByAnEnd(); }
    MeshStats GenerateRendererMesh(Mesh& mesh) override;
    MeshStats GenerateColliderMesh(Mesh& mesh) override;

    GeneratorTerrainEdge CreateGenerator(int cornerRezolution) const;
};

}  // namespace Brimo
