/*
 * Turns each server call into an operation that carries the current login data, and runs it in one
 * of two slots. Progress uploads have a slot of their own, so other calls do not abandon them, nor
 * they the others. Both slots finish in the same handler, which updates the conflict flag and
 * stores the credentials that the server sent back.
 */
#include "economy/backend/Backend.h"

#include "foundation/GameCommon.h"

namespace Brimo {
namespace {

/// A race as the server takes it. One queued by an older game may hold a name that the server refuses.
BackendRace Sendable(BackendRace race) {
    // The race is taken by value, so the caller's own copy keeps its name.
    race.UserName = GameCommon::FitPlayerName(race.UserName);
    return race;
}

}  // namespace

void Backend::SetGUID(std::string guid) {
    backendCredentials.SetGUID(std::move(guid));
    backendCredentials.Save();
}

void Backend::GetTime(BackendCallback<ResponseContentGetTimeData> callback) {
    const BackendDefaultRequest request{GetLoginData()};
    StartOperation(std::make_shared<OperationGetTime>(BackendConfig::urlGetTime, request, callback));
}

// Takes no callback: the caller hears of a failure only through OnReplyFailed.
void Backend::SaveInventory(std::string inventory) {
    const RequestSaveInventory request{{GetLoginData()}, {{std::move(inventory)}}};
    StartOperation(std::make_shared<OperationSaveInventory>(BackendConfig::urlSaveInventory, request));
}

void Backend::SaveProgress(const BackendProgress& progress,
                           BackendCallback<ResponseContentSaveProgressData> callback) {
    // With no refusal handler, a refusal reaches the callback as a null result, like any failure.
    UploadProgress(progress, std::move(callback), {});
}

void Backend::UploadProgress(const BackendProgress& progress,
                             BackendCallback<ResponseContentSaveProgressData> callback,
                             BackendRefusalCallback onRefused) {
    // The race and the inventory travel in one request, so a single reply answers for both.
    const RequestSaveProgress request{{GetLoginData()}, {{Sendable(progress.race), progress.userInventory}}};
    StartProgressOperation(std::make_shared<OperationSaveProgress>(BackendConfig::urlSaveProgress, request,
                                                                   callback, std::move(onRefused)));
}

void Backend::CheckConflict(BackendCallback<ResponseContentCheckConflictData> callback) {
    const BackendDefaultRequest request{GetLoginData()};
    StartOperation(
        std::make_shared<OperationCheckConflict>(BackendConfig::urlCheckConflict, request, callback));
}

// Has no callback either. The conflict flag follows from the login status of the reply, as with
// any other operation.
void Backend::SolveConflict(LoginConflictType conflictType, bool keepDevice) {
    const RequestSolveConflict request{{GetLoginData()}, {{conflictType, keepDevice}}};
    StartOperation(std::make_shared<OperationSolveConflict>(BackendConfig::urlSolveConflict, request));
}

// Uses the general slot, so a leaderboard or race request started before the reply abandons this
// one, and its callback never runs.
void Backend::SaveRace(const BackendRace& race, BackendCallback<ResponseContentSaveRaceData> callback) {
    const RequestSaveRace request{{GetLoginData()}, RequestSaveRaceData{Sendable(race)}};
    StartOperation(std::make_shared<OperationSaveRace>(BackendConfig::urlSaveRace, request, callback));
}

void Backend::GetRace(std::int64_t raceID, BackendCallback<ResponseContentGetRaceData> callback) {
    const RequestGetRace request{{GetLoginData()}, RequestGetRaceData{raceID}};
    StartOperation(std::make_shared<OperationGetRace>(BackendConfig::urlGetRace, request, callback));
}

void Backend::GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                             BackendCallback<ResponseContentGetLeaderboardData> callback) {
    const RequestGetLeaderboard request{{GetLoginData()}, {{levelID, levelVersion, positionAsPercent}}};
    StartOperation(
        std::make_shared<OperationGetLeaderboard>(BackendConfig::urlGetLeaderboard, request, callback));
}

void Backend::GetFastestRace(int levelID, int levelVersion,
                             BackendCallback<ResponseContentGetFastestRaceData> callback) {
    const RequestGetFastestRace request{{GetLoginData()}, {{levelID, levelVersion}}};
    StartOperation(
        std::make_shared<OperationGetFastestRace>(BackendConfig::urlGetFastestRace, request, callback));
}

// Replaces whatever the general slot holds. The old operation is abandoned before its pointer is
// dropped, so that its callback cannot run later and be taken for an answer to the new request.
void Backend::StartOperation(Slot operation) {
    OnRequestSent.Raise(operation->Url(), operation->Body());
    if (currentOperation) currentOperation->Abandon();
    currentOperation = std::move(operation);
    // Set before the operation starts, so that no failure goes unreported.
    currentOperation->ReportFailuresTo({this, &Backend::RaiseReplyFailed});
    currentOperation->Operation({this, &Backend::OnOperationFinish});
    ShowLoadingIndicator(true);
}

// The same steps as StartOperation, on the slot for progress uploads. A newer upload replaces an
// older one that is still waiting.
void Backend::StartProgressOperation(Slot operation) {
    OnRequestSent.Raise(operation->Url(), operation->Body());
    if (currentProgressOperation) currentProgressOperation->Abandon();
    currentProgressOperation = std::move(operation);
    currentProgressOperation->ReportFailuresTo({this, &Backend::RaiseReplyFailed});
    currentProgressOperation->Operation({this, &Backend::OnProgressOperationFinish});
    ShowLoadingIndicator(true);
}

void Backend::OnOperationFinish(const std::optional<BackendLoginData>& receivedUserData,
                                LoginStatus loginStatus) {
    // Emptied first, so that IsBusy is already false when the conflict event is raised below.
    currentOperation.reset();
    HandleReceivedLoginData(receivedUserData, loginStatus);
}

void Backend::OnProgressOperationFinish(const std::optional<BackendLoginData>& receivedUserData,
                                        LoginStatus loginStatus) {
    currentProgressOperation.reset();
    HandleReceivedLoginData(receivedUserData, loginStatus);
}

void Backend::HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData,
                                      LoginStatus loginStatus) {
    ShowLoadingIndicator(false);
    // An error says nothing about the account, so the flag keeps its last known value.
    if (loginStatus != LoginStatus::Error) {
        const bool isConflict = loginStatus == LoginStatus::Conflict;
        // Raised before the flag is set, and only when it changes from false to true: of two
        // conflict replies in a row, the second raises nothing. A later reply without a conflict
        // clears the flag, and the event can then be raised again.
        if (isConflict && !haveUserConflict) OnUserConflictJustFound.Raise();
        haveUserConflict = isConflict;
    }
    if (receivedUserData) {
        // The install ID goes in before the GUID because SetGUID also saves the credentials, so
        // one save follows both changes.
        backendCredentials.SetRemoteInstallID(receivedUserData->InstallID);
        SetGUID(receivedUserData->GUID);
    }
}

void Backend::ShowLoadingIndicator(bool isShown) const {
    // The indicator is optional; without one, requests run with nothing shown.
    if (loadingIndicator) loadingIndicator->SetActive(isShown);
}

}  // namespace Brimo
