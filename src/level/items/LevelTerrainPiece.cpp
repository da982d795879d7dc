/*
 * Runs the refresh that all pieces of terrain go through and leaves the shapes to the derived
 * classes. A refresh settles the name and texture direction, regenerates both meshes and then
 * places the piece. Texture continuity passes from parent to child: a child reads the parent's end
 * slice and direction flag, so the parent has to be refreshed first.
 */
#include "level/items/LevelTerrainPiece.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "geometry/MaterialsTerrain.h"
#include "geometry/generators/GeneratorCommon.h"
#include "level/LevelController.h"
#include "level/items/SelectParent.h"

namespace Brimo {

Ref<GameObject> LevelTerrainPiece::LevelObject() {
    return FindOrCreateLevelObject(Layers::TerrainStatic);
}

void LevelTerrainPiece::Init() {
    if (!IsAuthoring()) return;
    // Comes before the early return, so a piece that was initialized earlier gets its marker too.
    GetOrAddComponent_<SelectParent>(*LevelObject());
    if (levelItemInitialized) return;
    LevelItem::Init();
    Refresh();
}

// The order matters: the direction flag has to be settled before RefreshShape, since
// ConnectToParent hands it to the generator. The type is what HasTerrainParent of the pieces hung
// on this one tests.
void LevelTerrainPiece::Refresh() {
    type = ItemType::terrain;
    UpdateName();
    CalculateInversConnect();
    RefreshShape();
    RefreshLocation();
}

void LevelTerrainPiece::UpdateName() {
    std::string name = "Terrain ";
    // Empty words are skipped so that no double spaces appear: a slippery edge becomes "Terrain
    // Slippery Edge 12", a plain block "Terrain 12".
    for (const std::string_view word : {GroundName(), ShapeName()}) {
        if (!word.empty()) name.append(word).push_back(' ');
    }
    GetGameObject().name = name + std::to_string(instanceId);
}

std::string LevelTerrainPiece::PreparedName() const {
    return fmt::format("Terrain{}{}", GroundName(), ShapeName());
}

void LevelTerrainPiece::PrepareForGame() {
    HandOverLevelObject(PreparedName());
    LevelItem::PrepareForGame();
}

bool LevelTerrainPiece::HangsFlushByAnEnd() {
    // The parent is tested first, so the displacement is only worked out for a piece that hangs on
    // something.
    return anchorParent && (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) &&
           IsFlush(GetConnectDisplacement());
}

bool LevelTerrainPiece::IsConnected() {
    return HasTerrainParent() && HangsFlushByAnEnd();
}

void LevelTerrainPiece::CalculateInversConnect() {
    // The inequality acts as an exclusive or: leaving backwards flips the parent's flag, and doing
    // so under an already inverted parent gives false again. An unconnected piece starts afresh
    // with false.
    terrainInversConnect = IsConnected() && anchorParent->terrainInversConnect != LeavesParentBackwards();
}

// Requires a parent. The slice remains the parent's own and is null if the piece hangs on a
// surface other than an end, or if the parent has no slice yet.
void LevelTerrainPiece::ConnectToParent(TextureConnection& generator) {
    generator.connectSlice = anchorParent->GetSurfaceSlice(anchorSurfaceIndex);
    generator.inverseConnect = terrainInversConnect;
    generator.connectDisplacement = GetCumulatedConnectDisplacement().x;
}

const Slice3D* LevelTerrainPiece::GetSurfaceSlice(int surfaceIndex) const {
    if (surfaceIndex != 0 && surfaceIndex != 1) return nullptr;
    const Slice3D& slice = surfaceIndex == 0 ? slice0 : slice1;
    // A slice without edges has not been generated, so callers get null rather than an empty
    // cross-section.
    return slice.edges.empty() ? nullptr : &slice;
}

void LevelTerrainPiece::RefreshShape() {
    RefreshRendererMesh();
    RefreshColliderMesh();
}

void LevelTerrainPiece::RefreshRendererMesh() {
    // The mesh is created once and refilled on later refreshes, so it keeps the name it got at
    // first even if the piece is renamed.
    if (!meshForRenderer)
        meshForRenderer = Mesh::Create(GetName() + (ShapeName().empty() ? "" : "_renderer"));
    meshStats = GenerateRendererMesh(*meshForRenderer);

    GetOrAddComponent_<MeshFilter>(*LevelObject()).sharedMesh = meshForRenderer;
    MeshRenderer& renderer = GetOrAddComponent_<MeshRenderer>(*LevelObject());
    // This empties the slots on each refresh; FillMaterialSlots puts the real materials in.
    renderer.sharedMaterials = GetRendererMaterials();
    renderer.receiveShadows = true;
    renderer.castShadows = false;
}

void LevelTerrainPiece::RefreshColliderMesh() {
    if (!meshForCollider) meshForCollider = Mesh::Create(GetName() + "_collider");
    colliderStats = GenerateColliderMesh(*meshForCollider);

    MeshCollider& collider = GetOrAddComponent_<MeshCollider>(*LevelObject());
    collider.material = GetPhysicsMaterial();
    // Assigned after generation, so the collider receives the finished mesh.
    collider.SetSharedMesh(meshForCollider);
}

std::shared_ptr<PhysicMaterial> LevelTerrainPiece::GetPhysicsMaterial() const {
    return Resources::Load<PhysicMaterial>(fmt::format("PhysicsMaterials/Terrain{}", GroundName()));
}

std::string LevelTerrainPiece::MaterialsPath() const {
    if (!GroundName().empty()) return fmt::format("Materials/Terrain{}", GroundName());
    return fmt::format("Materials/Terrain_{}", LevelController::ParentLevel().environmentID);
}

void LevelTerrainPiece::FillMaterialSlots() {
    const auto set = Resources::Load<MaterialsTerrain>(MaterialsPath());
    Require(set != nullptr, "there are no materials " + MaterialsPath());
    GetOrAddComponent_<MeshRenderer>(*LevelObject()).sharedMaterials = set->InSubMeshOrder();
}

}  // namespace Brimo
