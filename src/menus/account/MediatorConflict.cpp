/*
 * Runs one conflict from the question to the server up to the player's choice. Create either opens
 * the check window at once or first asks quietly through Recheck. The reply arrives in
 * OnCheckResponse, which validates the server's copy, stores it with its type and GUID, and opens
 * the window that fits. The buttons then take the server's progress and reload, keep the device's,
 * or end the flow. The window last opened is held in shownWindow, through which it is hidden again
 * and the flow is judged visible or not.
 */
#include "menus/account/MediatorConflict.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/UserDataHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "foundation/SharedData.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/account/ConflictCheckWindow.h"
#include "menus/account/ConflictComparisonWindow.h"
#include "menus/account/ConflictUpdateWindows.h"
#include "menus/account/HelpGameCenterWindow.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/mediators/MediatorManager.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {

namespace {

// Seconds.
constexpr float recheckTimeout = 2.0f;
// Waited between opening the check window and sending the first request.
constexpr float checkDelay = 0.5f;
/// Lets the server hear of the choice before the reload abandons the request.
constexpr float reloadDelay = 2.0f;

// The device's progress is live, so it carries the current time. Tiers that are not available keep
// the initial value of the array.
ProgressSummary Summarize(IEconomy& economy) {
    ProgressSummary progress{DateTime::Now(), economy.GetPlayerName(), economy.GetUnlockedLevelsCount(),
                             economy.GetCoins()};
    for (int i = 0; i < EconomyConfig::sphereTiersCount; ++i) {
        if (economy.GetUserSpheresAvailability()[i])
            progress.spheres[i] = EconomyConfig::sphereProgressionSkins[i];
    }
    return progress;
}

ProgressSummary Summarize(const UserInventory& inventory) {
    // The saved time is taken as UTC and moved by the difference between the two clocks. Where
    // local time is two hours ahead, that is 7200 seconds, and 10:00 becomes 12:00, comparable
    // with the device's local time.
    const DateTime saved =
        DateTime{inventory.modified}.AddSeconds(DateTime::Now().SecondsSince(DateTime::UtcNow()));
    ProgressSummary progress{saved, inventory.PlayerName(), inventory.GetLevelsCount(), inventory.GetCoins()};
    for (int i = 0; i < EconomyConfig::sphereTiersCount; ++i) {
        // HasSphere counts tiers from 1 and the arrays from 0, so index 0 asks for tier 1.
        if (inventory.HasSphere(i + 1)) progress.spheres[i] = EconomyConfig::sphereProgressionSkins[i];
    }
    return progress;
}

}  // namespace

Ref<MediatorConflict> MediatorConflict::Create(SharedData& shared, bool forceRecheck) {
    // A flow that is visible or reloading is kept whatever the arguments. A hidden one is kept
    // only if there is neither a forced check nor a known conflict; otherwise a fresh flow takes
    // its place.
    if (const auto running = shared.mediatorManager->FindMediatorWithType<MediatorConflict>()) {
        const bool isOnShow =
            running->isReloading || (running->shownWindow && running->shownWindow->isVisible);
        if (isOnShow || (!forceRecheck && !running->HaveConflict())) return running;
        // It waits unseen for a reply, which another request may have displaced.
        running->DestroyMediator();
    }
    auto& flow = shared.mediatorManager->Add<MediatorConflict>();
    // Taken before the branches, because the last one ends the flow at once. A caller can
    // therefore receive a reference to a flow that is already over.
    const Ref<MediatorConflict> started = flow;
    flow.shared = shared;
    // A known conflict goes straight to the visible check. Without one, a forced call asks quietly
    // first and shows a window only if the reply gives cause.
    if (flow.HaveConflict()) {
        flow.StartCheck();
    } else if (forceRecheck && shared.backend) {
        flow.Recheck();
    } else {
        flow.DestroyMediator();
    }
    return started;
}

void MediatorConflict::End(SharedData& shared) {
    if (const auto running = shared.mediatorManager->FindMediatorWithType<MediatorConflict>())
        running->DestroyMediator();
}

void MediatorConflict::OnDestroyMediator() {
    // Unset if the flow ended during the quiet recheck, before a window was opened.
    if (shownWindow) shownWindow->Hide(false);
}

bool MediatorConflict::HaveConflict() const {
    return shared->backend && shared->backend->HaveUserConflict();
}

