/*
 * Shows the rolling ball as two nested turns: the outer object points its forward axis along the
 * axle, and the inner part spins round that axis. While following, each frame copies the physical
 * ball's position, and each physics step picks an axle from its spin or heading, turns towards it
 * and rolls. At other times a caller drives the same two turns through the public setters.
 */
#include "legacy/BallBrimo.h"

#include "legacy/BallBehaviour.h"
#include "legacy/NamedInstance.h"

namespace Brimo::BrimoOld {
namespace {

constexpr float appearDuration = 0.11f;
constexpr float fastestTurn = 0.25f;  ///< Of what is left, in a step.

}  // namespace

Ref<BallBrimo> BallBrimo::GetInstance() {
    const Ref<BallBrimo> instance = FindNamedInstance<BallBrimo>(objectName);
    if (!instance) Log::Info("WTF : no instance found for BallBrimo");
    return instance;
}

float BallBrimo::Appear() {
    Show();
    StartRoutine(AppearAnimation());
    return appearDuration;
}

Routine BallBrimo::AppearAnimation() {
    co_await Wait::NextFrame();
    rotationParent->GetTransform().SetLocalPosition({});
}

void BallBrimo::SetAspect(Vec3 velocity, Vec3 angularVelocity) {
    if (!Math::Approximately(angularVelocity, {}) && Math::Length(velocity) > 0.01f)
        lookVelocity = angularVelocity;
    if (!Math::Approximately(lookVelocity, {})) TurnToAxle(fastestTurn);
    Roll(Math::Length(angularVelocity));
}

// Spin about the vertical is left out: (3, 4, 0) rolls the inner part by 3 degrees.
void BallBrimo::SetRotation(Vec3 angularVelocity) {
    Roll(Math::Length(Math::ProjectOnPlane(angularVelocity, Dir::up)));
}

void BallBrimo::OnStart() {
    ball = BallBehaviour::GetInstance();
}

void BallBrimo::OnUpdate() {
    if (IsFollowing()) SetPosition(ball->GetTransform().GetPosition());
}

void BallBrimo::OnFixedUpdate() {
    if (!IsFollowing()) return;
    const Vec3 acrossHeading = Math::Cross(ball->heading, Dir::down);
    if (!Math::Approximately(ball->angularVelocity, {})) lookVelocity = ball->angularVelocity;
    // Comes after the spin so that it wins at a standstill, where the axle lies level across the
    // heading.
    if (ball->VelocityMagnitude() < 0.001f) lookVelocity = acrossHeading;
    lookVelocity.y = 0.0f;

    if (!Math::Approximately(lookVelocity, {})) {
        const bool isLevel = std::abs(90.0f - Math::Angle(Dir::up, ball->heading)) <= 1.0f;
        // On a slope a slow ball turns more gently: at speed 0.3 the share is 0.09, and from 0.5
        // upwards it is the full 0.25.
        TurnToAxle(isLevel ? fastestTurn : std::min(Math::SqrLength(ball->velocity), fastestTurn));
        SetRotation(ball->angularVelocity);
    }
    if (ball->initState) {
        lookVelocity = acrossHeading;
        TurnToAxle(1.0f);
    }
}

bool BallBrimo::IsFollowing() const {
    return !freezed && isActive && ball;
}

void BallBrimo::TurnToAxle(float share) {
    GetTransform().SetRotation(
        Math::Lerp(GetTransform().GetRotation(), Math::LookRotation(lookVelocity), share));
}

// Both callers pass a length, so the angle is never negative and the way the ball seems to roll
// depends on the axle alone.
void BallBrimo::Roll(float degrees) {
    rotationParent->GetTransform().Rotate(Math::AngleAxis(degrees, Dir::forward));
}

}  // namespace Brimo::BrimoOld
