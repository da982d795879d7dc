/*
 * Places the camera from two sets of values, the wanted and the current ones. In each late update
 * `Aim` picks the point and direction to watch, the Frame functions write the wanted values and
 * their easing rates, the current values follow, and `UpdateCamera` turns them into a pose. Ball
 * events, trigger zones and custom behaviours switch modes between these updates. `acceleration`
 * scales most of the easing and climbs back to 1, so that a new view can begin gently.
 */
#include "legacy/OrbitCamera.h"

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "foundation/time/FrameRate.h"
#include "legacy/BallBehaviour.h"
#include "legacy/BallConfigParams.h"
#include "legacy/NamedInstance.h"
#include "legacy/SpawnPointOld.h"

namespace Brimo::BrimoOld {
namespace {

using Config = BallConfigParams;

constexpr float lightPitch = 15.0f;
constexpr float maxYawPerFrame = 5.0f;  ///< At the tuned frame rate.
/// Of the way to the slow motion's time scale, and back from it, in each frame at the tuned rate.
constexpr float slowingShare = 0.2f;
constexpr float quickeningShare = 0.08f;
constexpr float steadyTurnRate = 30.0f;  ///< Degrees a second.
constexpr float lateralYaw = 80.0f;
constexpr float instantRate = 100.0f;
constexpr float gateDistance = 6.0f;
constexpr float gameStartDistance = 1.5f;

const StaticReset reset(OrbitCamera::instantToTarget);

// `Math::Angle` gives 0 to 180 without telling the side, so directions to the left are mirrored:
// (-1, 0, 0) measures 90 and gives 270.
float YawOf(Vec3 direction) {
    const float angle = Math::Angle(Dir::forward, direction);
    return direction.x < 0.0f ? 360.0f - angle : angle;
}

}  // namespace

Ref<OrbitCamera> OrbitCamera::GetInstance() {
    const Ref<OrbitCamera> instance = FindNamedInstance<OrbitCamera>(objectName);
    if (!instance) Log::Info("WTF : no instance found for OrbitCamera");
    return instance;
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    // At most one turn is taken off: 370 becomes 10, and -370 becomes -10, before the clamp.
    if (std::abs(angle) > 360.0f) angle -= 360.0f * Math::Sign(angle);
    return Math::Clamp(angle, min, max);
}

void OrbitCamera::OnStart() {
    ball = BallBehaviour::GetInstance();
    if (target) wanted.point = target->GetTransform().GetPosition();
    current = {wanted.point, wanted.angleHorizontal, wanted.angleVertical, wanted.distance, current.height};
    UpdateCamera();

    BallBehaviour::BallLiftOffEvent.Add(this, &OrbitCamera::OnBallLiftOff);
    BallBehaviour::BallResetEvent.Add(this, &OrbitCamera::OnCameraViewTriggerExit);
    BallBehaviour::BallInAirPeakedEvent.Add(this, [this] {
        if (inAirView) inAirViewAscending = false;
    });
    BallBehaviour::BallLandedEvent.Add(this, [this] {
        if (inAirView) EndAirView();
    });
}

void OrbitCamera::OnLateUpdate() {
    if (!camera->IsEnabled() || freezed || !target) return;
    const Vec3 velocity = Aim();
    // Read before the direction is flattened, which would make it 0. A heading 30 degrees uphill
    // stands 60 from up and gives a climb of 30; downhill is negative.
    const float climb = Math::Clamp(90.0f - Math::Angle(Dir::up, targetDirection), -60.0f, 90.0f);
    targetDirection.y = 0.0f;

    if (lateralView)
        FrameFromSide();
    else
        FrameFromBehind(velocity, climb);
    // The order matters: flight replaces the distance and pitch set just above, and a custom
    // behaviour has the last word.
    if (inAirView) FrameFlight(velocity, climb);
    FrameCustom();

    if (lerpUpdate)
        UpdateCurrentValuesLerped();
    else
        UpdateCurrentValues();
    // One request serves one frame. If made while the camera is frozen or has no target, it waits,
    // since those frames return early.
    if (std::exchange(instantToTarget, false)) ApplyTargetValues();
    UpdateCamera();
}

// Returns the velocity to frame by. A custom behaviour gives zero, so it is framed like a resting
// ball; without a custom target the last point and direction stay.
Vec3 OrbitCamera::Aim() {
    if (customBehaviour == CustomBehaviour::none) {
        targetDirection = horizontalFollow == CameraHorizontalFollowMode::fix
                              ? customTargetDirection
                              : Math::Normalized(ball->heading);
        wanted.point = ball->GetTransform().GetPosition();
        return ball->velocity;
    }
    if (customTarget) {
        targetDirection = customTarget->Forward();
        wanted.point = customTarget->GetPosition();
    }
    return {};
}

void OrbitCamera::FrameFromBehind(Vec3 velocity, float climb) {
    const float speed = Math::Length(velocity);
    wanted.angleHorizontal = YawOf(targetDirection);
    wanted.angleVertical = Config::camAngleVertical - (lockVertical ? 0.0f : climb);
    // Grows faster than the speed: 2 adds 0.2, while 12 adds 2.4.
    wanted.distance = Config::camDistance + speed * (speed + 8.0f) / 100.0f;

    const float slowestTurn = horizontalFollow == CameraHorizontalFollowMode::slow ? 0.2f : 0.0f;
    // Turning quickens with ground speed: 2 gives a rate of 2, and from about 3.2 on it stays at
    // 5. A standstill gives 0, which `EaseYaw` takes as its steady turn; the slow mode's 0.2 keeps
    // it easing instead.
    lerpFactor.angleHorizontal =
        Math::Clamp(0.5f * Math::SqrLength(Vec2(velocity.x, velocity.z)), slowestTurn, 5.0f);
    lerpFactor.angleVertical = std::min(speed + 0.1f, 2.0f);
    lerpFactor.distance = 4.0f;
    if (speed < 0.01f && ball->initState) lerpFactor.angleHorizontal = lerpFactor.angleVertical = 5.0f;
}

void OrbitCamera::FrameFromSide() {
    // Only the yaw is framed here; distance, height and their rates are left as
    // `SwitchToLateralView` set them.
    wanted.angleHorizontal = YawOf(targetDirection) + lateralYaw;
    // The time scale itself changes, so it eases by the real time.
    const float frames = FrameRate::UnscaledFrames();
    Time::SetScale(Time::RealNow() < slowMotionEnd
                       ? Math::Lerp(Time::Scale(), 0.1f, FrameRate::Share(slowingShare, frames))
                       : Math::Lerp(Time::Scale(), 1.0f, FrameRate::Share(quickeningShare, frames)));
}

void OrbitCamera::FrameFlight(Vec3 velocity, float climb) {
    const float verticalSpeed = std::min(std::abs(velocity.y), 10.0f);
    wanted.distance = 0.08f * Math::Length(velocity) + 1.5f * Config::camDistance;
    wanted.angleVertical = Config::camAngleVertical;
    // Both rates follow the vertical speed, so the camera nearly rests at the peak. At speed 5,
    // height eases at 0.5 and distance at 3 going up, and at half of that coming down.
    lerpFactor.height = verticalSpeed / (inAirViewAscending ? 10.0f : 20.0f);
    lerpFactor.distance = 6.0f * lerpFactor.height;
    if (inAirViewAscending) return;

    wanted.height = 0.0f;
    // `climb` is negative in a fall, so this steepens the pitch: -40 adds 30 degrees.
    wanted.angleVertical -= 0.75f * climb;
    lerpFactor.angleVertical = std::min(0.7f * verticalSpeed, 2.0f);
}

void OrbitCamera::FrameCustom() {
    if (customBehaviour == CustomBehaviour::gateopen) {
        lerpFactor.distance = 6.0f;
        wanted.distance = custom.distance;
    } else if (customBehaviour == CustomBehaviour::ballreset) {
        wanted = {wanted.point, custom.angleHorizontal, custom.angleVertical, custom.distance, wanted.height};
        // At 100 a second, a frame of 0.01 s with full acceleration closes the whole gap. The
        // height keeps its own rate.
        lerpFactor = {instantRate, instantRate, instantRate, instantRate, lerpFactor.height};
    }
}

void OrbitCamera::UpdateCurrentValuesLerped() {
    const float step = Time::Delta() * acceleration;
    EaseYaw(Time::Delta());
    current.point = customBehaviour == CustomBehaviour::fly
                        ? Math::Lerp(current.point, wanted.point, step * lerpFactor.targetPosition)
                        : wanted.point;
    current.angleVertical =
        Math::Lerp(current.angleVertical, wanted.angleVertical, step * lerpFactor.angleVertical);
    current.distance = Math::Lerp(current.distance, wanted.distance, step * lerpFactor.distance);
    current.height = Math::Lerp(current.height, wanted.height, step * lerpFactor.height);
    // From 0 the easing is back at full strength after one second of game time, from 0.3 after
    // 0.7.
    acceleration = std::min(acceleration + Time::Delta(), 1.0f);
}

void OrbitCamera::EaseYaw(float deltaTime) {
    float& yaw = current.angleHorizontal;
    // Takes the short way round: going from 350 to 10, the yaw is first rewritten as -10, which
    // leaves a gap of 20 instead of 340.
    if (std::abs(wanted.angleHorizontal - yaw) > 180.0f)
        yaw += 360.0f * Math::Sign(wanted.angleHorizontal - yaw);

    if (lerpFactor.angleHorizontal > 0.0f) {
        const float eased =
            Math::Lerp(yaw, wanted.angleHorizontal, deltaTime * acceleration * lerpFactor.angleHorizontal);
        yaw = Math::MoveTowards(yaw, eased, FrameRate::Step(maxYawPerFrame, FrameRate::Frames(deltaTime)));
        return;
    }
    // Turns at 30 degrees a second while the gap is larger than that, then slows as it closes: a
    // gap of 10 turns at 10 a second. `acceleration` has no part here.
    const float gap = wanted.angleHorizontal - yaw;
    const float step = deltaTime * Math::Clamp(gap, -steadyTurnRate, steadyTurnRate);
    if (std::abs(gap) > std::abs(step)) yaw += step;
}

void OrbitCamera::UpdateCamera() {
    // The offset of one unit up and `distance` back turns with the camera, while the height is
    // added along the world's up, whatever the pitch.
    const Quat rotation = Math::Euler(current.angleVertical, current.angleHorizontal, 0.0f);
    GetTransform().SetPose(
        current.point + rotation * Vec3(0.0f, 1.0f, -current.distance) + Dir::up * current.height, rotation);
    if (light) light->GetTransform().SetEulerAngles({lightPitch, current.angleHorizontal, 0.0f});
}

void OrbitCamera::ApplyCustomValues() {
    current = custom;
    current.point = customTarget ? customTarget->GetPosition() : wanted.point;
}

void OrbitCamera::SetForGameStart() {
    // Both sets get the same close view, so it shows without easing. Later updates draw the camera
    // back to its usual distance, slowly at first because `acceleration` starts at 0.
    current = wanted = {wanted.point, YawOf(targetDirection), Config::camAngleVertical, gameStartDistance};
    acceleration = 0.0f;
    customBehaviour = CustomBehaviour::none;
}

void OrbitCamera::ResetCustomValues() {
    customBehaviour = CustomBehaviour::none;
    customTargetDirection = Dir::forward;
    custom = {};
    customTarget = nullptr;
}

void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    ResetCustomValues();
    acceleration = useAcceleration;
}

