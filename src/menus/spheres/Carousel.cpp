/*
 * Lays items out in a row and moves it by drag, step or glide. `indexToCarouselItem` keeps the
 * items in their given order, while `items` is rotated to match their places from left to right on
 * a circular carousel. `remainingOffset` is the way still to go: `SetIndex` replaces it, `Step`
 * adds to it, and `OnUpdate` uses it up frame by frame unless a drag is on.
 */
#include "menus/spheres/Carousel.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/time/FrameRate.h"
#include "foundation/util/TransformUtils.h"
#include "gameplay/visual/DuravOdadidDetails.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {
namespace {

constexpr float restDistance = 0.00001f;
/// Share of the remaining way that a glide covers in a second, at its present speed.
constexpr float glideRate = 0.1f * 60.0f;
constexpr int longestTapFrames = 14;  ///< At the tuned frame rate.

}  // namespace

void Carousel::SetItems(std::vector<Ref<CarouselItem>> newItems) {
    // Must come before the new items are parented, or they would be destroyed with the old ones.
    TransformUtils::DestroyChildren(GetTransform());
    items = indexToCarouselItem = std::move(newItems);
    // Positions are item centres: with a width of 100 they lie at 50, 150, 250 and so on.
    float x = itemWidth / 2.0f;
    for (const Ref<CarouselItem>& item : items) {
        item->rectTransform().SetParent(&GetTransform(), Keep::LocalPose);
        item->rectTransform()
            .Place(Anchor::left, {x, 0.0f}, {itemWidth, itemHeight})
            .SetPivot(Anchor::center);
        x += itemWidth;
    }
}

void Carousel::SetIndex(int index, bool instant) {
    const CarouselItem& item = GetItem(index);
    SetCurrent(index);
    // The row moves against the item's offset: an item 30 right of the centre needs a move of -30.
    remainingOffset = -OffsetFromCenter(item);
    // The exchange clears the remainder, so `OnUpdate` does not make the same move again.
    if (instant) UpdatePositions(std::exchange(remainingOffset, 0.0f));
}

void Carousel::SetCurrent(int index) {
    currentIndex = index;
    OnIndexSet(index);
}

void Carousel::Step(int direction) {
    UIPublicEvents::FireOnUIButtonClicked();
    const int count = static_cast<int>(items.size());
    const int next = currentIndex + direction;
    if (count == 0 || (!isCircular && (next < 0 || next >= count))) return;
    // Adding `count` keeps the remainder positive: with 5 items, a step of -1 from index 0 gives
    // 4.
    SetCurrent((next + count) % count);
    // Added to what is left of the last glide, so quick presses add up instead of cutting each
    // other short.
    remainingOffset -= static_cast<float>(direction) * itemWidth;
}

std::string Carousel::GetTitleForModel(DuravOdadidModels model) {
    return model == DuravOdadidModels::none ? "Locked" : DuravOdadidDetails::GetName(model);
}

void Carousel::OnUpdate() {
    if (isDragging || std::abs(remainingOffset) <= restDistance) return;
    // At 60 frames a second this is a tenth of the rest: 100 shrinks to 90, then to 81, so the
    // glide slows towards its end.
    const float step = remainingOffset * glideRate * Time::UnscaledDelta();
    remainingOffset -= step;
    UpdatePositions(step);
}

void Carousel::UpdatePositions(float delta) {
    for (const Ref<CarouselItem>& item : items) item->UpdatePosition({delta, 0.0f});
    if (!isCircular || items.empty()) return;
    // An item wholly past the right edge moves to the left end: with a width of 500 and items of
    // 100, once its centre is beyond 550. The rotation keeps `items` in order of position, which
    // the next test relies on. The sign of `delta` lets only one of the two loops run.
    while (delta >= 0.0f && items.back()->GetPositionX() > Width() + itemWidth / 2.0f) {
        items.back()->SetPositionX(items.front()->GetPositionX() - itemWidth);
        std::ranges::rotate(items, items.end() - 1);
    }
    while (delta < 0.0f && items.front()->GetPositionX() < -itemWidth / 2.0f) {
        items.front()->SetPositionX(items.back()->GetPositionX() + itemWidth);
        std::ranges::rotate(items, items.begin() + 1);
    }
}

float Carousel::SpringFactor() const {
    if (isCircular || items.empty()) return 1.0f;
    // How far the first item is right of the centre, or the last one left of it. With a width of
    // 400, an overshoot of 50 halves the drag and 100 stops it; a negative one is clamped to full
    // speed.
    const float overshoot = std::max(OffsetFromCenter(*items.front()), -OffsetFromCenter(*items.back()));
    return Math::Clamp01(1.0f - overshoot / (Width() / 4.0f));
}

void Carousel::OnPointerDown(const PointerEvent& event) {
    if (!clickTarget) return;
    pointerDownInsideTarget = clickTarget->ContainsScreenPoint(event.position, theCamera.Get());
    pointerDownTime = Time::UnscaledNow();
}

void Carousel::OnPointerClick(const PointerEvent& event) {
    // A tap counts only if it began on the target, did not become a drag and was short enough.
    if (event.isDragging || !pointerDownInsideTarget) return;
    if (FrameRate::IsWithin(pointerDownTime, longestTapFrames)) OnTargetClick();
}

void Carousel::OnDrag(const PointerEvent& event) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Screen pixels become canvas units: at a scale of 2, a drag of 20 moves the row by 10.
    UpdatePositions(event.delta.x / (canvas ? canvas->ScaleFactor() : 1.0f) * SpringFactor());
}

void Carousel::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    if (items.empty()) return;
    const auto nearest = std::ranges::min_element(
        items, {}, [this](const auto& item) { return std::abs(OffsetFromCenter(*item)); });
    // The index is looked up in the unrotated list, since a place in `items` says nothing about it
    // once the row has wrapped.
    SetIndex(static_cast<int>(std::ranges::find(indexToCarouselItem, *nearest) - indexToCarouselItem.begin()),
             false);
}

}  // namespace Brimo
