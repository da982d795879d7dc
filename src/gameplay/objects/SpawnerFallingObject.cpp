/*
 * Adds to the base object a clipped, kinematic slide out of a portal, a release into free fall and
 * a shrinking end. Spawn starts the slide, whose completion calls Release, and OnLateUpdate scales
 * the body down as the fall limit nears. The derived types supply the mass and the full scale.
 */
#include "gameplay/objects/SpawnerFallingObject.h"

namespace Brimo {
namespace {
/// It shrinks to nothing over this last part of its fall.
constexpr float shrinkDistance = 100.0f;
constexpr float greatestSpin = 20.0f;
}  // namespace

void SpawnerFallingObject::Init(SpawnerPool<SpawnerObject>& ownPool) {
    SpawnerObject::Init(ownPool);
    if (soundEmitter) soundEmitter->Init(true, false);
    GetTransform().SetLocalScale(FullScale());
    rigidbody->mass = Mass();
    rigidbody->maxAngularVelocity = greatestSpin;
}

void SpawnerFallingObject::Spawn() {
    SpawnerObject::Spawn();
    GetTransform().SetLocalScale(FullScale());
    SetClipActive(true);
    rigidbody->SetKinematic(true);
    slide = Tween::FromTo(this, TweenClock::Scaled, spawnPosition, finalPosition, spawnDuration,
                          [this](Vec3 position) { rigidbody->SetPosition(position); })
                .SetEase(Ease::InSine)
                .OnComplete([this] { Release(); });
}

void SpawnerFallingObject::Die() {
    // A slide left running would go on moving the pooled body and then release it.
    slide.Kill();
    SpawnerObject::Die();
}

void SpawnerFallingObject::DescribeFields(Fields& fields) {
    SpawnerObject::DescribeFields(fields);
    fields("spawnDuration", spawnDuration);
}

void SpawnerFallingObject::OnLateUpdate() {
    SpawnerObject::OnLateUpdate();
    // The base call has already retired a body past the limit, so for a live one this is not
    // negative: at a drop of 150, 50 remain and the scale is half.
    const float remaining = fallDistance - Drop();
    if (isAlive && remaining < shrinkDistance)
        GetTransform().SetLocalScale(FullScale() * (remaining / shrinkDistance));
}

void SpawnerFallingObject::Release() {
    rigidbody->SetKinematic(false);
    // A slide of 3 units in 0.3 seconds gives 10 units a second, its average speed. A zero
    // duration would divide by zero, so the body then gets no push.
    if (spawnDuration > 0.0f)
        rigidbody->AddForce((finalPosition - spawnPosition) / spawnDuration, ForceMode::VelocityChange);
    SetClipActive(false);
}

void SpawnerBall::DescribeFields(Fields& fields) {
    SpawnerFallingObject::DescribeFields(fields);
    fields("size", size);
}

float SpawnerBall::Mass() const {
    const float radius = size * 0.5f;
    // Size 1 gives 0.125 * 4/3 * pi * 8, about 4.19.
    return radius * radius * radius * (4.0f / 3.0f) * Math::pi * density;
}

void SpawnerBox::DescribeFields(Fields& fields) {
    SpawnerFallingObject::DescribeFields(fields);
    fields("size", size);
}

}  // namespace Brimo
