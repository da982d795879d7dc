/*
 * Drives the ball from touch drags through physics forces. Touch events merely store positions;
 * OnFixedUpdate works out ground contact and flight, samples the velocities, and turns the stored
 * drag into force and torque. OnUpdate watches for fatal falls and measures the frame rate that
 * limits a drag. `isActive` gates the fixed step, `processTouch` the input, and a kinematic body
 * gets no forces. Reset stops the ball, places it at the spawn point and schedules ResumeMovement,
 * which frees it again.
 */
#include "legacy/BallBehaviour.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "foundation/GameCommon.h"
#include "legacy/BallConfigParams.h"
#include "legacy/BallTouchHandler.h"
#include "legacy/Game.h"
#include "legacy/LayersOld.h"
#include "legacy/NamedInstance.h"
#include "legacy/OrbitCamera.h"
#include "legacy/SpawnPointOld.h"

namespace Brimo::BrimoOld {
namespace {

using Config = BallConfigParams;

constexpr float maxAngularVelocity = 53.0f;
constexpr float groundReach = 1.05f;  ///< Radii.
// Fixed steps off the ground that still do not count as flight; the sixth does.
constexpr int airborneFrameLimit = 5;
// Here tan(speed / 15) reaches 40, which brings ForwardShare down to 0.
constexpr float topSpeed = 23.187023f;
constexpr float restingSpeed = 0.2f;
constexpr float fingerStationaryMagnitudeLimitBeforeBrake = 4.0f;
constexpr float dragPlaneTilt = -20.0f;
constexpr float keyboardForcePowerMax = 80.0f;
constexpr float autoBrakeLerp = 0.5f;
constexpr float autoBrakeSpeedTarget = 0.1f;
constexpr Vec3 neutralPosition{10000.0f};

// A fast ball may fall further before it dies.
constexpr float fatalFallAtRest = 17.0f;
constexpr float fatalFallAtSpeed = 25.0f;
// Horizontal speed at which the fatal fall reaches its upper value; at 9 it is halfway, 21.
constexpr float fastFallSpeed = 18.0f;
constexpr float endOfFall = 100.0f;

/// The share of a forward push that takes effect: 1 at rest, 0 at the top speed.
float ForwardShare(float speed) {
    // The cap keeps the angle below a quarter turn, which comes at a speed of about 23.56; past it
    // the tangent turns negative and the share would exceed 1. The share is still about 0.9 at 20
    // and drops steeply after that.
    return 1.0f - std::tan(std::min(speed, topSpeed) / 15.0f) / 40.0f;
}

// The line has a fixed length of 10; strength shows in the colour, which is full at 1000. A push
// shorter than 0.01 is skipped.
void DrawPush(Vec3 from, Vec3 push, Color strongest) {
    if (Math::SqrLength(push) <= 0.0001f) return;
    DebugLines::Draw(from, from + Math::Normalized(push) * 10.0f,
                     Math::Lerp(Colors::white, strongest, Math::Length(push) / 1000.0f), 0.2f);
}

}  // namespace

Ref<BallBehaviour> BallBehaviour::GetInstance() {
    return FindNamedInstance<BallBehaviour>(objectName);
}

void BallBehaviour::OnWake() {
    rigidbody = GetComponent<Rigidbody>();
    rigidbody->SetKinematic(true);
}

// IsGrounded needs the collider found here, so this must run before the first active fixed step.
void BallBehaviour::OnStart() {
    theCollider = GetComponent<SphereCollider>();
    rigidbody->maxAngularVelocity = maxAngularVelocity;
    screenTouchMultiplier = UtilsOld::GetScreenTouchMultiplier();
}

void BallBehaviour::OnEnable() {
    BallTouchHandler::OneTouchBeginEvent.Add(this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent.Add(this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent.Add(this, &BallBehaviour::OneTouchEnd);
}

// Must mirror OnEnable, or a disabled ball would go on receiving touches.
void BallBehaviour::OnDisable() {
    BallTouchHandler::OneTouchBeginEvent.Remove(this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent.Remove(this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent.Remove(this, &BallBehaviour::OneTouchEnd);
}

// Killing the pending resume keeps the delay of an earlier Reset from waking the ball. The stored
// velocities are cleared by hand because an inactive ball no longer samples them.
void BallBehaviour::StopMovement() {
    pendingResume.Kill();
    isActive = processTouch = false;
    rigidbody->SetKinematic(true);
    velocity = angularVelocity = {};
}

// Clearing `touchBegan` means that a finger held since before the reset does nothing until it is
// lifted and put down again.
void BallBehaviour::ResumeMovement() {
    isActive = processTouch = true;
    touchBegan = false;
    currentTouchPosition = prevTouchPosition = std::nullopt;
    Freeze();
    BallResumedEvent.Raise();
}

void BallBehaviour::Freeze() {
    // Becoming kinematic is what stops a body.
    rigidbody->SetKinematic(true);
    rigidbody->SetKinematic(false);
}

// The event goes out first, while the ball still has its old position and state. StopMovement
// cancels an earlier resume, so two quick resets lead to one resume, timed from the second.
void BallBehaviour::Reset(float resumeDelay) {
    BallResetEvent.Raise();
    StopMovement();
    freeFallStartY.reset();
    dying = false;
    initState = true;
    currentContacts.RemoveAllCollisions();
    noVerticalContacts.clear();
    SetToSpawnPoint();
    pendingResume = Tween::DelayedCall(this, TweenClock::Scaled, resumeDelay, [this] { ResumeMovement(); });
}

void BallBehaviour::SetToSpawnPoint() {
    const Transform& spawnPoint = SpawnPointOld::GetSceneObject().GetTransform();
    GetTransform().SetPosition(spawnPoint.GetPosition());
    heading = spawnPoint.Forward();
}

void BallBehaviour::SetToNeutralPosition() {
    GetTransform().SetPosition(neutralPosition);
    heading = Dir::forward;
}

// The test sphere is 5% larger than the ball, 0.525 for a radius of 0.5. It reaches in all
// directions, so a wall on these layers counts as ground too.
bool BallBehaviour::IsGrounded() const {
    return Physics::CheckSphere(GetRigidbodyPosition(), groundReach * theCollider->Radius(),
                                obstaclesLayers | terrainLayers);
}

bool BallBehaviour::IsOnSlippery() const {
    return currentContacts.HasCollisionWithTag(TagsOld::slippery);
}

// The ground flags come first because TrackFlight and HandleTouch read them. A kinematic ball
// still gets flight events and a heading, but leaves before any force is applied.
void BallBehaviour::OnFixedUpdate() {
    if (!isActive) return;
    isGrounded = IsGrounded();
    isOnSlippery = IsOnSlippery();
    TrackFlight();
    // Until the first touch only horizontal motion counts, so a ball dropping onto the track keeps
    // the heading of its spawn point.
    if (initState ? std::hypot(velocity.x, velocity.z) > 0.01f : VelocityMagnitude() > 0.001f)
        heading = velocity;
    if (rigidbody->IsKinematic()) return;

    rigidbody->mass = Config::ballMass;
    rigidbody->drag = Config::ballDrag;
    rigidbody->angularDrag = 3.0f * Config::ballDrag;
    // Comes before the brake and the touch, which both work from the sampled velocities.
    SampleVelocities();
    if (autoBraking) ApplyAutoBrake();
    HandleTouch();
    // Presses the ball to the ground harder as it speeds up: 8 at a speed of 4, and 20 from 10
    // upwards.
    if (isGrounded)
        rigidbody->AddForce(Dir::down * 2.0f * std::min(VelocityMagnitude(), 10.0f), ForceMode::Acceleration);
}

// Raises the flight events once for each flight. A hop of five steps or fewer raises neither
// lift-off nor landing.
void BallBehaviour::TrackFlight() {
    inAir = isGrounded ? 0 : inAir + 1;
    // `isAirborne` still holds the last step's answer here and in the next test, so it must be
    // updated after both.
    if (isGrounded && isAirborne) BallLandedEvent.Raise();
    if (inAir > airborneFrameLimit && !isAirborne) {
        BallLiftOffEvent.Raise();
        isRising = true;
    }
    isAirborne = inAir > airborneFrameLimit;

    const Vec3 position = GetRigidbodyPosition();
    if (isAirborne) {
        // The peak is the first step that is lower than the one before. Lift-off sets `isRising`,
        // so a ball that rolls off an edge and is already falling reports its peak in the same
        // step.
        const bool wasRising = std::exchange(isRising, position.y >= previousPosition.y);
        if (wasRising && !isRising) BallInAirPeakedEvent.Raise();
    }
    previousPosition = position;
}

void BallBehaviour::SampleVelocities() {
    velocity = rigidbody->GetVelocity();
    angularVelocity = rigidbody->GetAngularVelocity();
}

// Lets go of the finger as well. OneTouchBegin refuses touches while braking, so the player has to
// press again afterwards.
void BallBehaviour::AutoBrake() {
    autoBraking = true;
    fingerOnScreen = touchBegan = false;
    currentTouchPosition.reset();
}

// Halves the horizontal velocity and the spin in each fixed step and leaves the vertical velocity
// alone. With nothing else acting, a speed of 8 falls below 0.1 after seven steps.
void BallBehaviour::ApplyAutoBrake() {
    constexpr float kept = 1.0f - autoBrakeLerp;
    rigidbody->SetVelocity(velocity * Vec3(kept, 1.0f, kept));
    rigidbody->SetAngularVelocity(angularVelocity * kept);
    // Sampled again so that the test below and HandleTouch see the braked speed.
    SampleVelocities();
    autoBraking = VelocityMagnitude() >= autoBrakeSpeedTarget;
}

void BallBehaviour::OneTouchBegin(Vec3 pos) {
    if (!processTouch || autoBraking) return;
    for (const Ref<GameObject>& line : std::exchange(listOfLineRenderers, {})) Scene::Destroy(line);
    fingerOnScreen = touchBegan = true;
    if (initState) BallFirstMoveEvent.Raise();
    initState = false;
    currentTouchStartPosition = pos;
    prevTouchPosition.reset();
    RecordTouch(pos, UtilsOld::TouchState::touchBegin);
}

void BallBehaviour::OneTouchMove(Vec3 pos) {
    if (!touchBegan) return;
    // A ball stopped in mid-drag ends the touch at its next move.
    if (!processTouch) return OneTouchEnd(pos);
    // Without this, a move that arrives before the first fixed step of a touch would have no
    // starting point and its drag would be lost.
    if (!prevTouchPosition) prevTouchPosition = currentTouchStartPosition;
    currentTouchPosition = pos;
}

// The last position is stored like a move, so the final stretch of the drag still pushes the ball
// in the next fixed step.
void BallBehaviour::OneTouchEnd(Vec3 pos) {
    if (!touchBegan) return;
    touchBegan = fingerOnScreen = false;
    RecordTouch(pos, UtilsOld::TouchState::touchEnd);
}

// Keeps a single touch for the recording: if a touch begins and ends between two reads, only its
// end is seen.
void BallBehaviour::RecordTouch(Vec3 pos, UtilsOld::TouchState state) {
    currentTouchPosition = recordTouchPosition = pos;
    recordTouch = true;
    recordTouchState = state;
}

// Uses up the current position: it becomes the previous one, and the drag is measured from the one
// before. From (100, 0) to (130, 0) with a multiplier of 0.5 gives (15, 0); a following step
// without a move gives nothing. The first position of a touch has no predecessor and gives nothing
// either.
std::optional<Vec3> BallBehaviour::TakeDrag() {
    if (!currentTouchPosition) return std::nullopt;
    const std::optional<Vec3> from =
        std::exchange(prevTouchPosition, std::exchange(currentTouchPosition, std::nullopt));
    return from ? std::optional((*prevTouchPosition - *from) * screenTouchMultiplier) : std::nullopt;
}

void BallBehaviour::HandleTouch() {
    const std::optional<Vec3> drag = TakeDrag();
    const float dragLength = drag ? Math::Length(*drag) : 0.0f;
    // Counts the fixed steps in a row in which the finger rests on the screen, including those
    // without a drag.
    fingerStationary =
        fingerOnScreen && dragLength < fingerStationaryMagnitudeLimit ? fingerStationary + 1 : 0;
    if (!drag) return;

    // Direction and strength are found apart: the camera gives a horizontal direction, and the
    // capped drag length gives the strength.
    const Vec3 push = Math::Normalized(Math::ProjectOnPlane(getDirectionForTouchOffset(*drag), Dir::up)) *
                      (std::min(dragLength, screenTouchLimit) * Config::touchSensitivity);
    Vec3 force{};
    Vec3 torque{};
    // In the first five steps off the ground none of these cases applies, and the drag is used up
    // without effect. The torque's axis lies across the push, so the ball spins towards it.
    if (isAirborne) {
        force = push * Config::forcePowerAir;
        torque = Math::Cross(Dir::up, push * Config::torquePowerAir);
    } else if (isGrounded && isOnSlippery) {
        force = push * Config::forcePowerSlippery;
        torque = Math::Cross(Dir::up, push * Config::torquePowerSlippery);
    } else if (isGrounded) {
        force = LimitGroundForce(push * Config::forcePower, dragLength);
    }
    if (isGrounded)
        fingerStationaryMagnitudeLimit = fingerStationaryMagnitudeLimitBeforeBrake * screenTouchMultiplier;

    rigidbody->AddForce(force);
    rigidbody->AddTorque(torque);
    DrawPush(GetRigidbodyPosition(), force, Colors::red);
    DrawPush(GetRigidbodyPosition(), torque, Colors::blue);
}

// Weakens just the part of the force that points along the motion, so braking and steering keep
// their full strength even at top speed.
Vec3 BallBehaviour::LimitGroundForce(Vec3 force, float dragLength) const {
    const float speed = VelocityMagnitude();
    const Vec3 ahead = Math::Normalized(velocity);
    force -= ahead * (std::max(Math::Dot(force, ahead), 0.0f) * (1.0f - ForwardShare(speed)));
    // A slow ball under a small drag gets a fraction of the force, 2% at rest, so that a trembling
    // finger does not set it rolling.
    const bool isTremble = speed < restingSpeed && dragLength < 4.0f * screenTouchMultiplier;
    return isTremble ? force * (speed + 0.02f) : force;
}

// Treats the drag as a point offset from the screen's centre, and casts a ray through it onto a
// plane tilted from the camera's own up axis. The direction runs from the plane's point on the
// view axis to the hit. A hit behind the camera has a negative distance, and the sign turns its
// direction round.
Vec3 BallBehaviour::getDirectionForTouchOffset(Vec3 touchOffset) const {
    const Camera& camera = *OrbitCamera::GetInstance()->camera;
    const Transform& lens = camera.GetTransform();
    const UtilsOld::Plane plane{
        .normal = lens.TransformDirection(Math::Euler(dragPlaneTilt, 0.0f, 0.0f) * Dir::up),
        .point = lens.TransformPoint(Dir::forward * camera.farClipPlane)};
    const Ray ray =
        camera.ScreenPointToRay(Vec2(touchOffset) + Vec2(Screen::Width() / 2, Screen::Height() / 2));
    const float distance = plane.DistanceAlong(ray);
    return (ray.At(distance) - plane.point) * Math::Sign(distance);
}

void BallBehaviour::HandleKeyboard() {
    const auto push = [this](KeyCode key, float& power, float sign) {
        const bool isHeld = Input::GetKey(key);
        // Held, the power closes a tenth of the gap to 80 in each call: 8, then 15.2. Released, it
        // halves.
        power = isHeld ? Math::Lerp(power, keyboardForcePowerMax, 0.1f) : Math::Lerp(power, 0.0f, 0.5f);
        if (isHeld)
            rigidbody->AddForce(Math::Normalized(heading) *
                                (sign * power * ForwardShare(VelocityMagnitude())));
    };
    push(KeyCode::UpArrow, keyboardForwardForcePower, 1.0f);
    push(KeyCode::DownArrow, keyboardBackwardForcePower, -1.0f);

    // Degrees of turn for each call: 6 at rest, 2 at a speed of 20, and none from 30 upwards.
    const float turn = Math::Clamp((30.0f - VelocityMagnitude()) / 5.0f, 0.0f, 10.0f);
    for (const auto& [key, degrees] :
         {std::pair(KeyCode::LeftArrow, -turn), std::pair(KeyCode::RightArrow, turn)}) {
        if (!Input::GetKey(key)) continue;
        Log::Debug("{}", turn);
        rigidbody->SetVelocity(Math::AngleAxis(degrees, Dir::up) * rigidbody->GetVelocity());
    }
}

void BallBehaviour::OnUpdate() {
    if (Game::gameState != GameState::Paused) {
        CheckFall();
        MeasureFrameRate();
    }
    // Also kept up to date while paused, so the pause is not measured as one long frame.
    lastFrameTime = Time::RealNow();
}

// Measures the drop from the height at the first frame in flight, not from the peak, so a climbing
// ball has a negative drop. `dying` lasts until Reset, which keeps the death event to one for each
// life; the ball falls on and is stopped after a drop of 100.
void BallBehaviour::CheckFall() {
    if (!isAirborne) return freeFallStartY.reset();
    const float height = GetTransform().GetPosition().y;
    if (!freeFallStartY) freeFallStartY = height;

    const float drop = *freeFallStartY - height;
    const float fatalFall =
        Math::Lerp(fatalFallAtRest, fatalFallAtSpeed, std::hypot(velocity.x, velocity.z) / fastFallSpeed);
    if (dying) {
        if (drop > endOfFall && isActive) StopMovement();
    } else if (drop > fatalFall && !rigidbody->IsKinematic()) {
        dying = true;
        BallWillDieEvent.Raise();
    }
}

// Averages the rates of single frames, so frames of 0.01 and 0.03 seconds give about 67. The
// result sets the drag limit that HandleTouch applies. A frame without duration is skipped, as it
// would divide by zero.
void BallBehaviour::MeasureFrameRate() {
    const float duration = static_cast<float>(Time::RealNow() - lastFrameTime);
    if (duration <= 0.0f) return;
    fpsTimeleft -= Time::Delta();
    fpsAccum += 1.0f / duration;
    ++fpsFrames;
    if (fpsTimeleft > 0.0f) return;

    screenTouchLimit = UtilsOld::GetScreenTouchLimit(true, fpsAccum / static_cast<float>(fpsFrames));
    fpsAccum = 0.0f;
    fpsFrames = 0;
    fpsTimeleft = fpsUpdateInterval;
}

void BallBehaviour::OnCollisionBegin(const Collision& collision) {
    const Ref<GameObject> other = collision.gameObject;
    if (rigidbody->IsKinematic() || !other) return;
    currentContacts.TryToAddCollision(collision, false);
    const bool canMove =
        other->GetLayer() == LayersOld::TerrainDynamic || other->GetLayer() == LayersOld::TerrainNoVertical;
    if (canMove && other->GetComponent<Rigidbody>()) brakeRelativeObject = other;
    // Contacts made before the first touch, such as landing at the spawn point, do not shake the
    // camera.
    if (!initState) ShakeCamera(collision);
    if (UtilsOld::IsInLayerMask(*other, noVerticalCameraLayers) &&
        std::ranges::count(noVerticalContacts, other) == 0)
        noVerticalContacts.push_back(other);

    const Ref<OrbitCamera> rig = OrbitCamera::GetInstance();
    // Depends on the whole list, so leaving one of two such objects keeps the vertical lock.
    rig->lockVertical = !noVerticalContacts.empty();
    if (rig->lateralView) rig->EndLateralView();
}

// Has no kinematic check, unlike OnCollisionBegin, so a contact made before the ball was stopped
// is still removed.
void BallBehaviour::OnCollisionEnd(const Collision& collision) {
    currentContacts.TryToRemoveCollision(collision);
    if (brakeRelativeObject == collision.gameObject) brakeRelativeObject = nullptr;
    std::erase(noVerticalContacts, collision.gameObject);
    if (const Ref<OrbitCamera> rig = OrbitCamera::GetInstance())
        rig->lockVertical = !noVerticalContacts.empty();
}

void BallBehaviour::ShakeCamera(const Collision& collision) const {
    constexpr float threshold = 0.01f;
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, *rigidbody);
    if (intensity <= threshold) return;
    // Full strength comes at an intensity of 2.01; 1.01 gives 0.5 and so Shake(0.1, 0.075).
    const float strength = Math::Clamp01((intensity - threshold) * 0.5f);
    OrbitCamera::GetInstance()->Shake(0.2f * strength, 0.15f * strength);
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

// Puts the ball under outside control. Being kinematic, it is no longer sampled, so the velocities
// given here are what heading and fall checks use until ResumeMovement frees the body.
void BallBehaviour::SetManualData(Vec3 position, Quat rotation, Vec3 newVelocity, Vec3 newAngularVelocity) {
    isActive = true;
    rigidbody->SetKinematic(true);
    rigidbody->MovePosition(position);
    rigidbody->MoveRotation(rotation);
    velocity = newVelocity;
    angularVelocity = newAngularVelocity;
}

// Makes the ball kinematic too, as it goes through SetManualData.
void BallBehaviour::SetRigidbodyPosition(Vec3 newPosition) {
    SetManualData(newPosition, rigidbody->GetRotation(), velocity, angularVelocity);
}

// Reading clears `recordTouch`, so a touch is reported once and a second reader would miss it.
BallBehaviour::RecordData BallBehaviour::GetRecordData() {
    return {GetRigidbodyPosition(), rigidbody->GetRotation(),          velocity,
            angularVelocity,        std::exchange(recordTouch, false), recordTouchPosition,
            recordTouchState};
}

Routine BallBehaviour::DrawLine(Vec3 start, Vec3 finish) {
    const Ref<GameObject> line = CreateLine(start, finish);
    co_await Wait::Seconds(1.0f);
    Scene::Destroy(line);
}

GameObject& BallBehaviour::CreateLine(Vec3 start, Vec3 finish) const {
    GameObject& object = GameObject::Create("Line");
    object.SetLayer(GetGameObject().GetLayer());
    auto& line = object.AddComponent<LineRenderer>();
    line.positions = {start, finish};
    line.startWidth = line.endWidth = 0.05f;
    line.endColor = Colors::red;
    line.sortingOrder = -1;
    line.SetSharedMaterial(Material::Create(Shaders::additive));
    return object;
}

}  // namespace Brimo::BrimoOld
