/*
 * Ties a mesh to its place in the world and tells the culling grid when that place changes. World
 * bounds are worked out anew only when the pose or the mesh's own box differs from the last call.
 * Pose changes arrive in `OnMoved`, which queues a filed renderer in `moved`; disabling takes it
 * out again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"

namespace Brimo {

MeshRenderer& MeshRenderer::AddTo(GameObject& object, std::shared_ptr<Mesh> mesh, Materials materials) {
    object.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.sharedMaterials = std::move(materials);
    return renderer;
}

const Mesh* MeshRenderer::GetMesh() const {
    // Kept once found; while there is no filter, each call looks again.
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

void MeshRenderer::OnWake() {
    GetTransform().OnPoseChanged.Add(this, &MeshRenderer::OnMoved);
}

void MeshRenderer::OnEnable() {
    ActiveList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    ActiveList<MeshRenderer>::Remove(*this);
    // `moved` holds bare pointers, so a disabled renderer must not stay in it.
    if (std::exchange(culling.isListed, false)) std::erase(moved, this);
    culling.place = -1;
}

// A pose is only announced once until it is read again, so the grid reads the pose of all that it files.
void MeshRenderer::OnMoved() {
    if (!IsActiveAndEnabled()) return;
    culling.lastMoved = Time::FrameCount();
    // The frame is noted in either case, but a renderer without a place is not queued, nor is one
    // queued twice.
    if (culling.place < 0 || std::exchange(culling.isListed, true)) return;
    moved.push_back(this);
}

}  // namespace Brimo
