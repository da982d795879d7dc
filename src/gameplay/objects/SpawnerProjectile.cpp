/*
 * Moves a pooled body in a straight line from a spawn point to a final point and cuts it with a
 * clip plane near both ends. Init derives the path from the positions and the size, so it has to
 * run before Shot. Each physics step restores the velocity and the line, while each frame compares
 * the distance from the start with the squared limits. Passing the end, or a level reset, hands
 * the body back to its pool through Die.
 */
#include "gameplay/objects/SpawnerProjectile.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/objects/PortalClip.h"
#include "level/Level.h"

namespace Brimo {
namespace {
constexpr float leastSpin = 3.0f;  ///< Radians a second.
constexpr float greatestSpin = 6.0f;
constexpr float greatestStray = 0.01f;
}  // namespace

void SpawnerProjectile::Init(SpawnerPool<SpawnerProjectile>& ownPool) {
    pool = ownPool;
    direction = Math::Normalized(finalPosition - spawnPosition);
    totalDistanceSqr = Math::SqrLength(finalPosition - spawnPosition);
    // With size 1 and a path of 10, the limits are 1, 81 and 100: clipped below 1 and above 9,
    // dead beyond 10.
    clipDistanceStartSqr = size * size;
    clipDistanceEndSqr = Math::SqrLength(finalPosition - direction * size - spawnPosition);
    MoveToStart();
    if (soundEmitter) soundEmitter->Init(true, false);
}

void SpawnerProjectile::Shot(float shotSpeed) {
    speed = shotSpeed;
    MoveToStart();
    rigidbody->SetVelocity(direction * speed);
    // MoveToStart has just reset the local rotation, so the spin axis does not depend on the last
    // flight.
    rigidbody->SetAngularVelocity(GetTransform().Forward() * Random::Shared().Range(leastSpin, greatestSpin));
    isAlive = true;
    GetGameObject().SetActive(true);
}

void SpawnerProjectile::Die() {
    isAlive = false;
    GetGameObject().SetActive(false);
    if (pool) pool->ReleaseObject(*this);
}

void SpawnerProjectile::DescribeFields(Fields& fields) {
    fields("rigidbody", rigidbody);
    fields("renderer", renderer);
    fields("collider", collider);
    fields("soundEmitter", soundEmitter);
    fields("size", size);
    fields("spawnPosition", spawnPosition);
    fields("finalPosition", finalPosition);
    fields("clipPlaneStart", clipPlaneStart);
    fields("clipPlaneEnd", clipPlaneEnd);
}

void SpawnerProjectile::OnWake() {
    Level::OnLevelReset.Add(this, [this] {
        // A projectile that is not alive has already been released; this check keeps it from being
        // released twice.
        if (isAlive) Die();
    });
}

void SpawnerProjectile::OnUpdate() {
    if (!isAlive) return;
    const float currentDistanceSqr = Math::SqrLength(GetTransform().GetPosition() - spawnPosition);
    const bool isInStart = currentDistanceSqr < clipDistanceStartSqr;
    const bool isInEnd = currentDistanceSqr > clipDistanceEndSqr;
    if (clipActive != (isInStart || isInEnd))
        SetClipActive(!clipActive, isInStart ? clipPlaneStart : clipPlaneEnd);
    if (currentDistanceSqr > totalDistanceSqr) Die();
}

void SpawnerProjectile::OnFixedUpdate() {
    if (!isAlive) return;
    rigidbody->SetVelocity(direction * speed);
    const Vec3 local = GetTransform().GetLocalPosition();
    // Velocity alone does not undo a sideways push. A local position of (0.03, 0, 4) goes back to
    // (0, 0, 4) under the parent, so progress is kept.
    if (std::abs(local.x) > greatestStray || std::abs(local.y) > greatestStray)
        rigidbody->MovePosition(GetTransform().GetParent()->TransformPoint(Dir::forward * local.z));
}

void SpawnerProjectile::MoveToStart() {
    GetTransform().SetLocalScale(Vec3(size));
    GetTransform().SetLocalRotation({});
    rigidbody->SetPosition(spawnPosition);
    // Applied even if clipping is already on: a body that died at the end still has the end plane,
    // and OnUpdate would see no change to correct.
    SetClipActive(true, clipPlaneStart);
}

void SpawnerProjectile::SetClipActive(bool state, Vec4 plane) {
    clipActive = state;
    PortalClip::Apply(*renderer, state, plane);
}

}  // namespace Brimo
