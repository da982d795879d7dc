// The part of LevelController that merges and lists the meshes of a prepared level.

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/ObjectSpawner.h"
#include "gameplay/objects/SpawnerFallingObject.h"
#include "geometry/LevelCombineMeshesHandler.h"
#include "level/LevelController.h"

namespace Brimo {
namespace {

using Objects = std::vector<Ref<GameObject>>;

// CombineTerrain makes one pack for each of these submeshes, so each terrain needs at least this
// many materials; PackSceneObjects reads them with a checked index.
constexpr int terrainSubMeshCount = 4;
// Compared as whole names. The two nut and platform names ending in "Combined" and "Conveyors
// Statics" are given by CombineMeshes, so they must be changed in both places.
constexpr std::array<std::string_view, 5> namesWithOwnMesh{
    "Moving Platform", "Balance Nuts Stationary Combined", "Balance Platform Combined", "Conveyor Belt",
    "Conveyors Statics"};

/// The active objects from `root` down, in scene order.
Objects Hierarchy(const GameObject& root) {
    Objects objects;
    root.VisitHierarchy(false, [&](GameObject& object) { objects.push_back(object); });
    return objects;
}

// Null when the object has no mesh filter.
std::shared_ptr<Mesh> MeshOf(const GameObject& object) {
    const Ref<MeshFilter> filter = object.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

// Works for any component with these three parts. All three must be set, as they are dereferenced
// unchecked; an object without the component gives an empty list.
template <class Gate>
std::vector<std::shared_ptr<Mesh>> MeshesOfGate(const GameObject& object) {
    const Ref<Gate> gate = object.GetComponent<Gate>();
    if (!gate) return {};
    return {MeshOf(*gate->bobyMiddle), MeshOf(*gate->bobyEndLeft), MeshOf(*gate->bobyEndRight)};
}

/// May hold nulls.
std::vector<std::shared_ptr<Mesh>> GeneratedMeshesOf(const GameObject& object) {
    const std::string& name = object.name;
    // The prefix also takes in "Terrain Combined". After CombineTerrain an original terrain has no
    // filter, so its first entry is null, but its collider's mesh is still listed.
    if (name.starts_with("Terrain")) {
        const Ref<MeshCollider> collider = object.GetComponent<MeshCollider>();
        return {MeshOf(object), collider ? collider->SharedMesh() : nullptr};
    }
    if (name.starts_with("Push Box") || std::ranges::count(namesWithOwnMesh, name) > 0)
        return {MeshOf(object)};
    if (name == "CheckpointV2") return MeshesOfGate<CheckpointV2>(object);
    if (name == "FinishPlatform") return MeshesOfGate<FinishPlatform>(object);
    if (name == "Object Spawner") {
        const Ref<ObjectSpawner> spawner = object.GetComponent<ObjectSpawner>();
        // Only a box spawner with an object set adds a mesh, which is reached through the
        // spawner's reference.
        if (spawner && spawner->objectType == ObjectSpawner::ObjectType::box && spawner->spawningObject)
            return {MeshOf(spawner->spawningObject->GetGameObject())};
    }
    return {};
}

}  // namespace

void LevelController::CombineMeshes() {
    GameObject& root = GetGameObject();
    CombineChildMeshes(root, "Balance Nuts Stationary Combined", false, true, {"Balance Nut Stationary"});
    for (const Ref<GameObject>& object : Hierarchy(root)) {
        // The nuts of the platforms already merged are still in the list, destroyed.
        if (object && object->name.starts_with("Balance Platform"))
            CombineChildMeshes(*object, "Balance Platform Combined", true, false, {"Balance Nut Moving"});
    }
    CombineChildMeshes(root, "Conveyors Statics", false, true,
                       {"Conveyor Step Front", "Conveyor Step Back", "Conveyor Lid Front Left",
                        "Conveyor Lid Front Right", "Conveyor Lid Back Left", "Conveyor Lid Back Right"});
}

// Names are matched by their beginning, so "Conveyor Step Front" also takes in "Conveyor Step
// Front 2". When merging into the parent, the parent itself heads the list; a platform without
// nuts is therefore still combined and renamed.
void LevelController::CombineChildMeshes(GameObject& parent, std::string finalName, bool mergeInParent,
                                         bool identicalObjects,
                                         std::initializer_list<std::string_view> childrenNames) {
    Objects objectsToCombine;
    if (mergeInParent) objectsToCombine.push_back(parent);
    const Objects candidates = Hierarchy(parent);
    // An object is added once for each name it begins with, so no name in the list may be the
    // beginning of another, or that object would be merged twice.
    for (const std::string_view name : childrenNames) {
        std::ranges::copy_if(candidates, std::back_inserter(objectsToCombine),
                             [&](const auto& object) { return object->name.starts_with(name); });
    }
    if (objectsToCombine.empty()) return;

    GameObject& combined = LevelCombineMeshesHandler::CombineSceneObjects(
        objectsToCombine, mergeInParent ? &parent : nullptr, identicalObjects);
    combined.name = std::move(finalName);
    if (!mergeInParent) combined.GetTransform().SetParent(&parent.GetTransform());
    for (const Ref<GameObject>& object : objectsToCombine) {
        // The parent is spared because it now carries the merged mesh. Removal is immediate, so
        // the parts are gone before the meshes are listed.
        if (object.Get() != &parent) Scene::DestroyImmediate(object);
    }
}

// Starts from an empty list, so preparing again does not pile up entries. Nulls are dropped, but a
// mesh used by two objects is listed twice.
void LevelController::PrepareCustomMeshes() {
    customMeshes.clear();
    for (const Ref<GameObject>& object : Hierarchy(GetGameObject())) {
        for (const std::shared_ptr<Mesh>& mesh : GeneratedMeshesOf(*object)) {
            if (mesh) customMeshes.push_back(mesh);
        }
    }
}

// Merges in two steps. Three terrains give 12 pieces, which become four packs of one submesh each,
// and then one object with four submeshes and four materials.
void LevelController::CombineTerrain() {
    Objects terrains = Hierarchy(GetGameObject());
    // The exact name keeps an earlier "Terrain Combined" out of the merge.
    std::erase_if(terrains, [](const auto& object) { return object->name != "Terrain"; });
    if (terrains.empty()) return;

    Objects packs;
    for (int subMesh = 0; subMesh < terrainSubMeshCount; ++subMesh)
        packs.push_back(PackSceneObjects(terrains, subMesh, true));
    GameObject& combined = PackSceneObjects(packs, 0, false);
    combined.name = "Terrain Combined";
    combined.GetTransform().SetParent(&GetTransform());
    combined.GetComponent<MeshRenderer>()->castShadows = false;

    // Only the drawing parts go; the terrain objects and their colliders remain.
    for (const Ref<GameObject>& terrain : terrains) {
        Scene::DestroyImmediate(terrain->GetComponent<MeshRenderer>());
        Scene::DestroyImmediate(terrain->GetComponent<MeshFilter>());
    }
    for (const Ref<GameObject>& pack : packs) Scene::DestroyImmediate(pack);
}

// Repeats the index for each object: three objects and submesh 2 give 2, 2, 2.
GameObject& LevelController::PackSceneObjects(const Objects& objects, int subMeshIndex, bool mergeSubMeshes) {
    GameObject& pack =
        PackSceneObjects(objects, std::vector<int>(objects.size(), subMeshIndex), mergeSubMeshes);
    pack.name = fmt::format("Packed {}", subMeshIndex);
    return pack;
}

// The two lists run in parallel, and each object must have a MeshRenderer. The entries carry world
// matrices, so the pieces keep their places in the new object.
GameObject& LevelController::PackSceneObjects(const Objects& objects, const std::vector<int>& subMeshIndexes,
                                              bool mergeSubMeshes) {
    std::vector<CombineEntry> entries;
    Renderer::Materials materials;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const int subMesh = subMeshIndexes.at(i);
        const MeshRenderer& renderer = *objects[i]->GetComponent<MeshRenderer>();
        entries.push_back({renderer.GetMesh(), subMesh, renderer.GetTransform().LocalToWorld()});
        // Merged pieces form one submesh and take the first object's material; unmerged ones need
        // one each. Three objects thus give one material or three.
        if (!mergeSubMeshes || materials.empty()) materials.push_back(renderer.sharedMaterials.at(subMesh));
    }
    GameObject& pack = GameObject::Create("Packed Multiple");
    MeshRenderer::AddTo(pack, Mesh::Combine(entries, mergeSubMeshes), std::move(materials));
    return pack;
}

// Inactive objects are not counted, since Hierarchy passes them over.
int LevelController::GetObjectCount() const {
    return static_cast<int>(Hierarchy(GetGameObject()).size());
}

}  // namespace Brimo
