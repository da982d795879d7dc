/*
 * Turns amounts into a number, a row of cells and blinks for the energy and upgrade displays. New
 * values or a preview of the next upgrade change the fields, and `Refresh` redraws everything from
 * them, which rebuilds the cells.
 */
#include "ui/bars/UnitBarDisplay.h"

#include "engine/canvas/layout/Layout.h"

namespace Brimo {

void UnitBarDisplay::ShowAmount(int number, int cells) {
    // The number and the lit cells may differ: an upgrade bar can show the text 40 with 2 of 5
    // cells lit.
    value->text = std::to_string(number);
    unitBar->SetNumberOfUnits(cells);
    unitBar->SetValue(amount);
}

void UnitBarDisplay::OnDisable() {
    UIItem::OnDisable();
    if (unitBar) unitBar->StopBlinking();
}

void EnergyBarDisplay::UpdateValues(int newAmount, int newMaxAmount, bool forceRefresh) {
    // The amounts start at -1, so the first real ones always get past this check.
    if (newAmount == amount && newMaxAmount == maxAmount && !forceRefresh) return;
    amount = newAmount;
    maxAmount = newMaxAmount;
    Refresh();
}

void EnergyBarDisplay::SetShowingNextUpgrade(bool showing) {
    // Only a real change may move the maximum: showing takes 5 to 6 and hiding brings it back,
    // while a second call to show leaves it at 6.
    if (std::exchange(showingNextUpgrade, showing) == showing) return;
    maxAmount += showing ? 1 : -1;
    Refresh();
}

void EnergyBarDisplay::Refresh() {
    constexpr float blinkInterval = 0.4f;
    ShowAmount(amount, maxAmount);
    // Has to follow `ShowAmount`, which restarts wanted blinks at the bar's own intervals.
    unitBar->BlinkNextUnit(blinkInterval);
    showingNextUpgrade ? unitBar->BlinkLastUnit(blinkInterval) : unitBar->StopBlinkingLastUnit();
    Layout::Rebuild(GetTransform());
}

void UpgradeBarDisplay::UpdateValues(int newAmount, int newShowValue, bool forceRefresh) {
    if (newAmount == amount && newShowValue == showValue && !forceRefresh) return;
    amount = newAmount;
    showValue = newShowValue;
    Refresh();
}

void UpgradeBarDisplay::ShowNextUpgrade(int diff) {
    if (std::exchange(showingNextUpgrade, true)) return;
    showDiff = diff;
    Refresh();
}

void UpgradeBarDisplay::HideNextUpgrade() {
    if (std::exchange(showingNextUpgrade, false)) Refresh();
}

void UpgradeBarDisplay::Refresh() {
    ShowAmount(showValue, maxAmount);
    showingNextUpgrade ? unitBar->BlinkNextUnit(0.5f) : unitBar->StopBlinkingNextUnit();
    if (valueDiff) {
        valueDiff->text = fmt::format("(+{0})", showDiff);
        valueDiff->GetGameObject().SetActive(showingNextUpgrade);
    }
    Layout::Rebuild(GetTransform());
}

}  // namespace Brimo
