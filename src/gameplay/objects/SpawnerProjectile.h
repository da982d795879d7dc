#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/objects/SpawnerPool.h"

namespace Brimo {

class MeshRenderer;

/// A body that keeps its speed and its spawner's axis, whatever it hits.
class SpawnerProjectile : public Component {
public:
    Ref<Rigidbody> rigidbody;  ///< Dynamic, without gravity.
    Ref<MeshRenderer> renderer;
    Ref<Collider> collider;
    Ref<SoundEmitter> soundEmitter;
    float size = 1.0f;
    Vec3 spawnPosition, finalPosition;  ///< In the world.
    Vec4 clipPlaneStart, clipPlaneEnd;
    bool isAlive = false;

    void Init(SpawnerPool<SpawnerProjectile>& ownPool);
    void Shot(float shotSpeed);
    void Die();

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void MoveToStart();
    void SetClipActive(bool state, Vec4 plane);

    // Squared distances from where it starts.
    float totalDistanceSqr = 0.0f;
    float clipDistanceStartSqr = 0.0f;
    float clipDistanceEndSqr = 0.0f;

    Vec3 direction;
    float speed = 0.0f;
    bool clipActive = false;
    Ref<SpawnerPool<SpawnerProjectile>> pool;
};

}  // namespace Brimo
