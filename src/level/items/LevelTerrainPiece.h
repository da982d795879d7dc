#pragma once

#include "level/items/LevelItem.h"

namespace Brimo {

class Material;
class Mesh;
class PhysicMaterial;
struct TextureConnection;

/// What blocks, edges and links of terrain share: two generated meshes, and a texture that carries on from
/// the piece that they hang on. Surface 0 is where a piece begins and surface 1 where it ends.
class LevelTerrainPiece : public LevelItem {
public:
    std::shared_ptr<Mesh> meshForRenderer;
    std::shared_ptr<Mesh> meshForCollider;

    Ref<GameObject> LevelObject() override;
    void Init() override;
    void Refresh() override;
    void PrepareForGame() override;
    const Slice3D* GetSurfaceSlice(int surfaceIndex) const override;
    void FillMaterialSlots() override;

    /// Regenerates both meshes.
    virtual void RefreshShape();
    /// From wall to wall, at a point of a surface.
    virtual float GetWidthAt(int surfaceIndex, Vec2 relativePosition) = 0;
    /// Empty slots for the walls, the margins, the top and the bottom.
    std::vector<std::shared_ptr<Material>> GetRendererMaterials() const { return {4, nullptr}; }
    std::shared_ptr<PhysicMaterial> GetPhysicsMaterial() const;

protected:
    /// The word for the kind of ground in names and resource paths; empty for plain ground.
    virtual std::string_view GroundName() const { return {}; }
    /// Likewise for the shape; empty for a block.
    virtual std::string_view ShapeName() const { return {}; }
    virtual std::string PreparedName() const;
    /// The resource path of its `MaterialsTerrain`.
    virtual std::string MaterialsPath() const;
    virtual void UpdateName();
    /// Whether it hangs by one of its ends, flush with a piece of terrain.
    virtual bool IsConnected();
    virtual MeshStats GenerateRendererMesh(Mesh& mesh) = 0;
    virtual MeshStats GenerateColliderMesh(Mesh& mesh) = 0;

    bool HasTerrainParent() const { return anchorParent && anchorParent->type == ItemType::terrain; }
    /// Whether it hangs by one of its ends, flush with its parent of whatever type.
    bool HangsFlushByAnEnd();
    /// Tells a generator to carry on the parent's texture.
    void ConnectToParent(TextureConnection& generator);

    /// The cross-sections of the renderer mesh at its two ends; without edges while there is none.
    Slice3D slice0;
    Slice3D slice1;

private:
    void CalculateInversConnect();
    void RefreshRendererMesh();
    void RefreshColliderMesh();
};

}  // namespace Brimo
