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
    void OnEnable() override;
    void OnDisable() override;

    mutable Ref<MeshFilter> filter;
    mutable struct {
        Bounds local;
        Bounds world;
        std::uint32_t poseVersion = 0;
    } known;
};

}  // namespace Brimo
