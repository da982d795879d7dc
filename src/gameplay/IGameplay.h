#pragma once

#include "foundation/ILoadable.h"
#include "gameplay/camera/CameraMode.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class BrimoTarget;
class CameraOperator;
class Collider;
class Rigidbody;
class VisualSphereGameController;
struct Collision;

/// The handlers of the gameplay events.
struct IGameplayDelegates {
    using CheckpointV2Reached = Callback<Collider&>;
    using CheckpointReached = Callback<Collider&>;
    using SpawnpointReached = Callback<Collider&>;
    using KeyReached = Callback<Collider&>;
    using CollectableReached = Callback<Collider&>;
    using SphereCollision = Callback<const Collision&, Rigidbody&>;
};

/// How the rest of the game drives a run: the player's sphere, its camera and what happens to it.
class IGameplay : public ILoadable {
public:
    /// The first steering since the sphere was placed.
    Event<> OnSphereStart;
    Event<> OnSphereDeath;
    Event<> OnSphereRespawned;
    // Each of these passes the trigger that the sphere entered.
    Event<Collider&> OnCheckpointV2Reached;
    Event<Collider&> OnCheckpointReached;
    Event<Collider&> OnSpawnpointReached;
    Event<Collider&> OnKeyReached;
    Event<Collider&> OnCollectableReached;
    Event<> OnFinishReached;
    Event<const Collision&, Rigidbody&> OnSphereCollision;

    /// Deactivates the sphere, and raises `OnLoaded` once the hub has started.
    virtual void Init() = 0;
    /// See `GameConfig::INPUT_TYPE`.
    virtual void SetInputType(int type) = 0;
    /// Hides the sphere and switches the camera off.
    virtual void FinishGame() = 0;

    virtual void SetSpawnPoint(const OrientedPoint& spawnPoint) = 0;
    /// Puts the sphere at rest on the spawn point, with the camera behind it.
    virtual void Respawn() = 0;
    /// The same at another pose. The spawn point stays as it is.
    virtual void ManureRespawn(const OrientedPoint& pose) = 0;
    /// Sets the time scale to 0 or 1.
    virtual void Pause(bool state) = 0;

    virtual void SetMaxTopSpeed(float value) = 0;
    virtual void SetTopSpeed(float value) = 0;
    virtual void SetHandling(float value) = 0;

    /// Switches the camera on or off. It follows `brimoTarget`, or the player when that is unset.
    virtual void EnableCamera(bool active, Ref<BrimoTarget> brimoTarget = {}) = 0;
    virtual Ref<CameraOperator> GetCameraOperator() const = 0;
    /// An inactive camera goes on drawing from where it stands.
    virtual void ActivateCamera(bool state) = 0;
    virtual void SetCameraMode(CameraMode mode) = 0;

    /// Lets the sphere move and report what it touches, and ends a pause.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Whether the player may steer.
    virtual void SetInteractable(bool state) = 0;
    /// Alone in a scene, gameplay has its camera on and shows a sphere of its own.
    virtual void SetStandaloneMode(bool value) = 0;

    virtual float GetSphereSpeed() const = 0;
    virtual Ref<BrimoTarget> GetBrimoTarget() const = 0;
    /// Binds the visual sphere to the player and shows it.
    virtual void SetVisualSphereGameController(Ref<VisualSphereGameController> controller) = 0;
    /// Unset once the menus have taken the view back.
    virtual Ref<VisualSphereGameController> GetVisualSphereGameController() const = 0;
};

}  // namespace Brimo