void OrbitCamera::JumpToSpawnPoint(CustomBehaviour behaviour, Vec3 direction) {
    inAirView = false;
    customBehaviour = behaviour;
    customTarget = SpawnPointOld::GetSceneObject().GetTransform();
    custom = {{}, YawOf(direction), Config::camAngleVertical, Config::camDistance + 2.0f};
    ApplyCustomValues();
    // With no gap left between the two sets, the jump isn't eased.
    wanted = current;
}

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    const Vec3 forward = SpawnPointOld::GetSceneObject().GetTransform().Forward();
    JumpToSpawnPoint(CustomBehaviour::watchspawnpoint, Math::ProjectOnPlane(forward, Dir::up));
    // Shows the jump at once, even while the late update returns early.
    UpdateCamera();
}

void OrbitCamera::CustomBehaviourOnBallResetStart() {
    JumpToSpawnPoint(CustomBehaviour::ballreset, SpawnPointOld::GetSceneObject().GetTransform().Forward());
}

void OrbitCamera::CustomBehaviourOnBallResetStartDelayed(float delay) {
    Tween::DelayedCall(this, TweenClock::Scaled, delay, [this] { CustomBehaviourOnBallResetStart(); });
}

void OrbitCamera::CustomBehaviourOnBallResetEnd() {
    // A delayed end may come after another behaviour has taken over, and must not cut that one
    // short.
    if (customBehaviour == CustomBehaviour::ballreset) CustomBehaviourEndAll(0.0f);
}

