/*
 * Spins a visible part until it is collected, then flies it up and hides it, and at a level reset
 * restores the pose recorded at the first one.
 */
#include "gameplay/objects/Pickup.h"

#include "level/Level.h"

namespace Brimo {
namespace {
constexpr float flightHeight = 10.0f;
constexpr float flightSeconds = 0.2f;
}  // namespace

void Pickup::Collect() {
    isCollected = true;
    Trigger().SetEnabled(false);
    DoAnimation();
}

void Pickup::OnWake() {
    Level::OnLevelReset.Add(this, &Pickup::OnLevelReset);
}

void Pickup::OnUpdate() {
    if (!isCollected)
        VisiblePart().GetTransform().Rotate(Math::AngleAxis(SpinRate() * Time::Delta(), Dir::forward));
}

void Pickup::OnLevelReset() {
    if (!initilized) Init();
    // Killed before the part is shown and moved back, or a flight still under way could carry it
    // off again and hide it on completion.
    StopTweens();
    VisiblePart().SetActive(true);
    Trigger().SetEnabled(true);
    VisiblePart().GetTransform().SetPose(initialPosition, initialRotation);
    isCollected = false;
}

void Pickup::Init() {
    initialPosition = VisiblePart().GetTransform().GetPosition();
    initialRotation = VisiblePart().GetTransform().GetRotation();
    initilized = true;
}

void Pickup::DoAnimation() {
    StopTweens();
    Transform& part = VisiblePart().GetTransform();
    // From height 2 the part rises to 12. The lambda holds a reference, so the transform must
    // outlive the tween.
    tweenMove =
        Tween::Move(part, TweenClock::Scaled, part.GetPosition() + Dir::up * flightHeight, flightSeconds)
            .SetEase(Ease::InSine)
            .OnComplete([&part] { part.GetGameObject().SetActive(false); });
}

}  // namespace Brimo
