/*
 * Declares the single object that steers a run behind the IGameplay interface. Calls go inward to
 * the sphere and the camera operator; what the sphere meets comes back outward through the relay
 * methods, which raise this object's events. A spawn point is stored first and used by later
 * respawns.
 */
#pragma once

#include "foundation/Singleton.h"
#include "gameplay/IGameplay.h"

namespace Brimo {

class PhysicalSphere;

/// The root of "Prefabs/Game": owns the player's sphere and its camera, and relays what the sphere meets.
class Gameplay : public Singleton<Gameplay>, public IGameplay {
public:
    // DescribeFields exposes these three by name. The sphere must be set before Init, which
    // already uses it.
    Ref<PhysicalSphere> physicalSphere;
    Ref<CameraOperator> cameraOperator;
    Ref<BrimoTarget> mainBrimoTarget;

    void Init() override;
    void SetInputType(int type) override;
    void FinishGame() override;
    // Moves nothing by itself; the pose takes effect at the next Respawn.
    void SetSpawnPoint(const OrientedPoint& pose) override { spawnPoint = pose; }
    void Respawn() override { ManureRespawn(spawnPoint); }
    void ManureRespawn(const OrientedPoint& pose) override;
    void Pause(bool state) override;
    void SetMaxTopSpeed(float value) override;
    void SetTopSpeed(float value) override;
    void SetHandling(float value) override;
    void EnableCamera(bool active, Ref<BrimoTarget> brimoTarget = {}) override;
    Ref<CameraOperator> GetCameraOperator() const override { return cameraOperator; }
    void ActivateCamera(bool state) override;
    void SetCameraMode(CameraMode mode) override;
    void Activate() override;
    void Deactivate() override;
    void SetInteractable(bool state) override;
    void SetStandaloneMode(bool value) override;
    float GetSphereSpeed() const override;
    Ref<BrimoTarget> GetBrimoTarget() const override { return mainBrimoTarget; }
    void SetVisualSphereGameController(Ref<VisualSphereGameController> controller) override;
    Ref<VisualSphereGameController> GetVisualSphereGameController() const override {
        return visualSphereGameController;
    }

    /// For the fall detector: the sphere has died.
    void SphereIsFallingForQuiteSomeTime();

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    Routine AnnounceWhenStarted();
    void SetRelaying(bool relays);

    // `event` points to the event member to raise, so each event gets a method of its own that can
    // be subscribed and removed separately. Callers spell out Args, as in `Collider&`, so that
    // references are passed on without a copy.
    template <auto event, class... Args>
    void Relay(Args... args) {
        (this->*event).Raise(args...);
    }
    // Drops the collider, as OnFinishReached is raised without arguments.
    void RelayFinish(Collider&) { OnFinishReached.Raise(); }

    // Empty until a controller is set, so FinishGame and ManureRespawn check it.
    Ref<VisualSphereGameController> visualSphereGameController;
    OrientedPoint spawnPoint;
    bool standAlone = true;
    // Set at the end of OnStart and not cleared afterwards; AnnounceWhenStarted waits for it.
    bool started = false;
};

}  // namespace Brimo
