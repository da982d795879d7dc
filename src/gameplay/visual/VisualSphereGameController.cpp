/*
 * Carries the state of a `BrimoTarget` over to the nested containers of a view. Physics steps turn
 * the heading and spin the tire; late updates set the position, the lean and a ghost's
 * transparency. `Sync` sets heading and lean at once. Without a target these do nothing, and with
 * one they need a view, so `SetView` must come first.
 */
#include "gameplay/visual/VisualSphereGameController.h"

#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/FinishAnimator.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {

constexpr float tiltSpeed = 45.0f;  // Degrees a second.
constexpr float maxHeadingBlend = 0.25f;
constexpr float restSpeed = 0.001f;
constexpr float seeThroughDistance = 3.0f;

bool IsZero(Vec3 v) {
    return Math::Approximately(v, Vec3());
}

Ref<Transform> FirstChildOf(const Ref<GameObject>& part) {
    return part && part->GetTransform().ChildCount() > 0 ? &part->GetTransform().GetChild(0) : nullptr;
}

}  // namespace

void VisualSphereGameController::SetView(VisualSphereView& value) {
    value.SetMode(VisualSphereMode::GAME);
    view = value;
}

void VisualSphereGameController::Hide() {
    StopAnimations();
    VisualSphereBaseController::Hide();
}

void VisualSphereGameController::Sync() {
    if (!brimoTarget) return;
    // Called for its fresh `lookDirection`; the next line replaces the eased heading. The lean
    // comes last because it is worked out from the heading container.
    UpdateBrimo();
    view->headingContainer->SetLocalRotation(Math::LookRotation(Math::Normalized(lookDirection)));
    view->tiltContainer->SetRotation(GroundAlignedRotation());
}

void VisualSphereGameController::StartFinishAnimation(const OrientedPoint& finishPoint) {
    finishAnimator = SceneObjectExtensions::GetOrAddComponent_<FinishAnimator>(GetGameObject());
    finishAnimator->brimoTarget = brimoTarget;
    finishAnimator->finishPoint = finishPoint;
    finishAnimator->Play();
}

void VisualSphereGameController::StopAnimations() {
    if (finishAnimator) finishAnimator->Stop();
}

void VisualSphereGameController::OnFixedUpdate() {
    if (brimoTarget) UpdateBrimo();
}

// Late, like the camera, so that both see the same position whoever wrote it in this frame.
void VisualSphereGameController::OnLateUpdate() {
    if (!brimoTarget) return;
    GetTransform().SetPosition(brimoTarget->position);
    Transform& tilt = *view->tiltContainer;
    // A world rotation, as the ground normal is not relative to the heading. A frame of 0.02
    // seconds leans it by at most 0.9 degrees.
    tilt.SetRotation(
        Math::RotateTowards(tilt.GetRotation(), GroundAlignedRotation(), tiltSpeed * Time::Delta()));
    view->SetTransparent(brimoTarget->sqrDistanceFromPlayer < seeThroughDistance * seeThroughDistance);
}

void VisualSphereGameController::UpdateBrimo() {
    const BrimoTarget& target = *brimoTarget;
    const float speed = target.relativeVelocityMagnitude;
    const auto direction = static_cast<float>(target.headingDirection);
    // The way of rolling is square to the spin axis: a spin of (5, 0, 0) gives (0, 0, 5).
    if (!IsZero(target.angularVelocity)) lookDirection = Math::Cross(target.angularVelocity, Dir::up);
    // Almost at rest, the spin says little about the way ahead, so the target's own heading is
    // used.
    if (speed < restSpeed) lookDirection = target.heading;
    // Keeps the heading container upright; the slope belongs to the tilt container.
    lookDirection.y = 0.0f;
    // At -1 the view faces against the roll. The spin below changes sign too, so the tire still
    // rolls the way the sphere goes.
    lookDirection *= direction;

    if (!IsZero(lookDirection)) {
        const bool isLevel = std::abs(90.0f - Math::Angle(Dir::up, target.heading)) <= 1.0f;
        // On a slope the turn fades out with the speed: 0.3 gives a blend of 0.09, and 0.5 or more
        // gives the full 0.25.
        const float blend = isLevel ? maxHeadingBlend : std::min(speed * speed, maxHeadingBlend);
        Transform& heading = *view->headingContainer;
        heading.SetLocalRotation(Math::Lerp(heading.GetLocalRotation(),
                                            Math::LookRotation(Math::Normalized(lookDirection)), blend));
    }
    view->spinContainer->Rotate(Math::AngleAxis(SpinPerStep() * direction, Dir::right));
}

float VisualSphereGameController::SpinPerStep() const {
    // Spin about the vertical axis is left out, since turning on the spot does not roll the tire.
    // A spin of (3, 7, 4) gives 5.
    return Math::Length(Vec2(brimoTarget->angularVelocity.x, brimoTarget->angularVelocity.z));
}

Quat VisualSphereGameController::GroundAlignedRotation() const {
    const Vec3 normal = brimoTarget->groundNormal;
    // Right crossed with the normal is the forward that lies in the ground: (1, 0, 0) and (0, 1,
    // 0) give (0, 0, 1).
    return Math::LookRotation(Math::Cross(view->headingContainer->Right(), normal), normal);
}

void VisualSphereFireballGameController::SetView(VisualSphereView& value) {
    VisualSphereGameController::SetView(value);
    // These are children of the current parts, so the parts must be loaded before this call.
    spinPart = FirstChildOf(value.tirePart);
    spinPartGhost = FirstChildOf(value.tirePartGhost);
}

void VisualSphereFireballGameController::UpdateBrimo() {
    VisualSphereGameController::UpdateBrimo();
    for (const Ref<Transform>& part : {spinPart, spinPartGhost}) {
        // The ring hangs under the tire, so this comes on top of the tire's own turn: 10 degrees
        // there means -5 here.
        if (part) part->Rotate(Math::AngleAxis(-0.5f * SpinPerStep(), Dir::right));
    }
}

}  // namespace Brimo
