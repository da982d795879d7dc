#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/RectTransform.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

class CarouselItem : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(*this); }
    /// From the carousel's left edge.
    float GetPositionX() const { return rectTransform().GetAnchoredPosition().x; }
    void SetPositionX(float x) { rectTransform().SetAnchoredX(x); }
    void UpdatePosition(Vec2 delta) { SetPositionX(GetPositionX() + delta.x); }
    float GetWidth() const { return rectTransform().Width(); }
};

/// A row of equally wide items to drag sideways, which glides to rest with one of them in the middle.
class Carousel : public Component, public IPointerHandler, public IDragHandler {
public:
    bool isCircular = true;
    float itemWidth = 450.0f;
    float itemHeight = 500.0f;
    /// Where a tap counts, and the camera that it is seen through. Optional.
    Ref<RectTransform> clickTarget;
    Ref<Camera> theCamera;

    Callback<int> OnIndexSet;
    Callback<> OnTargetClick;

    /// An item's place in `newItems` is its index for good.
    void SetItems(std::vector<Ref<CarouselItem>> newItems);
    void SetIndex(int index, bool instant);
    int GetIndex() const { return currentIndex; }
    CarouselItem& GetItem(int index) const { return *indexToCarouselItem.at(index); }
    void GoLeft() { Step(-1); }
    void GoRight() { Step(1); }
    static std::string GetTitleForModel(DuravOdadidModels model);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnUpdate() override;
    void OnDisable() override { isDragging = false; }

    float Width() const { return RectTransform::Of(*this).Width(); }
    float OffsetFromCenter(const CarouselItem& item) const { return item.GetPositionX() - Width() / 2.0f; }
    /// How much of a drag takes effect: less and less beyond an end.
    float SpringFactor() const;
    void SetCurrent(int index);
    void Step(int direction);
    void UpdatePositions(float delta);

    /// From left to right, as they stand now.
    std::vector<Ref<CarouselItem>> items;
    std::vector<Ref<CarouselItem>> indexToCarouselItem;
    bool isDragging = false;
    float remainingOffset = 0.0f;
    int currentIndex = 0;
    bool pointerDownInsideTarget = false;
    double pointerDownTime = 0.0;  ///< Unscaled.
};

class SelectCurrentSphereCarousel : public Carousel {};

}  // namespace Brimo
