#include "engine/render/private/StaticBatch.h"

#include "engine/render/ActiveList.h"

namespace Brimo {

namespace {

/// A mesh with more users than this is better drawn as instances.
constexpr int mostUsers = 4;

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
    std::unordered_map<const Material*, std::size_t> materialOrders;
    members.clear();
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* source = renderer->GetMesh();
        if (!source || users[source] > mostUsers || !source->IsWellFormed() || source->normals.empty())
            continue;
        const int slots =
            std::min(source->SubMeshCount(), static_cast<int>(renderer->sharedMaterials.size()));
        members[renderer] = {renderer->Id(), renderer->GetTransform().PoseVersion(), source,
                             source->Version(), std::vector<int>(slots)};
        for (int slot = 0; slot < slots; ++slot) {
            const auto order =
                materialOrders.try_emplace(renderer->sharedMaterials[slot].get(), materialOrders.size())
                    .first;
            pieces.push_back({order->second, renderer, slot});
        }
    }
    std::ranges::stable_sort(pieces, {}, &Piece::materialOrder);

    std::vector<CombineEntry> entries;
    for (const auto& [order, renderer, slot] : pieces) {
        members[renderer].subMeshes[slot] = static_cast<int>(entries.size());
        entries.push_back({renderer->GetMesh(), slot, renderer->GetTransform().LocalToWorld()});
    }
    mesh = Mesh::Combine(entries, false);
}

const std::vector<int>* StaticBatch::SubMeshesOf(const MeshRenderer& renderer) const {
    const auto found = members.find(&renderer);
    if (found == members.end()) return nullptr;
    const Member& member = found->second;
    const bool isUnchanged =
        member.id == renderer.Id() && member.poseVersion == renderer.GetTransform().PoseVersion() &&
        member.source == renderer.GetMesh() && member.sourceVersion == member.source->Version();
    return isUnchanged ? &member.subMeshes : nullptr;
}

}  // namespace Brimo
