#pragma once

#include "level/items/obstacles/LevelObstacle.h"

namespace Brimo {

class Material;
class Mesh;
class PhysicMaterial;

/// An obstacle whose body is a generated box mesh with a box collider.
class LevelBoxItem : public LevelObstacle {
public:
    std::shared_ptr<Mesh> meshForRenderer;

    /// Throws what the generator throws for these sizes.
    void CheckSettings() override;
    /// Slot n gets the resource "Materials/<kind><n + 1>".
    void FillMaterialSlots() override;

    /// One empty slot for each submesh.
    std::vector<std::shared_ptr<Material>> GetRendererMaterials() const;
    /// The resource "PhysicsMaterials/<kind>".
    std::shared_ptr<PhysicMaterial> GetPhysicsMaterial() const;

protected:
    struct Box {
        Vec3 center;
        Vec3 size;
    };

    /// Its name in resource paths.
    virtual std::string_view Kind() const = 0;
    /// The object that carries the mesh and the collider.
    virtual GameObject& Body() = 0;
    virtual MeshStats GenerateMesh(Mesh& mesh) const = 0;
    virtual Box ColliderBox() const = 0;

    void RefreshShape();

private:
    void RefreshRendererMesh();
    void RefreshCollider();
};

}  // namespace Brimo