void MediatorConflict::Recheck() {
    // Tells the timeout below whether the reply came in time. Once it has, the timer still fires
    // but leaves the flow alone.
    recheckInProgress = true;
    // Any reply carries the login status.
    const auto onReply = [this](const std::optional<ResponseContentGetTimeData>& reply) {
        recheckInProgress = false;
        // A failed request gives no reply, and then only a conflict already known to the backend
        // leads on to the check.
        const bool canOfferServerCopy = reply && UserDataHandler::IsAwaitingServerCopy();
        HaveConflict() || canOfferServerCopy ? StartCheck() : DestroyMediator();
    };
    shared->backend->GetTime({this, onReply});
    Tween::DelayedCall(this, TweenClock::Unscaled, recheckTimeout, [this] {
        if (recheckInProgress) DestroyMediator();
    });
}

void MediatorConflict::StartCheck() {
    ConflictCheckWindow& window = *shared->menuUI->conflictCheckWindow;
    Show(window);
    // Cancelling the check ends the whole flow, not just its window.
    window.SetListeners(EndAs(AccountAction::CheckConflictCancel));
    CheckAfterDelay(checkDelay);
}

// Serves both the first request and the later retries; each pass sends one CheckConflict and
// reports it.
void MediatorConflict::CheckAfterDelay(double seconds) {
    Tween::DelayedCall(this, TweenClock::Unscaled, static_cast<float>(seconds), [this] {
        shared->backend->CheckConflict({this, &MediatorConflict::OnCheckResponse});
        Report(AccountAction::CheckConflict);
    });
}

void MediatorConflict::OnCheckResponse(const std::optional<ResponseContentCheckConflictData>& response) {
    // Done before the reply is looked at, so whatever follows, including a retry, goes on without
    // the check window.
    shownWindow->Hide(false);
    const bool isAwaitingServerCopy = UserDataHandler::IsAwaitingServerCopy();
    // The conflict may have been settled while the request was under way. A device still waiting
    // for the server's copy goes on regardless.
    if (!HaveConflict() && !isAwaitingServerCopy) return DestroyMediator();
    // Unseen, it asks again as seldom as the upload queue does, not as fast as the server can refuse.
    if (!response) return CheckAfterDelay(BackendProgressManager::retryInterval);
    // The server sees no conflict, which ends the matter unless this device has to recover its own
    // progress.
    if (response->ConflictType == LoginConflictType::None && !isAwaitingServerCopy) return DestroyMediator();
    // The server tells of a change of device only on an account that some device has saved to, whereas an
    // account to switch to, or our own after a damaged inventory, may hold no copy: a new player's progress.
    const bool mayHoldNone = response->ConflictType == LoginConflictType::UserChange ||
                             response->ConflictType == LoginConflictType::None;
    // An empty inventory counts as a new player only for these two types. For the others it is
    // parsed and judged like any other copy.
    const bool isNone = mayHoldNone && response->Inventory.empty();
    UserInventory serverCopy =
        isNone ? UserInventory() : UserInventory::CreateInstance(response->Inventory, true);
    // A copy that cannot be read says nothing of the account's progress, so it is no choice to offer: taken
    // for a new player's, it would have this device's progress replace the account's unasked.
    if (serverCopy.corrupted || !serverCopy.IsWhole()) {
        Log::Warning("The server's copy of the progress is damaged, and is asked for again later: {}",
                     Strings::Excerpt(response->Inventory));
        return CheckAfterDelay(BackendProgressManager::retryInterval);
    }

    // Kept in members because the buttons are pressed long after this response is gone. They are
    // set only once the copy has passed the checks above, so a choice window always finds an
    // inventory.
    conflictType = response->ConflictType;
    conflictGUID = response->GUID;
    conflictUserInventory = std::move(serverCopy);
    UserDataHandler::CheckServerInventory(*conflictUserInventory);
    // A new player's copy has no name of its own, so the device's is used, also in the comparison.
    if (isNone) conflictUserInventory->SetPlayerName(shared->economy->GetPlayerName());

    // Comes before the switch: a copy this game cannot convert must not be offered, whatever the
    // type of conflict.
    if (conflictUserInventory->nonconvertible) return ShowUpdateApp();
    switch (conflictType) {
        case LoginConflictType::UserChange: return ShowUserChange();
        case LoginConflictType::Update: return ShowUpdate();
        case LoginConflictType::DeviceChange: return ShowDeviceChange();
        // Our own inventory was damaged and discarded: the player chooses as on a change of device.
        case LoginConflictType::None: return ShowDeviceChange();
        // A type unknown to this switch is treated as one that needs a newer game, so no progress
        // is touched.
        default: return ShowUpdateApp();
    }
}

