#pragma once

#include <string>

#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class AccountWindow;
class SharedData;

/// Keeps the account window up to date, and stores the name that the player types into it.
class MediatorAccount : public BaseMediator {
public:
    /// Also asks the server whether there is a conflict.
    static Ref<MediatorAccount> Create(SharedData& shared);

    /// How much of the uploads that waited at first has gone, 0 to 100.
    static int SyncPercent(int initialQueueLength, int currentQueueLength);

private:
    struct SyncState {
        bool isOnline = false;
        bool haveConflict = false;
        int currentProgressQueueLength = 0;

        bool operator==(const SyncState&) const = default;
    };

    AccountWindow& Window() const;
    SyncState ReadSyncState() const;
    void ShowSocialDetails();
    void ShowSyncDetails();
    void OnWindowUpdate();
    void OnPlayerNameChanged(const std::string& typedName);
    void OnSocialSettings();
    void OnSync();
    void OnOk();

    Ref<SharedData> shared;
    int initialProgressQueueLength = 0;
    // As last shown.
    bool isSocialConnected = false;
    SyncState sync;
};

}  // namespace Brimo
