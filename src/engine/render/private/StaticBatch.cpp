/*
 * Combines meshes that few renderers share into one mesh in world space, and remembers which of
 * its submeshes stand for which renderer. Rebuild counts the users of each mesh, cuts the fitting
 * renderers into a piece for each material slot, sorts the pieces by material and combines them.
 * SubMeshesOf later compares a renderer with what was noted then. A rebuild replaces both mesh and
 * notes, so pointers to either must not be kept across it.
 */
#include "engine/render/private/StaticBatch.h"

#include "engine/render/ActiveList.h"
#include "engine/render/private/GpuMaterial.h"

namespace Brimo {

namespace {

/// A mesh with more users than this is better drawn as instances.
constexpr int mostUsers = 4;

/// Numbers materials by the first that looks alike, in the order they come. Things that fade or blink own
/// copies of a shared material, and their pieces should still lie side by side.
class MaterialOrders {
public:
    // Materials A, B and a lookalike of A get 0, 1 and 0. The search through the firsts runs once
    // for each pointer, and null gets a number of its own.
    std::size_t Of(const Material* material) {
        const auto [known, isNew] = orders.try_emplace(material, firsts.size());
        if (!isNew) return known->second;
        const auto alike = std::ranges::find_if(firsts, [&](const Material* first) {
            return first == material || (first && material && LookAlike(*first, *material));
        });
        known->second = static_cast<std::size_t>(alike - firsts.begin());
        if (alike == firsts.end()) firsts.push_back(material);
        return known->second;
    }

private:
    std::unordered_map<const Material*, std::size_t> orders;
    std::vector<const Material*> firsts;
};

}  // namespace

void StaticBatch::Rebuild() {
    const std::vector<MeshRenderer*>& renderers = ActiveList<MeshRenderer>::All();
    std::unordered_map<const Mesh*, int> users;
    for (const MeshRenderer* renderer : renderers) ++users[renderer->GetMesh()];

    struct Piece {
        std::size_t materialOrder;
        const MeshRenderer* renderer;
        int slot;
    };
    std::vector<Piece> pieces;
    MaterialOrders materialOrders;
    members.clear();
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* source = renderer->GetMesh();
        // A fifth user takes all five renderers of a mesh out of the batch, not just itself.
        if (!source || users[source] > mostUsers || !source->IsWellFormed() || source->normals.empty())
            continue;
        const int slots =
            std::min(source->SubMeshCount(), static_cast<int>(renderer->sharedMaterials.size()));
        members[renderer] = {renderer->Id(), renderer->GetTransform().PoseVersion(), source,
                             source->Version(), std::vector<int>(slots)};
        for (int slot = 0; slot < slots; ++slot)
            pieces.push_back({materialOrders.Of(renderer->sharedMaterials[slot].get()), renderer, slot});
    }
    std::ranges::stable_sort(pieces, {}, &Piece::materialOrder);

    std::vector<CombineEntry> entries;
    for (const auto& [order, renderer, slot] : pieces) {
        // An entry's position serves as its submesh number, so the combined mesh has to keep the
        // entries apart and in this order.
        members[renderer].subMeshes[slot] = static_cast<int>(entries.size());
        entries.push_back({renderer->GetMesh(), slot, renderer->GetTransform().LocalToWorld()});
    }
    mesh = Mesh::Combine(entries, false);
}

const std::vector<int>* StaticBatch::SubMeshesOf(const MeshRenderer& renderer) const {
    const auto found = members.find(&renderer);
    if (found == members.end()) return nullptr;
    const Member& member = found->second;
    // The id is compared because another renderer may since have been made at the same address.
    // The source's version comes last: the noted pointer may have outlived its mesh, and is
    // followed only once it proves to be the renderer's current one.
    const bool isUnchanged =
        member.id == renderer.Id() && member.poseVersion == renderer.GetTransform().PoseVersion() &&
        member.source == renderer.GetMesh() && member.sourceVersion == member.source->Version();
    return isUnchanged ? &member.subMeshes : nullptr;
}

}  // namespace Brimo
