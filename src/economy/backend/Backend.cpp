#include "economy/backend/Backend.h"

#include "engine/platform/Preferences.h"
#include "foundation/GameCommon.h"

namespace Brimo {
namespace {

/// A race as the server takes it. One queued by an older game may hold a name that the server refuses.
BackendRace Sendable(BackendRace race) {
    race.UserName = GameCommon::FitPlayerName(race.UserName);
    return race;
}

}  // namespace

bool Backend::AreIdsOnDisk() const {
    // Any write since they were made carried them.
    return !writesBeforeNewIds || Preferences::CountWrites() > *writesBeforeNewIds;
}

void Backend::OnWake() {
    backendCredentials.Load();
    if (!backendCredentials.AreIdsNew()) return;
    // The end of loading flushes them with the rest.
    backendCredentials.Save();
    writesBeforeNewIds = Preferences::CountWrites();
}

void Backend::SetGUID(std::string guid) {
    backendCredentials.SetGUID(std::move(guid));
    backendCredentials.Save();
}

void Backend::GetTime(BackendCallback<ResponseContentGetTimeData> callback) {
    const BackendDefaultRequest request{GetLoginData()};
    StartOperation(std::make_shared<OperationGetTime>(BackendConfig::urlGetTime, request, callback));
}

void Backend::SaveInventory(std::string inventory) {
    const RequestSaveInventory request{{GetLoginData()}, {{std::move(inventory)}}};
    StartOperation(std::make_shared<OperationSaveInventory>(BackendConfig::urlSaveInventory, request));
}

void Backend::SaveProgress(const BackendProgress& progress,
                           BackendCallback<ResponseContentSaveProgressData> callback) {
    UploadProgress(progress, std::move(callback), {});
}

void Backend::UploadProgress(const BackendProgress& progress,
                             BackendCallback<ResponseContentSaveProgressData> callback,
                             BackendRefusalCallback onRefused) {
    const RequestSaveProgress request{{GetLoginData()}, {{Sendable(progress.race), progress.userInventory}}};
    StartProgressOperation(std::make_shared<OperationSaveProgress>(BackendConfig::urlSaveProgress, request,
                                                                   callback, std::move(onRefused)));
}

void Backend::CheckConflict(BackendCallback<ResponseContentCheckConflictData> callback) {
    const BackendDefaultRequest request{GetLoginData()};
    StartOperation(
        std::make_shared<OperationCheckConflict>(BackendConfig::urlCheckConflict, request, callback));
}

void Backend::SolveConflict(LoginConflictType conflictType, bool keepDevice) {
    const RequestSolveConflict request{{GetLoginData()}, {{conflictType, keepDevice}}};
    StartOperation(std::make_shared<OperationSolveConflict>(BackendConfig::urlSolveConflict, request));
}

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

void Backend::Start(Slot& slot, Running operation) {
    OnRequestSent.Raise(operation->Url(), operation->Body());
    const auto replaced =
        std::ranges::find_if(slot, [&](const Running& running) { return operation->Replaces(*running); });
    if (replaced != slot.end()) {
        (*replaced)->Abandon();
        slot.erase(replaced);
    }
    const bool isProgress = &slot == &currentProgressOperation;
    const auto onFinish = [this, isProgress, started = operation.get()](
                              const std::optional<BackendLoginData>& userData, LoginStatus loginStatus) {
        isProgress ? OnProgressOperationFinish(*started, userData, loginStatus)
                   : OnOperationFinish(*started, userData, loginStatus);
    };
    slot.push_back(std::move(operation));
    slot.back()->ReportFailuresTo({this, &Backend::RaiseReplyFailed});
    slot.back()->Operation({this, onFinish});
    ShowLoadingIndicator(true);
}

void Backend::OnOperationFinish(const BackendOperation& finished,
                                const std::optional<BackendLoginData>& receivedUserData,
                                LoginStatus loginStatus) {
    std::erase_if(currentOperation, [&](const Running& running) { return running.get() == &finished; });
    HandleReceivedLoginData(receivedUserData, loginStatus);
}

void Backend::OnProgressOperationFinish(const BackendOperation& finished,
                                        const std::optional<BackendLoginData>& receivedUserData,
                                        LoginStatus loginStatus) {
    std::erase_if(currentProgressOperation,
                  [&](const Running& running) { return running.get() == &finished; });
    HandleReceivedLoginData(receivedUserData, loginStatus);
}

void Backend::HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData,
                                      LoginStatus loginStatus) {
    ShowLoadingIndicator(!currentOperation.empty() || !currentProgressOperation.empty());
    if (loginStatus != LoginStatus::Error) {
        const bool isConflict = loginStatus == LoginStatus::Conflict;
        if (isConflict && !haveUserConflict) OnUserConflictJustFound.Raise();
        haveUserConflict = isConflict;
    }
    if (receivedUserData) {
        backendCredentials.SetRemoteInstallID(receivedUserData->InstallID);
        SetGUID(receivedUserData->GUID);
    }
}

void Backend::ShowLoadingIndicator(bool isShown) const {
    if (loadingIndicator) loadingIndicator->SetActive(isShown);
}

}  // namespace Brimo
