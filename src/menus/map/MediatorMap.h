#pragma once

#include "engine/core/Callback.h"
#include "foundation/SharedData.h"
#include "foundation/session/SessionManager.h"
#include "services/analytics/AnalyticsTypes.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class MapScreen;
struct BackendRace;
struct LevelDetails;

/// Owns the map while it is shown: fills its buttons, and turns a tap on one into the right next step.
class MediatorMap : public BaseMediator {
public:
    /// A `selectedLevelID` above 0 opens that level's leaderboard at once.
    static Ref<MediatorMap> Create(SharedData& shared, Callback<int> StartLevel,
                                   Callback<const BackendRace&> StartWatch, int selectedLevelID);

    MediatorMap(SharedData& shared, Callback<int> StartLevel, Callback<const BackendRace&> StartWatch);

private:
    void Init(int watchedLevelID);
    void OnDestroyMediator() override;

    void FillLevel(int levelID);
    void FillAllLevels();
    /// The first owned level that waits to be finished, else the first for sale, else 0.
    int FindNextLevel() const;
    BuyOrder GetBuyOrder(int levelID) const;

    void OnLevelSelected(int levelID) { SelectLevel(levelID, true); }
    void SelectLevel(int levelID, bool asksBeforeBuying);
    void ShowLocked(const LevelDetails& details);
    void ShowOffer(const LevelDetails& details);
    void ShowShortage(const LevelDetails& details);
    void OnBuy();
    void OnBuyWindowClosed();
    void OnGetSphere();
    void OnNotEnoughCoinsContinue() { Report(BuyLevelAction::GetCoinsButton); }
    void OnSphereAquired(int) { FillAllLevels(); }
    void OnEnteredBackground(GameSessionStatus);
    void Report(BuyLevelAction action, int coinsSpent = 0) const;

    Ref<SharedData> shared;
    Callback<int> StartLevel;
    Callback<const BackendRace&> StartWatch;
    Ref<MapScreen> mapScreen;
    int selectedLevelID = -1;
    BuyOrder selectedLevelBuyOrder = BuyOrder::NextComplete;
};

}  // namespace Brimo
