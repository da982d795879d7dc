#pragma once

#include <memory>

#include "economy/backend/BackendCredentials.h"
#include "economy/backend/BackendOperation.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// The client of the game server. It runs one progress upload and one other operation at a time; starting
/// another abandons the one before it, whose callback then never runs and whose connection is closed once its
/// request is sent. A reply that is garbage, or not of the operation's shape, gives a null result, as a lost
/// connection does.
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
    bool IsBusy() const { return currentOperation != nullptr; }
    /// What the latest reply said. It is up to date by the time a callback runs.
    bool HaveUserConflict() const { return haveUserConflict; }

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
    using Slot = std::shared_ptr<BackendOperation>;

    void OnWake() override { backendCredentials.Load(); }
    void OnDestroy() override { currentOperation = currentProgressOperation = nullptr; }

    void StartOperation(Slot operation);
    void StartProgressOperation(Slot operation);
    void OnOperationFinish(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus);
    void OnProgressOperationFinish(const std::optional<BackendLoginData>& receivedUserData,
                                   LoginStatus loginStatus);
    void HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData,
                                 LoginStatus loginStatus);
    void ShowLoadingIndicator(bool isShown) const;
    void RaiseReplyFailed(const std::string& url, const std::string& why) { OnReplyFailed.Raise(url, why); }

    bool haveUserConflict = false;
    BackendCredentials backendCredentials;
    Ref<GameObject> loadingIndicator;
    Slot currentOperation;
    Slot currentProgressOperation;
};

}  // namespace Brimo
