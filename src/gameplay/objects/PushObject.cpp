/*
 * Puts a loose body back in its starting pose at a level reset, holds it still during a pause, and
 * takes it out of play after a long fall. Both the reset and the death go through SetInPlay, so
 * physics, rendering and collider switch together. The starting pose is recorded at the first
 * reset, and the fall check waits for it.
 */
#include "gameplay/objects/PushObject.h"

#include "engine/render/MeshRenderer.h"
#include "level/Level.h"

namespace Brimo {

void PushObject::OnWake() {
    rigidbody = GetComponent<Rigidbody>();
    renderer = GetComponent<MeshRenderer>();
    collider = GetComponent<Collider>();
    rigidbody->drag = rigidbody->angularDrag = 0.25f;
    rigidbody->OnSleepEnded.Add(this, [this] { SetResting(false); });
    Level::OnLevelReset.Add(this, &PushObject::OnLevelReset);
    Level::OnLevelPause.Add(this, &PushObject::OnLevelPause);
}

// A sleeping body stays where it is, so until it wakes there is nothing to look at.
void PushObject::OnLateUpdate() {
    // A body that started at y = 20 dies once it is below -480.
    if (initilized && !dead && initialPosition.y - GetTransform().GetPosition().y > fallDistance) Die();
    if (rigidbody->IsSleeping()) SetResting(true);
}

void PushObject::OnLevelReset() {
    if (!initilized) Init();
    ResetAll();
}

void PushObject::OnLevelPause(bool state) {
    // A repeated pause is ignored, or a second Freeze would save the velocities of a body already
    // held. A dead body is skipped because Unfreeze would make it dynamic again.
    if (!dead && state != isFrozen) state ? Freeze() : Unfreeze();
}

void PushObject::Init() {
    initialPosition = rigidbody->GetPosition();
    initialRotation = rigidbody->GetRotation();
    initilized = true;
}

void PushObject::ResetAll() {
    rigidbody->SetPosition(initialPosition);
    rigidbody->SetRotation(initialRotation);
    rigidbody->detectCollisions = true;
    SetInPlay(true);
}

void PushObject::Die() {
    SetInPlay(false);
}

void PushObject::SetInPlay(bool inPlay) {
    dead = !inPlay;
    // A reset during a pause also ends the freeze, so a later unpause does not bring back the old
    // velocities.
    isFrozen = false;
    rigidbody->SetKinematic(!inPlay);
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    renderer->SetEnabled(inPlay);
    collider->SetEnabled(inPlay);
}

void PushObject::Freeze() {
    isFrozen = true;
    // Read before the body turns kinematic; Unfreeze writes them back once it is dynamic again.
    freezedVelocity = rigidbody->GetVelocity();
    freezedAngularVelocity = rigidbody->GetAngularVelocity();
    rigidbody->SetKinematic(true);
}

void PushObject::Unfreeze() {
    isFrozen = false;
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(freezedVelocity);
    rigidbody->SetAngularVelocity(freezedAngularVelocity);
}

}  // namespace Brimo
