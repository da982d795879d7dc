/*
 * Merges the meshes of many objects into one mesh on a single object, expressed in that object's
 * local space. Combining and both counts pick their sources through `SourcesOf`, so they agree on
 * which objects take part. Mesh entries and materials are gathered in the same loop, which keeps
 * each submesh next to its material when objects are not merged as identical.
 */
#include "geometry/LevelCombineMeshesHandler.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo::LevelCombineMeshesHandler {
namespace {

// Skips null references and keeps the order of the rest. The pointers are borrowed, so the list
// must not outlive the renderers.
std::vector<const MeshRenderer*> SourcesOf(const Objects& objects) {
    std::vector<const MeshRenderer*> sources;
    for (const Ref<GameObject>& object : objects) {
        const Ref<MeshRenderer> renderer =
            object ? object->GetComponent<MeshRenderer>() : Ref<MeshRenderer>();
        if (renderer && renderer->GetMesh()) sources.push_back(renderer.Get());
    }
    return sources;
}

bool MaterialAdded(const Renderer::Materials& materials, const std::shared_ptr<Material>& material) {
    return std::ranges::any_of(materials, [&](const std::shared_ptr<Material>& added) {
        // Compares by name, so two separate materials with the same name count as one. A null
        // matches only another null.
        return added && material ? added->name == material->name : added == material;
    });
}

void AddCombinedMaterial(Renderer::Materials& materials, const std::shared_ptr<Material>& material,
                         bool isUnique) {
    if (!isUnique || !MaterialAdded(materials, material)) materials.push_back(material);
}

}  // namespace

GameObject& CombineSceneObjects(const Objects& objects, GameObject* finalObject, bool identicalObjects) {
    GameObject& result = finalObject ? *finalObject : GameObject::Create("Combined");
    const Mat4 worldToResult = result.GetTransform().WorldToLocal();

    std::vector<CombineEntry> entries;
    Renderer::Materials combinedMaterials;
    for (const MeshRenderer* source : SourcesOf(objects)) {
        for (int i = 0; i < source->GetMesh()->SubMeshCount(); ++i) {
            // Goes from the source's space through the world into the result's: for unrotated,
            // unscaled objects, a source at x = 5 and a result at x = 2 put the mesh at x = 3.
            entries.push_back({source->GetMesh(), i, worldToResult * source->GetTransform().LocalToWorld()});
            // A submesh without a material of its own gets a null entry; leaving it out would
            // shift the later materials onto the wrong submeshes.
            const auto material =
                i < std::ssize(source->sharedMaterials) ? source->sharedMaterials[i] : nullptr;
            AddCombinedMaterial(combinedMaterials, material, identicalObjects);
        }
    }

    // Assigned only after the loop, so a `finalObject` that is also among the sources is read
    // before its mesh is replaced.
    GetOrAddComponent_<MeshFilter>(result).sharedMesh = Mesh::Combine(entries, identicalObjects);
    GetOrAddComponent_<MeshRenderer>(result).sharedMaterials = std::move(combinedMaterials);
    return result;
}

int GetSubmeshesCount(const Objects& objects) {
    int count = 0;
    for (const MeshRenderer* source : SourcesOf(objects)) count += source->GetMesh()->SubMeshCount();
    return count;
}

int GetMaterialsCount(const Objects& objects) {
    int count = 0;
    // Counts material slots, repeated and null ones included, so the sum can differ from the
    // number of submeshes.
    for (const MeshRenderer* source : SourcesOf(objects))
        count += static_cast<int>(source->sharedMaterials.size());
    return count;
}

}  // namespace Brimo::LevelCombineMeshesHandler
