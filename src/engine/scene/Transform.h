#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Brimo {

enum class Space { World, Self };

/// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object's pose and its place in the ordered hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    /// Raised when the world pose changes, unless nobody has read it since the last time. A handler should
    /// only take note: the hierarchy is in the middle of a change.
    Event<> OnPoseChanged;

    Vec3 GetLocalPosition() const { return localPosition; }
    Quat GetLocalRotation() const { return localRotation; }
    Vec3 GetLocalScale() const { return localScale; }
    Vec3 GetLocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vec3 GetPosition() const { return Vec3(LocalToWorld()[3]); }
    Quat GetRotation() const { return World().rotation; }
    Vec3 GetEulerAngles() const { return Math::EulerAngles(GetRotation()); }
    /// The scale along its own axes in the world; exact unless an ancestor shears it.
    Vec3 GetWorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return GetRotation() * Dir::right; }
    Vec3 Up() const { return GetRotation() * Dir::up; }
    Vec3 Forward() const { return GetRotation() * Dir::forward; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Quat turn, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Dir::up);

    const Mat4& LocalToWorld() const { return World().matrix; }
    /// An axis scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 point) const { return Math::MultiplyPoint(LocalToWorld(), point); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(Vec3 direction) const { return GetRotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Math::Inverse(GetRotation()) * direction; }

    /// Changes whenever the world pose may have changed since it was last asked for.
    std::uint32_t PoseVersion() const { return World().version; }

    /// Null for a root.
    Transform* GetParent() const { return parent; }
    /// Makes it the last child of `newParent`, or the last root. Throws when that would close a loop.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// Also true for `ancestor` itself.
    bool IsUnder(const Transform& ancestor) const;

    /// The live list: to move or destroy children in a loop, go over `CopyChildren`.
    const std::vector<Transform*>& GetChildren() const { return children; }
    std::vector<Ref<Transform>> CopyChildren() const { return {children.begin(), children.end()}; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    Transform& GetChild(int index) const { return *children.at(index); }
    /// A descendant by the names that lead to it ("Body/Wheel"), active or not.
    Ref<Transform> Find(std::string_view path) const;

    int GetSiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

protected:
    /// For kinds of transform that derive their place from their parent's.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
        bool isStale = true;  ///< If so, so are all below it.
    };

    const WorldPose& World() const {
        if (world.isStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void MarkStale();
    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* newParent);
    void Detach();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f};
    mutable WorldPose world;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace Brimo