void OrbitCamera::CustomBehaviourOnBallResetEndDelayed(float delay) {
    Tween::DelayedCall(this, TweenClock::Scaled, delay, [this] { CustomBehaviourOnBallResetEnd(); });
}

void OrbitCamera::CustomBehaviourGateOpenStart(const Transform& gate) {
    const bool isPastGate =
        Math::Angle(gate.GetPosition() - ball->GetTransform().GetPosition(), gate.Forward()) > 90.0f;
    inAirView = false;
    customBehaviour = CustomBehaviour::gateopen;
    custom = {
        {}, gate.GetEulerAngles().y + (isPastGate ? 180.0f : 0.0f), Config::camAngleVertical, gateDistance};
    acceleration = 0.3f;
    // Cleared in both sets, so a height left from a flight goes without easing.
    wanted.height = current.height = 0.0f;
}

void OrbitCamera::CustomBehaviourGateOpenEnd() {
    if (customBehaviour == CustomBehaviour::gateopen) CustomBehaviourEndAll(0.0f);
}

void OrbitCamera::OnBallLiftOff() {
    if (ball->velocity.y > 1.0f) SwitchToAirView();
}

void OrbitCamera::SwitchToAirView() {
    if (lateralView || inAirView) return;
    const float lift = Math::Clamp(target->GetComponent<Rigidbody>()->GetVelocity().y / 12.0f, -1.0f, 1.0f);
    wanted.distance = Config::camDistance * (1.0f + 25.0f * lift * lift);
    wanted.angleVertical = Config::camAngleVertical;
    // An upward speed of 2 gives -3, and from about 3.3 on the limit of -5 holds. After the peak
    // `FrameFlight` brings it back to 0.
    wanted.height = Math::Clamp(-18.0f * lift, -5.0f, 0.0f);
    lerpFactor.height = 1.0f;
    inAirView = inAirViewAscending = true;
}

