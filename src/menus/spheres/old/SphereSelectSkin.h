/*
 * Declares a skin item whose owner sets its lock state directly or through a delayed animation.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "ui/items/UIItem.h"

namespace Brimo {

class Button;
class Image;
class Text;

/// One skin in the row of `SphereSelectWindow`.
class SphereSelectSkin : public UIItem {
public:
    Ref<Text> titleLabel;
    Ref<Image> sphereImage;
    /// The lock.
    Ref<Image> descriptionIcon;
    Ref<Button> button;

    bool IsLocked() const { return isLocked; }
    void SetLocked(bool state);
    void ShowUnlockAnimation(float delay);
    void StopUnlockAnimation();

private:
    void OnDisable() override;

    Tween unlockSequence;
    // Tells the logical state, not the look: already false while the unlock animation still shows
    // the lock.
    bool isLocked = false;
};

}  // namespace Brimo
