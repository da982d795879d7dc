/*
 * Stores the local pose and derives the world pose from it on demand. World-space setters convert
 * to local values through the parent; the local setters then mark the cached world pose stale,
 * down the subtree, and the next read recomputes it, ancestors first. Below a stale transform all
 * others are stale too, which lets marking stop early. Parent pointers and sibling lists change
 * together, by Detach and then Attach.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Brimo {
namespace {

// Gives 0 for a flattened axis instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vec3 Reciprocal(Vec3 scale) {
    const auto of = [](float value) { return std::abs(value) > 1e-12f ? 1.0f / value : 0.0f; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkStale();
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = Math::Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkStale();
}

Vec3 Transform::GetWorldScale() const {
    if (!parent) return localScale;
    const Mat4& matrix = LocalToWorld();
    // Projecting each column on the rotated axis keeps the sign of a mirrored scale, which a
    // length would lose.
    return {Math::Dot(Vec3(matrix[0]), Right()), Math::Dot(Vec3(matrix[1]), Up()),
            Math::Dot(Vec3(matrix[2]), Forward())};
}

void Transform::SetPosition(Vec3 position) {
    // Under an unrotated parent at x = 10 with scale 2, a target of x = 14 is stored as local x =
    // 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Math::Inverse(parent->GetRotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quat turn, Space space) {
    space == Space::Self ? SetLocalRotation(localRotation * turn) : SetRotation(turn * GetRotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Math::AngleAxis(degrees, axis);
    SetPose(point + turn * (GetPosition() - point), turn * GetRotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Math::Approximately(point, GetPosition()))
        SetRotation(Math::LookRotation(point - GetPosition(), up));
}

Mat4 Transform::WorldToLocal() const {
    const Quat unturn = Math::Inverse(localRotation);
    // Built from the inverted parts, in reverse order, since a matrix with a zero scale has no
    // inverse.
    const Mat4 local =
        Math::TRS({}, {}, Reciprocal(localScale)) * Math::TRS(unturn * -localPosition, unturn, Vec3(1.0f));
    return parent ? local * parent->WorldToLocal() : local;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return Math::Inverse(localRotation) * (point - localPosition) * Reciprocal(localScale);
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent || !IsAlive()) return;
    if (newParent && (!newParent->IsAlive() || newParent->IsUnder(*this))) {
        throw std::logic_error(
            fmt::format("'{}' cannot be the parent of '{}'", newParent->GetName(), GetName()));
    }
    // Read before Detach clears the parent, on which all three depend.
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetWorldScale();
    Detach();
    Attach(newParent);
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // With local scale 1, GetWorldScale tells what the ancestors contribute. For a kept scale
        // of 6 under a parent of scale 2 it gives 2, so the local scale becomes 3. The rotation
        // has to be set by then, since it decides how the ancestors' scale falls on these axes.
        SetLocalScale(Vec3(1.0f));
        SetLocalScale(scale * Reciprocal(GetWorldScale()));
    }
    GetGameObject().RefreshActivity();
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->GetName() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A child without the rest of the path does not end the search: a later sibling may have
        // the same name.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::GetSiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places without this one: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::DescribeFields(Fields& fields) {
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
    fields("localScale", localScale);
    // Whoever asked may be about to write them.
    MarkStale();
}

void Transform::ComputeWorld() const {
    const Mat4 local = Math::TRS(localPosition, localRotation, localScale);
    world.matrix = parent ? parent->LocalToWorld() * local : local;
    world.rotation = parent ? parent->GetRotation() * localRotation : localRotation;
    world.isStale = false;
    ++world.version;
}

void Transform::MarkStale() {
    if (std::exchange(world.isStale, true)) return;
    OnPoseChanged.Raise();
    for (Transform* child : children) child->MarkStale();
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Scene::roots;
}

void Transform::Attach(Transform* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    MarkStale();
    OnParentChanged();
}

void Transform::Detach() {
    // Comes before the pointer is cleared, since Siblings picks the list by parent.
    std::erase(Siblings(), this);
    parent = nullptr;
}

}  // namespace Brimo
