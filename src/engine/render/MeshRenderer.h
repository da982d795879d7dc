#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Brimo {

/// Draws each submesh of its object's mesh with the material of the same index.
class MeshRenderer : public Renderer {
public:
    /// Casts its shadow without being seen.
    bool shadowsOnly = false;

    /// Adds a filter and a renderer.
    static MeshRenderer& AddTo(GameObject& object, std::shared_ptr<Mesh> mesh, Materials materials);

    /// Null without a filter or a mesh.
    const Mesh* GetMesh() const;
    Bounds GetBounds() const override;

    void DescribeFields(Fields& fields) override;

private:
    friend class CullingGrid;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved();

    mutable Ref<MeshFilter> filter;
    mutable struct {
        Bounds local;
        Bounds world;
        std::uint32_t poseVersion = 0;
    } known;
    /// Where the culling grid keeps it, and since when it has stood still.
    struct {
        int place = -1;         ///< Among the grid's filed renderers; -1 while it is looked at every frame.
        int lastMoved = 0;      ///< Frame count.
        bool isListed = false;  ///< In `moved`.
    } culling;
    /// Renderers in a cell that have moved since the grid last looked, each once.
    static inline constinit std::vector<MeshRenderer*> moved;
};

}  // namespace Brimo