void MediatorConflict::ShowUpdateApp() {
    ConflictUpdateAppWindow& window = *shared->menuUI->conflictUpdateAppWindow;
    Show(window);
    // The window hides itself on OK while the flow lives on unseen. A later Create with the
    // conflict still pending replaces it.
    window.SetListeners([] { Application::OpenUrl(Settings::GetString("storePageUrl")); });
    Report(AccountAction::UpdateApp);
}

void MediatorConflict::ShowUpdate() {
    Report(AccountAction::ConflictUpdate);
    ConflictUpdateWindow& window = *shared->menuUI->conflictUpdateWindow;
    Show(window);
    // OK takes the server's progress, and closing the window ends the flow without a choice.
    window.SetListeners(TakeServerAs(AccountAction::Update), EndAs(AccountAction::UpdateClose));
}

void MediatorConflict::ShowUserChange() {
    ConflictUserChangeWindow& window = *shared->menuUI->conflictUserChangeWindow;
    Compare(window);
    Show(window);
    // The account button only opens the help on top; the comparison stays, and the choice is still
    // to be made.
    window.SetListeners(TakeServerAs(AccountAction::UserChange), {this, &MediatorConflict::ShowAccountHelp},
                        EndAs(AccountAction::UserChangeClose));
    Report(AccountAction::ConflictUserChange);
}

void MediatorConflict::ShowDeviceChange() {
    Report(AccountAction::ConflictDeviceChange);
    // An empty server copy leaves nothing to choose, so the device's progress is kept without
    // opening a window.
    if (conflictUserInventory->IsEmpty()) return KeepDevice();
    ConflictDeviceChangeWindow& window = *shared->menuUI->conflictDeviceChangeWindow;
    Compare(window);
    Show(window);
    window.SetListeners(TakeServerAs(AccountAction::KeepServer), {this, &MediatorConflict::KeepDevice},
                        EndAs(AccountAction::DeviceChangeClose));
}

void MediatorConflict::Show(UIWindow& window) {
    // Create and OnDestroyMediator both rely on this, so windows of the flow are opened through
    // here. The help window is not, and stays open when the flow ends.
    shownWindow = window;
    window.Show(false);
}

void MediatorConflict::Compare(ConflictComparisonWindow& window) const {
    window.SetInventoryDetails(Summarize(*shared->economy), Summarize(*conflictUserInventory));
}

// Builds the handler for the three buttons that accept the server's progress; they differ only in
// the action reported.
Callback<> MediatorConflict::TakeServerAs(AccountAction action) {
    const auto takeServer = [this, action] {
        // Set before the window is hidden: from then on it alone makes Create keep this flow and
        // not start another during the wait for the reload.
        isReloading = true;
        shownWindow->Hide(false);
        // The wait lasts two seconds, and input in that time would act on progress that is about
        // to be replaced.
        shared->UI->SetScreenLocked(true);
        UIWindowManager::Instance()->setMapInteractable(false);
        Report(action);
        UserDataHandler::TakeServerProgress(*shared, conflictType, conflictGUID, *conflictUserInventory);
        // The economy saves no more, so the reload must come even if this flow is ended first.
        Tween::DelayedCall(shared->UI, TweenClock::Unscaled, reloadDelay, Scene::Reload);
    };
    return {this, takeServer};
}

Callback<> MediatorConflict::EndAs(AccountAction action) {
    const auto end = [this, action] {
        // Reported while the flow still exists, since Report goes through its shared data.
        Report(action);
        DestroyMediator();
    };
    return {this, end};
}

// Reached from the button and directly from ShowDeviceChange when the server's copy is empty.
void MediatorConflict::KeepDevice() {
    // With None the server knows of no conflict, so there is nothing to solve there and only the
    // local step below is taken.
    if (conflictType != LoginConflictType::None) shared->backend->SolveConflict(conflictType, true);
    UserDataHandler::KeepDeviceProgress();
    Report(AccountAction::KeepDevice);
    DestroyMediator();
}

void MediatorConflict::ShowAccountHelp() {
    shared->menuUI->helpGameCenterWindow->Show(false);
    // The same help window as for signing in, here with the texts for changing the account.
    shared->menuUI->helpGameCenterWindow->SetDetails(true);
}

void MediatorConflict::Report(AccountAction action) const {
    // Analytics may be absent, and the flow must work the same without it.
    if (shared->analyticsController) shared->analyticsController->LogAccount(action);
}

}  // namespace Brimo
