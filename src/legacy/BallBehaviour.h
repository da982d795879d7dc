#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/util/ActiveCollisions.h"
#include "legacy/UtilsOld.h"

namespace Brimo::BrimoOld {

/// The physical ball, pushed by the movement of one finger. It needs a body and a sphere collider.
class BallBehaviour : public Component {
public:
    static constexpr const char* objectName = "TheBall";

    struct RecordData {
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
        /// Whether a touch began or ended since the previous sample.
        bool touch;
        Vec3 touchPosition;
        UtilsOld::TouchState touchState;
    };

    static inline Event<> BallResetEvent, BallResumedEvent, BallFirstMoveEvent, BallWillDieEvent;
    static inline Event<> BallLiftOffEvent, BallInAirPeakedEvent, BallLandedEvent;

    LayerMask obstaclesLayers = 0;
    LayerMask terrainLayers = 0;
    /// Touching these locks the camera's pitch.
    LayerMask noVerticalCameraLayers = 0;

    bool initState = true;  ///< Not touched since its reset.
    bool isActive = true;
    bool processTouch = false;
    bool dying = false;
    bool isGrounded = false;
    bool isOnSlippery = false;
    bool isAirborne = false;
    Vec3 heading = Dir::forward;
    /// As they were at the start of the latest step.
    Vec3 velocity;
    Vec3 angularVelocity;
    /// The moving ground that it last touched, while it does.
    Ref<GameObject> brakeRelativeObject;
    /// For how many steps the finger has rested on the screen.
    int fingerStationary = 0;

    static Ref<BallBehaviour> GetInstance();
    float VelocityMagnitude() const { return Math::Length(velocity); }

    void StopMovement();
    void ResumeMovement();
    /// Back to the spawn point, where it is held for `resumeDelay` seconds.
    void Reset(float resumeDelay);
    void SetToSpawnPoint();
    /// Far out of the way.
    void SetToNeutralPosition();
    bool IsGrounded() const;
    bool IsOnSlippery() const;

    void OneTouchBegin(Vec3 pos);
    void OneTouchMove(Vec3 pos);
    void OneTouchEnd(Vec3 pos);
    /// Where a drag points in the world, as the camera sees it.
    Vec3 getDirectionForTouchOffset(Vec3 touchOffset) const;
    /// Steering by the arrow keys, for a caller to run once a step.
    void HandleKeyboard();
    /// Halves its speed each step until it stands, and ignores new touches meanwhile.
    void AutoBrake();
    /// Takes all its speed away at once.
    void Freeze();
    void OnGameFreeze() { processTouch = false; }
    void OnGameUnfreeze() { processTouch = true; }
    void LevelEndAnimationFinished();

    /// Makes it a puppet until the next `ResumeMovement`.
    void SetManualData(Vec3 position, Quat rotation, Vec3 newVelocity, Vec3 newAngularVelocity);
    void SetRigidbodyPosition(Vec3 newPosition);
    Vec3 GetRigidbodyPosition() const { return rigidbody->GetPosition(); }
    RecordData GetRecordData();

    /// A glowing line that stays for a second, and one that stays until the next touch.
    Routine DrawLine(Vec3 start, Vec3 finish);
    void DrawLineGO(Vec3 start, Vec3 finish) { listOfLineRenderers.push_back(CreateLine(start, finish)); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionEnd(const Collision& collision) override;

    void TrackFlight();
    void SampleVelocities();
    void ApplyAutoBrake();
    void HandleTouch();
    /// The finger's movement since the previous step, in reference pixels.
    std::optional<Vec3> TakeDrag();
    Vec3 LimitGroundForce(Vec3 force, float dragLength) const;
    void RecordTouch(Vec3 pos, UtilsOld::TouchState state);
    void CheckFall();
    void MeasureFrameRate();
    void ShakeCamera(const Collision& collision) const;
    GameObject& CreateLine(Vec3 start, Vec3 finish) const;

    Ref<Rigidbody> rigidbody;
    Ref<SphereCollider> theCollider;
    ActiveCollisions currentContacts;
    std::vector<Ref<GameObject>> noVerticalContacts;
    Tween pendingResume;
    bool autoBraking = false;

    int inAir = 0;  ///< Steps.
    bool isRising = false;
    Vec3 previousPosition;
    std::optional<float> freeFallStartY;

    static constexpr float fpsUpdateInterval = 0.5f;
    float fpsAccum = 0.0f;
    int fpsFrames = 0;
    float fpsTimeleft = fpsUpdateInterval;
    double lastFrameTime = 0.0;

    float screenTouchMultiplier = 1.0f;
    float screenTouchLimit = 1000.0f;
    float fingerStationaryMagnitudeLimit = 2.0f;
    bool fingerOnScreen = false;
    bool touchBegan = false;
    Vec3 currentTouchStartPosition;
    std::optional<Vec3> currentTouchPosition;  ///< Until a step has used it.
    std::optional<Vec3> prevTouchPosition;
    bool recordTouch = false;
    Vec3 recordTouchPosition;
    UtilsOld::TouchState recordTouchState = UtilsOld::TouchState::touchNone;

    float keyboardForwardForcePower = 0.0f;
    float keyboardBackwardForcePower = 0.0f;
    std::vector<Ref<GameObject>> listOfLineRenderers;
};

}  // namespace Brimo::BrimoOld
