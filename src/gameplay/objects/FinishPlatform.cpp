/*
 * Shows the state of a level's end: how many keys count, which of them are lit, and whether the
 * barrier is open. SetLocks sizes the row of lights through SetKeysCount and then colours them.
 * SetActivated changes the trigger, barrier and materials together; the swing itself is a delayed
 * tween, which the next SetActivated or a disable cuts off.
 */
#include "gameplay/objects/FinishPlatform.h"

#include "engine/render/MeshRenderer.h"

namespace Brimo {
namespace {

// The strip behind the lights: its scale with none and with eight, and where it ends at scale 1.
constexpr float stripShortest = 0.11f;
constexpr float stripLongest = 1.21f;
// One eighth, so that eight keys give the longest strip.
constexpr float stripSharePerKey = 0.125f;
constexpr float stripEndX = -3.163678f;

constexpr float openingDelay = 0.3f;
constexpr float openingSeconds = 0.7f;
constexpr float hoverHeight = 0.75f;

// Replaces one slot and leaves the rest, as the barriers need: their lock sits in a different slot
// on each side.
void SetMaterial(MeshRenderer& renderer, std::size_t materialIndex,
                 const std::shared_ptr<Material>& material) {
    renderer.sharedMaterials.at(materialIndex) = material;
}

}  // namespace

void FinishPlatform::SetKeysCount(int keyCount) {
    // With no keys the strip is hidden, so its scale and cap are left as they were.
    keysBgTile->SetActive(keyCount > 0);
    keysBgCap->SetActive(keyCount > 0);
    if (keyCount > 0) {
        Transform &tile = keysBgTile->GetTransform(), &cap = keysBgCap->GetTransform();
        // Four keys make the share 0.5 and the length 0.11 + 0.5 * 1.10 = 0.66.
        const float length =
            Math::Lerp(stripShortest, stripLongest, static_cast<float>(keyCount) * stripSharePerKey);
        tile.SetLocalScale({length, 1.0f, 1.0f});
        Vec3 capPosition = cap.GetLocalPosition();
        // Keeps the cap on the strip's far end, which moves in proportion to the scale. Unclamped,
        // because the length can pass 1: for a tile at x = 0, the longest strip ends at about
        // -3.83.
        capPosition.x = Math::LerpUnclamped(tile.GetLocalPosition().x, stripEndX, length);
        cap.SetLocalPosition(capPosition);
    }
    // Each light is set either way, so a smaller count than before also hides the surplus.
    for (int i = 0; i < std::ssize(keys); ++i) keys[i]->GetGameObject().SetActive(i < keyCount);
}

void FinishPlatform::SetLocks(const std::vector<bool>& locksStates) {
    SetKeysCount(static_cast<int>(locksStates.size()));
    // Stops at the shorter list: states beyond the last light have nothing to show them.
    for (std::size_t i = 0; i < std::min(locksStates.size(), keys.size()); ++i)
        keys[i]->SetSharedMaterial(locksStates[i] ? matBarrierKeyOn : matBarrierKeyOff);
}

void FinishPlatform::SetActivated(bool state) {
    // Set first, because UpdateMaterials picks its materials by this flag.
    isActivated = state;
    triggerCollider->SetEnabled(state);
    // A swing still under way must stop before the barrier is shut, or its next update would open
    // it again. The barrier is shut in both cases, so that an opening one also starts from closed.
    StopTweenBarrier();
    SetBarrier(0.0f);
    if (state) OpenBarrier();
    UpdateMaterials();
}

void FinishPlatform::SetBarrier(float openedValue) {
    // Half open, the sides stand at -45 and 45 degrees about z; the left one also keeps its half
    // turn about y.
    barrierLeft->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, -90.0f * openedValue});
    barrierRight->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * openedValue});
}

OrientedPoint FinishPlatform::GetFinishPoint() const {
    const Transform& middle = bobyMiddle->GetTransform();
    // Measured along the platform's own up axis, so the point stays off the surface of a tilted
    // platform too.
    return {middle.GetPosition() + middle.Up() * hoverHeight, middle.GetRotation()};
}

void FinishPlatform::DescribeFields(Fields& fields) {
    fields("triggerCollider", triggerCollider);
    fields("bobyMiddle", bobyMiddle);
    fields("bobyEndLeft", bobyEndLeft);
    fields("bobyEndRight", bobyEndRight);
    fields("barrierLeft", barrierLeft);
    fields("barrierRight", barrierRight);
    fields("keysBgTile", keysBgTile);
    fields("keysBgCap", keysBgCap);
    fields("keys", keys);
    fields("rendMiddle", rendMiddle);
    fields("rendMarginLeft", rendMarginLeft);
    fields("rendMarginRight", rendMarginRight);
    fields("rendBarrierLeft", rendBarrierLeft);
    fields("rendBarrierRight", rendBarrierRight);
    fields("matBarrierKeyOff", matBarrierKeyOff);
    fields("matBarrierKeyOn", matBarrierKeyOn);
    fields("matBarrierLockClosed", matBarrierLockClosed);
    fields("matBarrierLockOpened", matBarrierLockOpened);
    fields("matLedOff", matLedOff);
    fields("matLedOn", matLedOn);
    fields("matMarginOff", matMarginOff);
    fields("matMarginOn", matMarginOn);
    fields("matMarginTileOff", matMarginTileOff);
    fields("matMarginTileOn", matMarginTileOn);
    fields("matMiddleTileOff", matMiddleTileOff);
    fields("matMiddleTileOn", matMiddleTileOn);
}

void FinishPlatform::OpenBarrier() {
    // The swing ends 0.3 + 0.7 = 1 second of scaled time after activation.
    tweenBarrier =
        Tween::Progress(this, TweenClock::Scaled, openingSeconds, [this](float t) { SetBarrier(t); })
            .SetEase(Ease::OutSine)
            .SetDelay(openingDelay);
}

void FinishPlatform::UpdateMaterials() {
    const auto& led = isActivated ? matLedOn : matLedOff;
    const auto& lock = isActivated ? matBarrierLockOpened : matBarrierLockClosed;
    rendMiddle->sharedMaterials = {isActivated ? matMiddleTileOn : matMiddleTileOff, led};
    rendMarginLeft->sharedMaterials = {isActivated ? matMarginOn : matMarginOff,
                                       isActivated ? matMarginTileOn : matMarginTileOff, led};
    // The right margin takes the left one's list, so both must keep the same slot order.
    rendMarginRight->sharedMaterials = rendMarginLeft->sharedMaterials;
    SetMaterial(*rendBarrierLeft, 2, lock);
    SetMaterial(*rendBarrierRight, 1, lock);
}

}  // namespace Brimo
