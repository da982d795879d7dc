#pragma once

#include <memory>
#include <optional>

#include "economy/backend/BackendCredentials.h"
#include "economy/backend/BackendOperation.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// The client of the game server. Every caller hears back from each request, with a result or a failure,
/// whatever else is sent meanwhile: a request replaces only the same request of the same caller, who then
/// waits for the new one. The one replaced is abandoned: its callback never runs, and its connection is
/// closed once its request is sent. A reply that is garbage, or not of the operation's shape, gives a null
/// result, as a lost connection does.
class Backend : public Component {
public:
    /// Raised by the first reply that reports a conflict, while `HaveUserConflict` is still false.
    Event<> OnUserConflictJustFound;

    /// Raised with the address and the body of each request.
    Event<const std::string&, const std::string&> OnRequestSent;
    /// Raised with the address and the reason of each reply that gives nothing to read (a failed transfer, an
    /// HTTP error, a body that is no reply of its operation), before the caller gets its null result.
    Event<const std::string&, const std::string&> OnReplyFailed;

    /// Whether an operation other than a progress upload awaits its reply.
    bool IsBusy() const { return !currentOperation.empty(); }
    /// What the latest reply said. It is up to date by the time a callback runs.
    bool HaveUserConflict() const { return haveUserConflict; }
    /// False while ids made at this start have yet to reach the disk: an upload sent under them would go
    /// to one account now and, after a kill, to another.
    bool AreIdsOnDisk() const;

    void SetAppVersion(std::string appVersion) { backendCredentials.SetAppVersion(std::move(appVersion)); }
    void SetSegment(int segment) { backendCredentials.SetSegment(segment); }
    void SetPlayerName(std::string playerName) { backendCredentials.SetPlayerName(std::move(playerName)); }
    /// Saves the credentials.
    void SetGUID(std::string guid);
    /// An object to show while a request runs.
    void SetLoadingIndicator(Ref<GameObject> indicator) { loadingIndicator = indicator; }
    BackendLoginData GetLoginData() const { return backendCredentials.GetBackendLoginData(); }

    void Debug_SetInstallID(const std::string& installID) { backendCredentials.DebugSetInstallID(installID); }
    BackendCredentials& DebugGetCredentials() { return backendCredentials; }

    void GetTime(BackendCallback<ResponseContentGetTimeData> callback);
    void SaveInventory(std::string inventory);
    void SaveProgress(const BackendProgress& progress,
                      BackendCallback<ResponseContentSaveProgressData> callback);
    /// The same, telling a refusal apart from a failure: it goes to `onRefused` in place of a null result.
    void UploadProgress(const BackendProgress& progress,
                        BackendCallback<ResponseContentSaveProgressData> callback,
                        BackendRefusalCallback onRefused);
    void CheckConflict(BackendCallback<ResponseContentCheckConflictData> callback);
    void SolveConflict(LoginConflictType conflictType, bool keepDevice);
    void SaveRace(const BackendRace& race, BackendCallback<ResponseContentSaveRaceData> callback);
    void GetRace(std::int64_t raceID, BackendCallback<ResponseContentGetRaceData> callback);
    void GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                        BackendCallback<ResponseContentGetLeaderboardData> callback);
    void GetFastestRace(int levelID, int levelVersion,
                        BackendCallback<ResponseContentGetFastestRaceData> callback);

private:
    using Running = std::shared_ptr<BackendOperation>;
    /// Holds at most one operation for each operation and caller.
    using Slot = std::vector<Running>;

    void OnWake() override;
    void OnDestroy() override {
        currentOperation.clear();
        currentProgressOperation.clear();
    }

    void StartOperation(Running operation) { Start(currentOperation, std::move(operation)); }
    void StartProgressOperation(Running operation) { Start(currentProgressOperation, std::move(operation)); }
    void Start(Slot& slot, Running operation);
    void OnOperationFinish(const BackendOperation& finished,
                           const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus);
    void OnProgressOperationFinish(const BackendOperation& finished,
                                   const std::optional<BackendLoginData>& receivedUserData,
                                   LoginStatus loginStatus);
    void HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData,
                                 LoginStatus loginStatus);
    void ShowLoadingIndicator(bool isShown) const;
    void RaiseReplyFailed(const std::string& url, const std::string& why) { OnReplyFailed.Raise(url, why); }

    bool haveUserConflict = false;
    /// The writes of the preferences before the ids were made, when they were made at this start.
    std::optional<int> writesBeforeNewIds;
    BackendCredentials backendCredentials;
    Ref<GameObject> loadingIndicator;
    Slot currentOperation;
    Slot currentProgressOperation;
};

}  // namespace Brimo
