#pragma once

#include "engine/canvas/Text.h"
#include "ui/bars/UnitBar.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// The base of the items that show an amount as an icon, a number and a unit bar.
class UnitBarDisplay : public UIItem {
public:
    Ref<Image> icon;
    Ref<Text> value;
    Ref<UnitBar> unitBar;

protected:
    void ShowAmount(int number, int cells);

    int amount = -1;
    bool showingNextUpgrade = false;

private:
    void OnDisable() override;
};

/// An amount out of a maximum, which can show the cell that an upgrade would add.
class EnergyBarDisplay : public UnitBarDisplay {
public:
    void UpdateValues(int newAmount, int newMaxAmount, bool forceRefresh);
    void ShowNextUpgrade() { SetShowingNextUpgrade(true); }
    void HideNextUpgrade() { SetShowingNextUpgrade(false); }
    void Refresh() override;

private:
    void SetShowingNextUpgrade(bool showing);

    int maxAmount = -1;
};

/// An upgrade level, which can show what the next would add.
class UpgradeBarDisplay : public UnitBarDisplay {
public:
    /// Optional.
    Ref<Text> valueDiff;
    int maxAmount = 5;

    void UpdateValues(int newAmount, int newShowValue, bool forceRefresh);
    void ShowNextUpgrade(int diff);
    void HideNextUpgrade();
    void Refresh() override;

private:
    int showValue = 0;
    int showDiff = 0;
};

}  // namespace Brimo
