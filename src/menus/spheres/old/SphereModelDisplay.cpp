/*
 * Keeps a scroll view centred on one of its targets. OnUpdate measures the distances and
 * OnScrollingFinished uses them to settle on the nearest. Jumps, button steps and settling all
 * pass through MakeCurrent, which updates the index, the buttons and the listeners before the view
 * is moved.
 */
#include "menus/spheres/old/SphereModelDisplay.h"

#include <algorithm>

#include "engine/canvas/controls/Button.h"
#include "engine/core/DataError.h"
#include "foundation/input/ScrollRectController.h"

namespace Brimo {

void SphereModelDisplay::Init() {
    // front() and back() below, and the clamp in MakeCurrent, need at least one target.
    if (targets.empty()) throw DataError("A SphereModelDisplay needs at least one target");
    const float viewWidth = RectTransform::Of(*controller).Width();
    const auto paddingFor = [&](const SphereSelectScrollItem& end) {
        // A view of 1000 and a target of 400 give a padding of 300; a target wider than the view
        // gives 0.
        return std::max((viewWidth - end.rectTransform().Width()) / 2.0f, 0.0f);
    };
    leftPadding->SetWidth(paddingFor(*targets.front()));
    rightPadding->SetWidth(paddingFor(*targets.back()));
}

void SphereModelDisplay::OnStart() {
    controller->OnScrollingFinished.Add(this, &SphereModelDisplay::OnScrollingFinished);
}

void SphereModelDisplay::OnUpdate() {
    for (const Ref<SphereSelectScrollItem>& target : targets)
        target->distanceToCenter = controller->GetDistanceFromCenter(target->rectTransform());
}

void SphereModelDisplay::OnScrollingFinished() {
    // On a tie the earlier target wins.
    const auto nearest = std::ranges::min_element(
        targets, {}, [](const auto& target) { return std::abs(target->distanceToCenter); });
    ScrollTo(static_cast<int>(nearest - targets.begin()));
}

void SphereModelDisplay::SetIndex(int index) {
    const RectTransform& target = MakeCurrent(index);
    controller->ScrollHorizontalTo(0.0f);
    controller->SetToChild(target, false);
}

void SphereModelDisplay::ScrollTo(int index) {
    controller->ScrollToChild(MakeCurrent(index), false);
}

RectTransform& SphereModelDisplay::MakeCurrent(int index) {
    const int last = static_cast<int>(targets.size()) - 1;
    // GoLeft and GoRight may ask for one step past an end: with three targets, 3 becomes 2 and -1
    // becomes 0.
    currentIndex = std::clamp(index, 0, last);
    leftButton->interactable = currentIndex > 0;
    rightButton->interactable = currentIndex < last;
    // Raised even when the index is the same as before.
    OnIndexSet.Raise(currentIndex);
    return targets[currentIndex]->rectTransform();
}

}  // namespace Brimo
