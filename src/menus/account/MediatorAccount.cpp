/*
 * Connects the account window to the economy, the backend and the social service. Create remembers
 * how many uploads were waiting, shows the window, fills it and starts a conflict check. From then
 * on each window update compares the current state with what was last shown and redraws only on a
 * difference. A typed name is checked first, then written to the field, the economy, the backend
 * and the stats display.
 */
#include "menus/account/MediatorAccount.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/social/SocialManager.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/text/Localization.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/account/AccountWindow.h"
#include "menus/account/HelpGameCenterWindow.h"
#include "menus/account/MediatorConflict.h"
#include "services/views/PopupView.h"
#include "ui/mediators/MediatorManager.h"
#include "ui/widgets/PlayerStatsDisplay.h"

namespace Brimo {

Ref<MediatorAccount> MediatorAccount::Create(SharedData& shared) {
    using Flow = MediatorAccount;
    auto& flow = shared.mediatorManager->Add<Flow>();
    flow.shared = shared;
    // The baseline for the percentage, read before the first ShowSyncDetails, which divides by it.
    flow.initialProgressQueueLength = flow.ReadSyncState().currentProgressQueueLength;

    AccountWindow& window = flow.Window();
    window.Show(false);
    window.SetListeners({&flow, &Flow::OnPlayerNameChanged}, {&flow, &Flow::OnWindowUpdate},
                        {&flow, &Flow::OnSocialSettings}, {&flow, &Flow::OnSync}, {&flow, &Flow::OnOk});
    window.SetPlayerName(shared.economy->GetPlayerName());
    flow.ShowSocialDetails();
    flow.ShowSyncDetails();
    // Forced, so the server is asked even when no conflict is known yet.
    MediatorConflict::Create(shared, true);
    return flow;
}

int MediatorAccount::SyncPercent(int initialQueueLength, int currentQueueLength) {
    // Nothing was waiting, which counts as done; it also keeps the division below from a zero
    // divisor.
    if (initialQueueLength == 0) return 100;
    // From 8 uploads down to 2 gives (1 - 0.25) * 100 = 75. The casts matter: in integers 2 / 8
    // would be 0.
    return Math::RoundToInt(
        (1.0f - static_cast<float>(currentQueueLength) / static_cast<float>(initialQueueLength)) * 100.0f);
}

AccountWindow& MediatorAccount::Window() const {
    return *shared->menuUI->accountWindow;
}

MediatorAccount::SyncState MediatorAccount::ReadSyncState() const {
    // Without a backend the defaults stand: offline, no conflict and an empty queue, which
    // SyncPercent turns into 100.
    if (!shared->backend) return {};
    return {Device::IsNetworkReachable(), shared->backend->HaveUserConflict(),
            shared->progressManager->GetProgressQueueLength()};
}

void MediatorAccount::ShowSocialDetails() {
    // Stored as well as shown, since OnWindowUpdate compares against it in later frames.
    isSocialConnected = SocialManager::IsAuthenticated();
    Window().SetSocialDetails(isSocialConnected, SocialManager::GetUserName());
}

void MediatorAccount::ShowSyncDetails() {
    sync = ReadSyncState();
    Window().SetSyncDetails(sync.isOnline,
                            SyncPercent(initialProgressQueueLength, sync.currentProgressQueueLength),
                            sync.haveConflict);
}

void MediatorAccount::OnWindowUpdate() {
    if (SocialManager::IsAuthenticated() != isSocialConnected) ShowSocialDetails();
    // The defaulted comparison covers all three fields, so a change in the network, the conflict
    // or the queue is enough to redraw.
    if (ReadSyncState() != sync) ShowSyncDetails();
}

void MediatorAccount::OnPlayerNameChanged(const std::string& typedName) {
    // The player can be told why, and so keeps the name they had. One too long is cut, and none is the
    // default; blanks alone are a name that shows nothing.
    using enum GameCommon::PlayerNameFault;
    const std::string_view trimmed = Strings::Trim(typedName);
    // Three spaces trim to nothing although something was typed, and are refused. A field left
    // wholly empty goes to the ordinary check instead.
    const GameCommon::PlayerNameFault fault =
        trimmed.empty() && !typedName.empty() ? NothingVisible : GameCommon::FindPlayerNameFault(trimmed);
    if (fault == HiddenCharacter || fault == NothingVisible) {
        // Puts the stored name back, so the field does not keep showing one that was refused.
        Window().SetPlayerName(shared->economy->GetPlayerName());
        return PopupView::Show(Localization::Translate(
            fault == HiddenCharacter ? "This name cannot be used: it holds a hidden character."
                                     : "This name cannot be used: it has no visible character."));
    }
    // What is kept can differ from what was typed, so the field is rewritten with the checked name
    // and the same string goes to the other holders.
    const std::string name = GameCommon::CheckPlayerName(typedName);
    Window().SetPlayerName(name);
    shared->economy->SetPlayerName(name);
    if (shared->backend) shared->backend->SetPlayerName(name);
    shared->UI->playerStatsDisplay->SetDetails(name);
}

void MediatorAccount::OnSocialSettings() {
    shared->menuUI->helpGameCenterWindow->Show(false);
    shared->menuUI->helpGameCenterWindow->SetDetails(false);
}

void MediatorAccount::OnSync() {
    // Not forced: a new flow goes on only if a conflict is known, which is also when the button is
    // visible.
    MediatorConflict::Create(*shared, false);
}

void MediatorAccount::OnOk() {
    Window().Hide(false);
    DestroyMediator();
}

}  // namespace Brimo
