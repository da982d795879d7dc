#pragma once

#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/objects/SpawnerPool.h"

namespace Brimo {

class MeshRenderer;

/// A body that an `ObjectSpawner` emits, and takes back once it has fallen far enough or the level resets.
class SpawnerObject : public Component {
public:
    static constexpr float fallDistance = 200.0f;

    Quat spawnRotation;                 ///< In the spawner's space.
    Vec3 spawnPosition, finalPosition;  ///< The ends of the slide, in the world.
    Ref<SoundEmitter> soundEmitter;
    bool isAlive = false;

    virtual void Init(SpawnerPool<SpawnerObject>& ownPool);
    virtual void Spawn();
    virtual void Die();
    void SetClipPlane(Vec4 plane) { clipPlane = plane; }
    void SetClipActive(bool state);

    void DescribeFields(Fields& fields) override;

protected:
    void OnLateUpdate() override;
    /// How far it lies below where it was emitted.
    float Drop() const { return spawnPosition.y - GetTransform().GetPosition().y; }

    Ref<Rigidbody> rigidbody;

private:
    void OnWake() override;

    Ref<MeshRenderer> renderer;
    Vec4 clipPlane;
    Ref<SpawnerPool<SpawnerObject>> pool;
};

}  // namespace Brimo
