/*
 * Launches bodies that enter a trigger and makes the pad hop. TrampolineTrigger filters by layer
 * and passes the rigidbody to Bounce, which sets the velocity, triggers the sound and starts the
 * tween.
 */
#include "gameplay/objects/Trampoline.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/Layers.h"

namespace Brimo {
namespace {
constexpr float jumpHeight = 0.4f;
constexpr float jumpSeconds = 0.08f;  ///< Each way.
}  // namespace

void Trampoline::Bounce(const Ref<Rigidbody>& body) {
    if (!body) return;
    const Vec3 forward = GetTransform().Forward();
    // With forward (0, 1, 0) and force 10, a velocity of (3, -8, 0) becomes (3, 10, 0): the launch
    // does not depend on how hard the body landed.
    body->SetVelocity(Math::ProjectOnPlane(body->GetVelocity(), forward) + forward * force);
    if (soundEmitter) soundEmitter->HandleTrigger();
    DoAnimation();
}

void Trampoline::DoAnimation() {
    Transform& pad = trampoline->GetTransform();
    // Read once, on the first bounce. A later bounce can interrupt a hop, and taking the raised
    // height as the rest height would make the pad creep upwards.
    if (!trampolineInitialY) trampolineInitialY = pad.GetLocalPosition().y;
    const auto moveTo = [&](float height) {
        const Vec3 target(pad.GetLocalPosition().x, *trampolineInitialY + height, pad.GetLocalPosition().z);
        return Tween::MoveLocal(pad, TweenClock::Scaled, target, jumpSeconds).SetEase(Ease::Linear);
    };
    StopAnimation();
    animationSeq = Tween::Sequence(pad, TweenClock::Scaled).Append(moveTo(jumpHeight)).Append(moveTo(0.0f));
}

void Trampoline::DescribeFields(Fields& fields) {
    fields("triggerCollider", triggerCollider);
    fields("trampoline", trampoline);
    fields("soundEmitter", soundEmitter);
    fields("force", force);
}

void TrampolineTrigger::DescribeFields(Fields& fields) {
    fields("target", target);
}

void TrampolineTrigger::OnTriggerBegin(Collider& other) {
    if (other.GetGameObject().IsInLayers(Layers::MaskOf(Layers::DuravOdadid, Layers::Obstacle)))
        target->Bounce(other.AttachedRigidbody());
}

}  // namespace Brimo
