#pragma once

#include <memory>

#include "engine/core/Shapes.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class CollisionTree;
class Mesh;
struct Fixture;

/// A solid shape or a trigger volume, in its object's space and scale. It moves with the nearest
/// `Rigidbody` on its object or above; without one it is part of the scenery. Both its own object and
/// that body's are told of its contacts. It takes part while enabled, and answers queries in edit mode too.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports the bodies that enter and leave.
    bool isTrigger = false;
    std::shared_ptr<PhysicMaterial> material;

    Collider();
    ~Collider() override;

    Ref<Rigidbody> AttachedRigidbody() const;
    /// The box round it in the world.
    Bounds WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }
    virtual Bounds LocalBounds() const = 0;

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

protected:
    template <class T>
    void Reshape(T& dimension, const T& value) {
        dimension = value;
        OnReshaped();
    }
    void OnReshaped();
    void OnWake() override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved();

    std::unique_ptr<Fixture> fixture;
};

/// Scaled by the largest of its object's scales.
class SphereCollider : public Collider {
public:
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

    Bounds LocalBounds() const override { return {center - radius, center + radius}; }
    void DescribeFields(Fields& fields) override;

private:
    Vec3 center;
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

    Bounds LocalBounds() const override;
    void DescribeFields(Fields& fields) override;

private:
    Vec3 center;
    Vec3 size{1.0f};
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    Axis Direction() const { return direction; }
    void SetDirection(Axis value) { Reshape(direction, value); }

    Bounds LocalBounds() const override;
    void DescribeFields(Fields& fields) override;

private:
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

/// The triangles of a mesh, solid from both sides. Two mesh colliders never touch each other.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    /// Forgets the baked tree, as does any change to the mesh.
    void SetSharedMesh(const std::shared_ptr<Mesh>& value);

    /// Keeps the triangles and tree that the collider's stretch in the world gives it as scenery, so that
    /// a copy of it need not build them.
    void BakeTree();
    /// Null when it has none.
    const std::shared_ptr<CollisionTree>& BakedTree() const { return bakedTree; }

    Bounds LocalBounds() const override;
    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnMeshChanged();

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<CollisionTree> bakedTree;
};

}  // namespace Brimo
