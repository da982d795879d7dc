/*
 * Declares the crate, which supplies its mesh and collider to the box item base by overriding its
 * private hooks.
 */
#pragma once

#include "level/items/obstacles/LevelBoxItem.h"

namespace Brimo {

/// A loose crate. Surfaces: 0 bottom, 1 top, 2 front, 3 back, 4 right, 5 left.
class LevelPushBox : public LevelBoxItem {
public:
    // Mass for each cubic unit of volume.
    static constexpr float density = 3.0f;

    // Full lengths of the sides, not half lengths.
    Vec3 size{1.0f};
    float edgeSize = 0.02f;
    float cornerSize = 0.25f;

    Ref<GameObject> LevelObject() override;
    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;

private:
    std::string_view Kind() const override { return "PushBox"; }
    GameObject& Body() override { return *LevelObject(); }
    std::vector<Surface> Surfaces() const override;
    MeshStats GenerateMesh(Mesh& mesh) const override;
    // Centred on the object and as large as `size`, whatever the edge and corner sizes are.
    Box ColliderBox() const override { return {{}, size}; }
};

}  // namespace Brimo
