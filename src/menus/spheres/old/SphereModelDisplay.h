#pragma once

#include <limits>

#include "engine/canvas/RectTransform.h"

namespace Brimo {

class Button;
class Image;
class ScrollRectController;

class SphereSelectScrollItem : public Component {
public:
    float distanceToCenter = std::numeric_limits<float>::infinity();
    Ref<Image> mainImage;

    RectTransform& rectTransform() const { return RectTransform::Of(*this); }
};

/// Picks one of some models in a scroll view, which comes to rest with one of them in the middle.
class SphereModelDisplay : public Component {
public:
    Event<int> OnIndexSet;
    /// At least one.
    std::vector<Ref<SphereSelectScrollItem>> targets;
    Ref<ScrollRectController> controller;
    /// Spacers, sized so that the first and the last target can reach the middle.
    Ref<RectTransform> leftPadding, rightPadding;
    Ref<Button> leftButton, rightButton;

    void Init();
    /// Jumps there. The index is clamped.
    void SetIndex(int index);
    int GetIndex() const { return currentIndex; }
    void GoLeft() { ScrollTo(currentIndex - 1); }
    void GoRight() { ScrollTo(currentIndex + 1); }

private:
    void OnWake() override { Init(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnScrollingFinished();
    RectTransform& MakeCurrent(int index);
    void ScrollTo(int index);

    int currentIndex = 0;
};

}  // namespace Brimo
