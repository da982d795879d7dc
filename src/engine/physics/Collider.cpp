/*
 * Reports changes of a collider's pose, shape and enabled state to PhysicsWorld, which holds the
 * simulation's side of it. Moves and new dimensions both end in Refresh, but a new dimension first
 * marks the fixture as reshaped. A mesh collider also listens to its mesh and drops its baked tree
 * when the triangles change.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionTree.h"
#include "engine/physics/private/PhysicsWorld.h"
#include "engine/render/Mesh.h"

namespace Brimo {

Collider::Collider() = default;
// Defined here because the header only declares Fixture, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::DescribeFields(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("material", material);
}

void Collider::OnWake() {
    GetTransform().OnPoseChanged.Add(this, &Collider::OnMoved);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    // A disabled collider ignores moves; OnEnable refreshes it with the pose it has by then.
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnReshaped() {
    // Marked even while disabled, where OnMoved does nothing.
    if (fixture) fixture->isReshaped = true;
    OnMoved();
}

void SphereCollider::DescribeFields(Fields& fields) {
    Collider::DescribeFields(fields);
    fields("center", center);
    fields("radius", radius);
}

Bounds BoxCollider::LocalBounds() const {
    // A negative size still gives a minimum below the maximum: -2 becomes a half of 1.
    const Vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

void BoxCollider::DescribeFields(Fields& fields) {
    Collider::DescribeFields(fields);
    fields("center", center);
    fields("size", size);
}

Bounds CapsuleCollider::LocalBounds() const {
    const Vec3 along(direction == Axis::X, direction == Axis::Y, direction == Axis::Z);
    // Along the axis half the height counts, but never less than the radius. Height 2 and radius
    // 0.5 along Y give (0.5, 1, 0.5).
    const Vec3 half = glm::max(along * height * 0.5f, radius);
    return {center - half, center + half};
}

void CapsuleCollider::DescribeFields(Fields& fields) {
    Collider::DescribeFields(fields);
    fields("center", center);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(const std::shared_ptr<Mesh>& value) {
    if (mesh) mesh->OnChanged.Remove(this, &MeshCollider::OnMeshChanged);
    // OnWake passes the present mesh again, and a tree that came with the collider must survive
    // that.
    if (value != mesh) bakedTree.reset();
    Reshape(mesh, value);
    // Before waking there is no subscription; OnWake makes up for it by calling this.
    if (mesh && IsAwake()) mesh->OnChanged.Add(this, &MeshCollider::OnMeshChanged);
}

void MeshCollider::BakeTree() {
    bakedTree = CollisionTree::Bake(*this);
}

void MeshCollider::OnWake() {
    Collider::OnWake();
    SetSharedMesh(mesh);
}

void MeshCollider::OnMeshChanged() {
    bakedTree.reset();
    OnReshaped();
}

Bounds MeshCollider::LocalBounds() const {
    // Without a mesh the bounds are the default ones.
    return mesh ? mesh->GetBounds() : Bounds();
}

void MeshCollider::DescribeFields(Fields& fields) {
    Collider::DescribeFields(fields);
    fields("mesh", mesh);
    fields("bakedTree", bakedTree);
}

}  // namespace Brimo
