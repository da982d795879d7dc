#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

struct Body;

enum class ForceMode {
    Force,           ///< Acts through the whole of the next step; divided by the mass.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Changes the velocity at once; divided by the mass.
    VelocityChange,  ///< The same, whatever the mass.
};

/// Lets physics move its object, with the colliders on it and below it.
///
/// Inside a fixed step the transform holds the body's true pose; in the rest of the frame it holds a pose
/// between the last two steps, for drawing. Writing to the transform teleports the body.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;                ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;        ///< The same for its spin.
    float maxAngularVelocity = 7.0f;  ///< Radians a second.
    bool useGravity = true;
    /// Off, it passes through everything and sets off no trigger.
    bool detectCollisions = true;
    /// From the object's origin along its axes, unscaled. None: the centre of its colliders.
    std::optional<Vec3> centerOfMass;

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body moves only as it is told to, and nothing pushes it. Becoming one stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// For a kinematic body, the velocity of the last step's move.
    Vec3 GetVelocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// The true pose in the world. Setting it teleports: the body gains no velocity and drags nothing.
    Vec3 GetPosition() const;
    Quat GetRotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// A kinematic body travels there during the next step, with a velocity that carries what rests on
    /// it. A dynamic one is put there at once, but is still drawn as moving smoothly.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// In world space. A kinematic body ignores both.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// A body that has lain still for a while costs nothing until something disturbs it.
    bool IsSleeping() const;
    /// Raised as the body wakes, whatever woke it, possibly in the middle of a step: a handler should only
    /// take note.
    Event<> OnSleepEnded;

    void DescribeFields(Fields& fields) override;

private:
    friend class PhysicsWorld;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic = false;
    std::unique_ptr<Body> body;
};

}  // namespace Brimo
