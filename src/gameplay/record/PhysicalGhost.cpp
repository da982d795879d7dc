/*
 * Drives a rigid body along the motion that a `BrimoTarget` holds and passes on what it touches
 * through static events, which all ghosts share. Data flows both ways: each physics step reads
 * position and velocities from the target, while the air tracker and the contact callback write
 * `stateAir` and `isOnMovingObject` back to it.
 */
#include "gameplay/record/PhysicalGhost.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameConfig.h"
#include "foundation/Layers.h"

namespace Brimo {
namespace {

constexpr float radius = 0.5f;

}  // namespace

PhysicalGhost& PhysicalGhost::Create(BrimoTarget& target, const std::string& name) {
    // Ghosts pass through the player's sphere and through each other, but still meet the rest of
    // the level as their layer allows.
    Physics::SetLayersCollide(Layers::DuravOdadidGhost, Layers::DuravOdadid, false);
    Physics::SetLayersCollide(Layers::DuravOdadidGhost, Layers::DuravOdadidGhost, false);

    const GameObject& built = GameObject::Build("[Ghost][PhysicalSphere] " + name, [&](GameObject& object) {
        object.SetLayer(Layers::DuravOdadidGhost);
        object.GetTransform().SetPosition(target.position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        auto& ghost = object.AddComponent<PhysicalGhost>();
        ghost.brimoTarget = target;
        ghost.rigidBody = object.AddComponent<Rigidbody>();
        ghost.rigidBody->mass = GameConfig::BALL_MASS;
    });
    return *built.GetComponent<PhysicalGhost>();
}

void PhysicalGhost::Respawned() {
    // The flag waits for the next contact, however late it comes, and swallows just that one.
    ignoreNextCollision = true;
    OnGhostRespawned.Raise();
}

void PhysicalGhost::OnFixedUpdate() {
    // A jump to a spawnpoint shows as a speed that would hurl the body through half the level.
    rigidBody->SetVelocity(Math::ClampLength(brimoTarget->velocity, GameConfig::VELOCITY_LIMIT));
    rigidBody->SetAngularVelocity(brimoTarget->angularVelocity);
    rigidBody->MovePosition(brimoTarget->position);
    // The air check uses where the body itself is, not the position that it has just been told to
    // move to.
    air.Step(GetTransform().GetPosition(), radius, *brimoTarget);
}

void PhysicalGhost::OnCollisionBegin(const Collision& collision) {
    // The exchange clears the flag in the same test, so the contact after the swallowed one is
    // reported again.
    if (!std::exchange(ignoreNextCollision, false)) OnSphereCollision.Raise(collision, *rigidBody);
}

void PhysicalGhost::OnCollisionStay(const Collision& collision) {
    brimoTarget->isOnMovingObject =
        collision.gameObject && collision.gameObject->IsInLayers(Layers::MovingObjects);
}

void PhysicalGhost::OnTriggerBegin(Collider& other) {
    const std::string& tag = other.GetGameObject().tag;
    if (tag == "Checkpoint") {
        OnCheckpointTriggerEnter.Raise(other);
    } else if (tag == "Spawnpoint") {
        OnSpawnpointTriggerEnter.Raise(other);
    }
}

}  // namespace Brimo
