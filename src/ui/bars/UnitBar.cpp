/*
 * Builds the bar's cells, colours them by the value and keeps up to three blinks on the right
 * ones. Each blink remembers whether it is wanted apart from the cell it is on, so `SetValue` can
 * take them all off, recolour the row and start them again in their new places.
 */
#include "ui/bars/UnitBar.h"

namespace Brimo {

void UnitBar::SetNumberOfUnits(int count) {
    numUnits = std::max(count, 0);
    // Works on a copy of the list, as destroying a child changes the original.
    for (const Ref<Transform>& child : GetTransform().CopyChildren())
        Scene::DestroyImmediate(child->GetGameObject());
    AddUnits(numUnits);
    SetValue(value);
}

void UnitBar::AddUnits(int count) {
    units.clear();
    for (int i = 0; i < count; ++i) {
        GameObject& cell = unitTemplate->GetGameObject().Clone(&GetTransform());
        cell.name = fmt::format("Unit_{}", i);
        cell.GetTransform().SetLocalScale(Vec3(1.0f));
        RectTransform::Of(cell).SetSize(unitSize);
        cell.SetActive(true);
        units.push_back(cell.GetComponent<Unit>());
    }
}

void UnitBar::SetValue(int newValue) {
    value = Math::Clamp(newValue, 0, numUnits);
    // Must come before the colouring: clearing a blink paints its cell inactive, which would
    // darken a lit one.
    for (Blink* blink : {&next, &current, &last}) ClearCell(*blink);
    for (int i = 0; i < std::ssize(units); ++i) units[i]->SetColor(i < value ? activeColor : inactiveColor);
    CheckBlinking();
}

void UnitBar::StopBlinking() {
    for (Blink* blink : {&next, &current, &last}) StopBlink(*blink);
}

void UnitBar::CheckBlinking() {
    // Restarts use these fixed intervals, not the one last asked for; a caller that wants another
    // has to ask again after `SetValue`.
    if (next.isWanted) BlinkNextUnit(0.5f);
    if (current.isWanted) BlinkCurrentUnit(0.1f);
    if (last.isWanted) BlinkLastUnit(0.1f);
}

void UnitBar::StartBlink(Blink& blink, int index, Color onColor, float interval) {
    blink.isWanted = true;
    ClearCell(blink);
    // The wish is kept even without a cell. With 5 of 5 lit the next index is 5, which is none;
    // once the value drops to 3, the blink appears at index 3.
    if (index < 0 || index >= std::ssize(units)) return;
    blink.unit = units[index];
    blink.unit->SetBlinking(true, inactiveColor, onColor, interval);
}

void UnitBar::StopBlink(Blink& blink) {
    blink.isWanted = false;
    ClearCell(blink);
}

void UnitBar::ClearCell(Blink& blink) {
    if (const Ref<Unit> unit = std::exchange(blink.unit, nullptr)) unit->SetBlinking(false, inactiveColor);
}

}  // namespace Brimo
