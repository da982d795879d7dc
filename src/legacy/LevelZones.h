#pragma once

#include "engine/render/Renderer.h"
#include "legacy/BallBehaviour.h"
#include "legacy/OrbitCamera.h"

// What a level puts on its trigger volumes.
namespace Brimo::BrimoOld {

/// Moves the spawn point here, and lights its lamps.
class CheckpointZone : public Component {
public:
    int number = 1;
    Ref<Renderer> lamps;
    Color litColor;

private:
    void OnWake() override;
    void OnTriggerBegin(Collider& other) override;
    void SetReached(bool reached);

    bool isReached = false;
    Color unlitColor;
};

/// Changes how the camera follows while the ball is inside.
class CameraViewZone : public Component {
public:
    CameraHorizontalFollowMode viewType = CameraHorizontalFollowMode::fix;

private:
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
};

/// Ends the game: it stops the ball and lifts it over its own origin.
class FinishZone : public Component {
private:
    void OnWake() override;
    void OnTriggerBegin(Collider& other) override;
    Routine LiftBall(Ref<BallBehaviour> ball);
};

}  // namespace Brimo::BrimoOld
