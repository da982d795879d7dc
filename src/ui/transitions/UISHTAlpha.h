#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {

/// Fades.
class UISHTAlpha : public UIShowHideTransition {
public:
    void SetTransitionValue(float value) override;

protected:
    void OnStart() override;

private:
    Ref<CanvasGroup> canvasGroup;
};

/// Fades and grows.
class UISHTScaleWithAlpha : public UISHTAlpha {
public:
    void SetTransitionValue(float value) override;
};

/// Fades and grows out of a point.
class UISHTScaleWithAlphaFromPoint : public UISHTScaleWithAlpha {
public:
    /// In the parent's space.
    void SetStartPosition(Vec3 position) { startPosition = position; }
    void ResetStartPosition() { startPosition = finalPosition.value_or(startPosition); }
    void SetTransitionValue(float value) override;

private:
    void OnStart() override;

    Vec3 startPosition;
    std::optional<Vec3> finalPosition;  ///< Known once it has started.
};

/// Fades and slides down into its place.
class UISHTSlideVerticalWithAlpha : public UISHTAlpha {
public:
    float yOffset = 100.0f;

    void SetTransitionValue(float value) override;

private:
    void OnStart() override;

    std::optional<Vec2> initialAnchoredPosition;  ///< Known once it has started.
    Vec2 finalAnchoredPosition;
};

}  // namespace Brimo
