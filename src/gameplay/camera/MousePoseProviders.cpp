/*
 * Turns mouse motion into poses for cameras that fly freely or circle a target. A pose asks for
 * the position first and the direction second, and the orbit round a plain object relies on this:
 * it moves its helper transform in the first step and aims it in the second. Free flight and the
 * sphere's orbit keep two angles instead, the one in degrees and the other in radians. Mouse
 * motion counts as zero until enabling or a target sets allowDispatch.
 */
#include "gameplay/camera/MousePoseProviders.h"

#include "engine/platform/Input.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {

constexpr float axisPerPixel = 0.1f;
constexpr float maxPitchDegrees = 89.0f;
// About 81.8 degrees, short of the pole, where the view would line up with world up and its roll
// would be undefined.
constexpr float maxElevation = Math::pi / 2.2f;

// Gives -1, 0 or 1; opposite keys held together cancel out.
float KeyAxis(KeyCode negative, KeyCode positive) {
    return static_cast<float>(Input::GetKey(positive) - Input::GetKey(negative));
}

}  // namespace

OrientedPoint MousePoseProvider::GetPose() {
    const Vec3 position = GetPosition();
    return {position, Math::LookRotation(GetForward())};
}

void MousePoseProvider::OnStart() {
    Input::SetCursorLocked(lockCursor);
}

Vec2 MousePoseProvider::GetValueFromAxis() const {
    return allowDispatch ? Input::MouseMotion() * axisPerPixel : Vec2();
}

void FreeLookPoseProvider::OnEnable() {
    if (intialTarget) GetTransform().LookAt(intialTarget->GetPosition());
    const Vec3 angles = GetTransform().GetEulerAngles();
    // Brings the pitch into a range around 0. A reading of 350 becomes -10; left as it was, the
    // first clamp would force it to 89.
    xAngle = Math::DeltaAngle(0.0f, angles.x);
    yAngle = angles.y;
    allowDispatch = true;
}

Vec3 FreeLookPoseProvider::GetPosition() {
    const float speed =
        Input::GetKey(KeyCode::LeftShift) ? shiftPositionChangeSpeed : normalPositionChangeSpeed;
    const Vec3 way(KeyAxis(KeyCode::A, KeyCode::D), 0.0f, KeyAxis(KeyCode::S, KeyCode::W));
    // Each step starts from the object's own transform, so the flight gets ahead only when the
    // returned pose is applied to that object.
    return GetTransform().GetPosition() + GetTransform().TransformDirection(way) * (speed * Time::Delta());
}

Vec3 FreeLookPoseProvider::GetForward() {
    const Vec2 mouse = GetValueFromAxis();
    xAngle = Math::Clamp(xAngle - mouse.y * lookSensitivityX, -maxPitchDegrees, maxPitchDegrees);
    yAngle += mouse.x * lookSensitivityY;
    return Math::Euler(xAngle, yAngle, 0.0f) * Dir::forward;
}

void BrimoMouseOrbitPoseProvider::SetTarget(Ref<BrimoTarget> target) {
    if (target) brimoTarget = target;
    if (!brimoTarget) return;
    const Vec3 behind = -Math::Normalized(brimoTarget->heading);
    // These two lines invert Outwards. A heading of (0, 0, 1) puts behind at (0, 0, -1), which
    // gives angles of 0 and pi/2, and Outwards turns them back into (0, 0, -1). The clamp keeps
    // asin defined when rounding leaves the length slightly above 1.
    xAngle = -std::asin(Math::Clamp(behind.y, -1.0f, 1.0f));
    yAngle = -std::atan2(behind.z, behind.x);
    allowDispatch = true;
}

void BrimoMouseOrbitPoseProvider::OnUpdate() {
    const Vec2 turn = GetValueFromAxis() * adjustmentFactor;
    xAngle = Math::Clamp(xAngle - turn.y * lookSensitivityX, -maxElevation, maxElevation);
    yAngle += turn.x * lookSensitivityY;
}

Vec3 BrimoMouseOrbitPoseProvider::Outwards() const {
    return {std::cos(xAngle) * std::cos(yAngle), -std::sin(xAngle), std::cos(xAngle) * -std::sin(yAngle)};
}

Vec3 BrimoMouseOrbitPoseProvider::GetPosition() {
    return brimoTarget ? brimoTarget->position + Outwards() * distance : GetTransform().GetPosition();
}

Vec3 BrimoMouseOrbitPoseProvider::GetForward() {
    return brimoTarget ? -Outwards() : GetTransform().Forward();
}

void MouseOrbitPoseProvider::OnWake() {
    // The orbit lives on a separate object, which does not go away with this one, so OnDestroy has
    // to remove it.
    internalTransform = GameObject::Create("TransformRuntimeCreatedObject").GetTransform();
}

void MouseOrbitPoseProvider::OnDestroy() {
    if (internalTransform) Scene::Destroy(internalTransform->GetGameObject());
}

void MouseOrbitPoseProvider::SetTarget(Ref<Transform> newTarget) {
    if (newTarget) target = newTarget;
    if (!target || !internalTransform) return;
    internalTransform->SetPose(target->GetPosition() - target->Forward() * distance,
                               Math::LookRotation(target->Forward()));
    allowDispatch = true;
}

Vec3 MouseOrbitPoseProvider::GetPosition() {
    if (target) {
        const Vec2 mouse = GetValueFromAxis();
        // Yaw turns about world up and comes first, so that the pitch then uses the right axis as
        // already turned. Both rotations keep the distance to the target's position.
        internalTransform->RotateAround(target->GetPosition(), Dir::up, mouse.x * lookSensitivityY);
        internalTransform->RotateAround(target->GetPosition(), internalTransform->Right(),
                                        -mouse.y * lookSensitivityX);
    }
    return internalTransform->GetPosition();
}

Vec3 MouseOrbitPoseProvider::GetForward() {
    if (target) internalTransform->LookAt(target->GetPosition());
    return internalTransform->Forward();
}

}  // namespace Brimo
