#include "engine/render/MeshRenderer.h"

#include "engine/render/ActiveList.h"

namespace Brimo {

MeshRenderer& MeshRenderer::AddTo(GameObject& object, std::shared_ptr<Mesh> mesh, Materials materials) {
    object.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.sharedMaterials = std::move(materials);
    return renderer;
}

const Mesh* MeshRenderer::GetMesh() const {
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = GetMesh();
    if (!mesh) return {};
    const Bounds& local = mesh->GetBounds();
    const Transform& transform = GetTransform();
    if (known.poseVersion != transform.PoseVersion() || known.local.min != local.min ||
        known.local.max != local.max)
        known = {local, local.Transformed(transform.LocalToWorld()), transform.PoseVersion()};
    return known.world;
}

void MeshRenderer::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("shadowsOnly", shadowsOnly);
}

void MeshRenderer::OnEnable() {
    ActiveList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    ActiveList<MeshRenderer>::Remove(*this);
}

}  // namespace Brimo
