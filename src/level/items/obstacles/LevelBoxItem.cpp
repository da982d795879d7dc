/*
 * Gives an obstacle's body its mesh, renderer and collider from what the subclass supplies: a
 * kind, a body, a generator and a collider box. RefreshShape does the mesh first and the collider
 * second. FillMaterialSlots needs the renderer to exist already, since it fills the slots that the
 * mesh step laid out.
 */
#include "level/items/obstacles/LevelBoxItem.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo {

void LevelBoxItem::CheckSettings() {
    // The trial mesh is thrown away, so a check leaves meshForRenderer as it was.
    Mesh trial;
    GenerateMesh(trial);
    const Vec3 size = ColliderBox().size;
    Require(std::min({size.x, size.y, size.z}) > 0.0f, "colliderPadding leaves no collider");
}

void LevelBoxItem::FillMaterialSlots() {
    int number = 0;
    for (std::shared_ptr<Material>& slot : Body().GetComponent<MeshRenderer>()->sharedMaterials) {
        slot = Resources::Load<Material>(fmt::format("Materials/{}{}", Kind(), ++number));
    }
}

std::vector<std::shared_ptr<Material>> LevelBoxItem::GetRendererMaterials() const {
    return std::vector<std::shared_ptr<Material>>(meshForRenderer ? meshForRenderer->subMeshes.size() : 0);
}

std::shared_ptr<PhysicMaterial> LevelBoxItem::GetPhysicsMaterial() const {
    return Resources::Load<PhysicMaterial>(fmt::format("PhysicsMaterials/{}", Kind()));
}

void LevelBoxItem::RefreshShape() {
    Body().GetTransform().SetLocalScale(Vec3(1.0f));
    RefreshRendererMesh();
    RefreshCollider();
}

void LevelBoxItem::RefreshRendererMesh() {
    // The mesh is created once and refilled after that, so later refreshes keep the same mesh
    // object.
    if (!meshForRenderer) meshForRenderer = Mesh::Create(GetName() + "_renderer");
    meshStats = GenerateMesh(*meshForRenderer);
    GetOrAddComponent_<MeshFilter>(Body()).sharedMesh = meshForRenderer;
    // This puts empty slots in place of loaded materials, so FillMaterialSlots has to follow a
    // refresh.
    GetOrAddComponent_<MeshRenderer>(Body()).sharedMaterials = GetRendererMaterials();
}

void LevelBoxItem::RefreshCollider() {
    BoxCollider& collider = GetOrAddComponent_<BoxCollider>(Body());
    collider.material = GetPhysicsMaterial();
    collider.SetCenter(ColliderBox().center);
    collider.SetSize(ColliderBox().size);
}

}  // namespace Brimo
