/*
 * Draws one skin as locked or open and plays the change between the two. SetLocked puts the final
 * look in place at once and ends a running animation first. ShowUnlockAnimation starts from the
 * locked look and ends in SetLocked(false).
 */
#include "menus/spheres/old/SphereSelectSkin.h"

#include "engine/canvas/Text.h"
#include "menus/spheres/SphereLook.h"

namespace Brimo {

void SphereSelectSkin::SetLocked(bool state) {
    StopUnlockAnimation();
    isLocked = state;
    sphereImage->color = isLocked ? Color::Hex(0x606060) : Colors::white;
    titleLabel->color.a = isLocked ? 0.5f : 1.0f;
    descriptionIcon->GetGameObject().SetActive(isLocked);
}

void SphereSelectSkin::ShowUnlockAnimation(float delay) {
    SetLocked(true);
    // The flag opens now while the look stays locked, so OnDisable, which passes it to SetLocked,
    // lands an interrupted animation on the open look.
    isLocked = false;
    const auto burstLock = [this](float progress) {
        descriptionIcon->color.a = 1.0f - progress;
        descriptionIcon->GetTransform().SetLocalScale(Vec3(Math::Lerp(1.0f, 4.0f, progress)));
    };
    unlockSequence =
        Tween::Sequence(this, TweenClock::Unscaled)
            .AppendInterval(delay)
            .Append(Tween::Progress(this, TweenClock::Unscaled, 0.3f, burstLock).SetEase(Ease::InSine));
    // Duration is read after the lock's burst: a delay of 0.5 gives 0.8, and the title brightens
    // one reveal step later.
    unlockSequence.InsertCallback(unlockSequence.Duration() + SphereLook::revealStepSeconds,
                                  [this] { titleLabel->color.a = 1.0f; });
    SphereLook::AppendReveal(unlockSequence, *sphereImage).OnComplete([this] { SetLocked(false); });
}

void SphereSelectSkin::StopUnlockAnimation() {
    unlockSequence.Kill();
    descriptionIcon->color.a = 1.0f;
    descriptionIcon->GetTransform().SetLocalScale(Vec3(1.0f));
    sphereImage->GetTransform().SetLocalScale(Vec3(1.0f));
}

void SphereSelectSkin::OnDisable() {
    UIItem::OnDisable();
    if (unlockSequence.IsActive() && sphereImage && descriptionIcon) SetLocked(isLocked);
}

}  // namespace Brimo
