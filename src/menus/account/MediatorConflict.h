#pragma once

#include "economy/backend/BackendRecords.h"
#include "economy/save/UserInventory.h"
#include "engine/core/Callback.h"
#include "services/analytics/AnalyticsTypes.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class ConflictComparisonWindow;
class SharedData;
class UIWindow;

/// Settles a disagreement between the progress on this device and that on the server, by the player's choice.
/// Taking the server's restarts the game.
class MediatorConflict : public BaseMediator {
public:
    /// With `forceRecheck` the server is asked even if no conflict is known. There is one flow at a time: one
    /// that the player can see goes on, and is returned.
    static Ref<MediatorConflict> Create(SharedData& shared, bool forceRecheck);
    /// Ends the flow, if there is one, and hides its window. The conflict stays pending.
    static void End(SharedData& shared);

private:
    void OnDestroyMediator() override;
    bool HaveConflict() const;
    void Recheck();
    void StartCheck();
    void CheckAfterDelay(double seconds);
    void OnCheckResponse(const std::optional<ResponseContentCheckConflictData>& response);

    void ShowUpdateApp();
    void ShowUpdate();
    void ShowUserChange();
    void ShowDeviceChange();
    void Show(UIWindow& window);
    void Compare(ConflictComparisonWindow& window) const;

    Callback<> TakeServerAs(AccountAction action);
    Callback<> EndAs(AccountAction action);
    void KeepDevice();
    void ShowAccountHelp();
    void Report(AccountAction action) const;

    Ref<SharedData> shared;
    Ref<UIWindow> shownWindow;
    bool recheckInProgress = false;
    bool isReloading = false;
    LoginConflictType conflictType = LoginConflictType::None;
    std::string conflictGUID;
    std::optional<UserInventory> conflictUserInventory;
};

}  // namespace Brimo
