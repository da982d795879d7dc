#pragma once

#include "engine/canvas/Text.h"

namespace Brimo {

/// Opens the detail windows that an operation of the console needs, with its confirm button.
class OperationButtonsBehaviour : public Component {
public:
    Ref<GameObject> windowInventoryDetails, windowRaceDetails, windowGetRaceDetails;
    Ref<GameObject> windowGetFastestRaceDetails, windowGetLeaderboardDetails, windowSolveConflictDetails;
    Ref<GameObject> buttonOkSaveInventory, buttonOkSaveProgress, buttonOkSaveRace, buttonOkGetRace;
    Ref<GameObject> buttonOkGetFastestRace, buttonOkGetLeaderboard, buttonOkSolveConflict, buttonCancel;

    void OpenSaveInventory() { Open({windowInventoryDetails, buttonOkSaveInventory}); }
    void OpenSaveProgress();
    void OpenSaveRace();
    void OpenGetRace() { Open({windowGetRaceDetails, buttonOkGetRace}); }
    void OpenGetFastestRace() { Open({windowGetFastestRaceDetails, buttonOkGetFastestRace}); }
    void OpenGetLeaderboard() { Open({windowGetLeaderboardDetails, buttonOkGetLeaderboard}); }
    void OpenSolveConflict() { Open({windowSolveConflictDetails, buttonOkSolveConflict}); }
    void CloseOperationWindow();

private:
    void OnStart() override;
    void Open(std::vector<Ref<GameObject>> parts);

    std::vector<Ref<GameObject>> opened;
    /// Where the race's window leaves room for the inventory's.
    Vec2 raceHome;
};

/// Shows the console's latest request and its reply.
class OperationLogBehaviour : public Component {
public:
    Ref<Text> textURL, textRequest, textResponse;

private:
    void OnUpdate() override;
};

}  // namespace Brimo
