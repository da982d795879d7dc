/*
 * Takes a pooled body through its life: Init prepares it, Spawn places and activates it, and Die
 * retires it after a long fall or at a level reset. Die hands the object back to the pool, so the
 * next Spawn must undo what the last life changed. The clip plane has to be set before
 * SetClipActive uses it.
 */
#include "gameplay/objects/SpawnerObject.h"

#include "engine/render/MeshRenderer.h"
#include "gameplay/objects/PortalClip.h"
#include "level/Level.h"

namespace Brimo {

void SpawnerObject::Init(SpawnerPool<SpawnerObject>& ownPool) {
    pool = ownPool;
    renderer = GetComponent<MeshRenderer>();
    rigidbody = GetComponent<Rigidbody>();
    rigidbody->drag = rigidbody->angularDrag = 0.25f;
    rigidbody->SetKinematic(true);
}

void SpawnerObject::Spawn() {
    isAlive = true;
    // The last life may have ended with the body shrunken.
    GetTransform().SetLocalScale(Vec3(1.0f));
    GetTransform().SetLocalRotation(spawnRotation);
    rigidbody->SetPosition(spawnPosition);
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    // Activated last, so that it appears already in place and without old velocities.
    GetGameObject().SetActive(true);
}

void SpawnerObject::Die() {
    isAlive = false;
    GetGameObject().SetActive(false);
    if (pool) pool->ReleaseObject(*this);
}

void SpawnerObject::SetClipActive(bool state) {
    PortalClip::Apply(*renderer, state, clipPlane);
}

void SpawnerObject::DescribeFields(Fields& fields) {
    fields("spawnRotation", spawnRotation);
    fields("spawnPosition", spawnPosition);
    fields("finalPosition", finalPosition);
    fields("soundEmitter", soundEmitter);
}

void SpawnerObject::OnWake() {
    Level::OnLevelReset.Add(this, [this] {
        // An object already back in its pool has no life to end.
        if (isAlive) Die();
    });
}

void SpawnerObject::OnLateUpdate() {
    if (isAlive && Drop() > fallDistance) Die();
}

}  // namespace Brimo
