#pragma once

#include "engine/core/Callback.h"
#include "foundation/SharedData.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

/// The sphere window as a shop, opened from the map.
class MediatorSphereSelect : public BaseMediator {
public:
    /// `selectedIndex` is the sphere to show, and to select in the end if it is owned by then. -1 shows the
    /// player's own and suggests the next.
    static Ref<MediatorSphereSelect> Create(SharedData& shared, Callback<int> StartLevel, int selectedIndex);

    MediatorSphereSelect(SharedData& shared, Callback<int> StartLevel, int selectedIndex)
        : StartLevel(std::move(StartLevel)), shared(shared), selectedIndex(selectedIndex) {}

private:
    void Init();
    void TryHighlight();
    void OnBuySphere(int index);
    void OnWindowClose(int);
    void DealClose();
    void OnNotEnoughCoinsContinue();

    Callback<int> StartLevel;
    Ref<SharedData> shared;
    int selectedIndex;
    int suggestedBuySphereIndex = -1;
};

}  // namespace Brimo