void OrbitCamera::EndAirView() {
    inAirView = false;
    wanted.height = 0.0f;
    lerpFactor.height = 1.0f;
}

void OrbitCamera::SwitchToLateralView() {
    // A speed of 9 gives a pace of 0.5: 3 further out, 1.5 lower, and 1.5 real seconds of slow
    // motion.
    const float pace = Math::Clamp01(Math::Length(target->GetComponent<Rigidbody>()->GetVelocity()) / 18.0f);
    wanted.angleVertical = Config::camAngleVertical;
    wanted.distance = Config::camDistance + 6.0f * pace;
    wanted.height = -3.0f * pace;
    // Not above zero, so `EaseYaw` uses its steady turn.
    lerpFactor.angleHorizontal = -1.0f;
    lerpFactor.distance = 18.0f;
    lerpFactor.height = 6.0f;
    acceleration = 0.0f;
    slowMotionEnd = Time::RealNow() + 3.0f * pace;
    lateralView = true;
}

void OrbitCamera::EndLateralView() {
    lateralView = false;
    wanted.height = 0.0f;
}

void OrbitCamera::OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, const Transform& trigger) {
    horizontalFollow = viewType;
    if (viewType != CameraHorizontalFollowMode::fix) return;
    // The fixed view looks through the trigger from the ball's side, whichever side it enters by.
    const bool isBallInFront =
        Math::Angle(trigger.Forward(), ball->GetTransform().GetPosition() - trigger.GetPosition()) < 90.0f;
    customTargetDirection = isBallInFront ? -trigger.Forward() : trigger.Forward();
}

void OrbitCamera::Shake(float shakeDuration, float shakeMagnitude) {
    // The flag admits one shake at a time; a call during a running shake is dropped, with its
    // duration and magnitude.
    if (!std::exchange(shaking, true)) StartRoutine(ShakeRoutine(shakeDuration, shakeMagnitude));
}

Routine OrbitCamera::ShakeRoutine(float duration, float magnitude) {
    for (float elapsed = 0.0f; elapsed < duration && !ball->isAirborne && shaking;) {
        elapsed += Time::Delta();
        // Full reach for three quarters of the duration, then a fade to zero: at 0.875 of it, half
        // is left.
        const float reach = magnitude * (1.0f - Math::Clamp01(4.0f * elapsed / duration - 3.0f));
        camera->GetTransform().SetLocalPosition(
            {Random::Cosmetic().Range(-reach, reach), Random::Cosmetic().Range(-reach, reach), 0.0f});
        co_await Wait::NextFrame();
    }
    shaking = false;
    camera->GetTransform().SetLocalPosition({});
}

Routine OrbitCamera::RenderOnce() {
    co_await Wait::EndOfFrame();
    Log::Info("RenderOnce");
    if (camera->targetTexture)
        Graphics::Render(*camera);
    else
        Graphics::DrawFrame();
}

void OrbitCamera::OnGameFreeze() {
    freezed = true;
    // Makes a running `ShakeRoutine` leave its loop and recentre the camera when it next resumes.
    shaking = false;
}

}  // namespace Brimo::BrimoOld
