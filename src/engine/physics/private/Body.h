#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/private/BulletMath.h"

namespace Brimo {

struct Fixture;

/// The state of a `Rigidbody`, and how it moves when nothing is in its way.
struct Body {
    /// Seconds of lying still after which it sleeps.
    static constexpr float sleepDelay = 0.5f;

    explicit Body(Rigidbody& owner) : owner(owner) {}

    bool IsDynamic() const { return !owner.IsKinematic(); }
    bool IsAwake() const { return idleTime < sleepDelay; }
    void Wake() { SetIdleTime(0.0f); }
    /// Tells the world and the owner if that wakes it.
    void SetIdleTime(float seconds) {
        const bool wasAsleep = !IsAwake();
        idleTime = seconds;
        if (!wasAsleep || !IsAwake()) return;
        if (wakings) wakings->push_back(this);
        owner.OnSleepEnded.Raise();
    }
    /// Its transform has changed, which the world looks at with the next step, asleep or not.
    void NoteMoved() {
        if (wakings && !isStirring && !std::exchange(isNoted, true)) wakings->push_back(this);
    }
    /// Whether the solver must be given its state in the next sub-step: once more after it falls asleep.
    bool NeedsLoading() const { return IsAwake() || !isLoadedAsleep; }
    float InverseMass() const;
    Vec3 CenterOfMass() const { return pose.ToWorld(localCenter); }
    Vec3 VelocityAt(Vec3 point) const {
        return velocity + Math::Cross(angularVelocity, point - CenterOfMass());
    }
    /// The spin that an angular impulse gives.
    Vec3 SpinFrom(Vec3 impulse) const;
    /// No part of its surface moves faster than this.
    float SurfaceSpeed() const {
        return Math::Length(velocity) + Math::Length(angularVelocity) * sweepRadius;
    }
    /// Derives its centre and inertia from its fixtures.
    void Weigh();

    /// Teleports to whatever the game has written to the transform since the body last did.
    void AdoptTransform();
    void TeleportTo(Vec3 position);
    void TeleportTo(Quat rotation);
    void ShowTruePose() { Show(pose, false); }
    /// Shows the pose at that fraction of the last step. The world keeps its fixtures' boxes itself.
    void ShowBetweenSteps(float fraction);

    // The parts of a step, in order. The middle four run in each sub-step.
    void BeginStep(float step);
    void Accelerate(Vec3 gravity, float seconds);
    void LoadSolver();
    void ReadSolver();
    void Advance(float seconds);
    void EndStep(float step);

    Rigidbody& owner;
    std::vector<Fixture*> fixtures;
    /// Writing its own transform: that moves its colliders, but changes nothing of their place on it.
    bool isShowing = false;
    btRigidBody solverBody{0.0f, nullptr, nullptr};
    RigidPose pose;
    Vec3 velocity, angularVelocity;
    Vec3 acceleration, angularAcceleration;  ///< Added for the next step.
    std::optional<Vec3> targetPosition;      ///< Of a kinematic move.
    std::optional<Quat> targetRotation;
    float idleTime = 0.0f;
    /// Its place in the world's list, which is also its index in the solver; -1 outside the world.
    int place = -1;
    /// Where it reports that it has woken or moved; null outside the world.
    std::vector<Body*>* wakings = nullptr;
    /// On the world's list of bodies that a step visits.
    bool isStirring = false;
    /// On `wakings` as moved, so that a game that moves it while no step runs adds it only once.
    bool isNoted = false;

private:
    /// Unless `isQuiet`, its colliders are measured again before the next query.
    void Show(const RigidPose& shownPose, bool isQuiet);
    void PlanMove(float step);

    RigidPose previous;  ///< Where drawing starts from.
    RigidPose settled;   ///< Where the last step left it.
    RigidPose shown;     ///< What the transform held when last looked at.
    RigidPose written;   ///< What it was meant to hold; a parent's pose may round that.
    RigidPose stepStart;
    struct {
        bool position = false, rotation = false;
    } isPlaced;  ///< Teleported since the last step.
    std::uint32_t shownVersion = 0;
    btTransform loaded;
    bool isLoadedAsleep = false;
    Vec3 localCenter;
    Vec3 unitInertia{1.0f};
    float sweepRadius = 0.0f;  ///< How far turning can swing its surface; 0 for a sphere.
    /// It was put back and is moved to where it was: it gets the velocity, and stays in place.
    bool isTreadmill = false;
};

}  // namespace Brimo
