#pragma once

#include <unordered_map>

#include "engine/render/MeshRenderer.h"

namespace Brimo {

/// A copy of the scene's one-off meshes in world space, ordered by material, so that neighbouring pieces of
/// track share a draw call. Nothing has to be marked as static: a renderer is still culled, switched and
/// given its materials by itself, and once it moves or changes its mesh it is drawn from its own again.
class StaticBatch {
public:
    /// Takes in the active renderers as they stand now, in place of those it had.
    void Rebuild();

    const Mesh& GetMesh() const { return *mesh; }
    /// For each of the renderer's submeshes, the one of `GetMesh` that stands for it. Null when there are
    /// none.
    const std::vector<int>* SubMeshesOf(const MeshRenderer& renderer) const;

private:
    struct Member {
        ObjectId id;
        std::uint32_t poseVersion;
        const Mesh* source;
        unsigned sourceVersion;
        std::vector<int> subMeshes;
    };

    std::shared_ptr<Mesh> mesh = Mesh::Create();
    std::unordered_map<const MeshRenderer*, Member> members;
};

}  // namespace Brimo
