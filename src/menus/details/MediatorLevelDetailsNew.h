/*
 * Declares the flow that owns the way from a level's page to its start. One object serves one
 * level: Create makes it and opens the first window, and DestroyMediator ends it. It leaves by way
 * of the two callbacks given at the start, or silently when the player gives up.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"
#include "foundation/SharedData.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class MediatorLederboard;
struct BackendRace;

/// Leads from a level's details, or its leaderboard, through the choice of a sphere to the start.
class MediatorLevelDetailsNew : public BaseMediator {
public:
    /// `showInstant` opens the leaderboard as it was left, in place of the details.
    static Ref<MediatorLevelDetailsNew> Create(SharedData& shared, int levelID, bool showInstant,
                                               Callback<int> StartLevel,
                                               Callback<const BackendRace&> StartWatchRace);

    // Only stores its arguments. Create is the way in, as it also registers the mediator and calls
    // Init.
    MediatorLevelDetailsNew(SharedData& shared, int levelID, Callback<int> StartLevel,
                            Callback<const BackendRace&> StartWatchRace)
        : shared(shared),
          levelID(levelID),
          StartLevel(std::move(StartLevel)),
          StartWatchRace(std::move(StartWatchRace)) {}

private:
    void Init(bool showInstant);
    void OnDestroyMediator() override;

    void ShowDetails(bool instant);
    void OnDetailsPlay(int);
    void OnDetailsLeaderboard(int);
    void OnUpdateItemCount();
    void OnOfferItem();

    void ShowLeaderboard();
    void OnLeaderboardPlay();
    void OnLeaderboardBack();
    void OnWatch(const BackendRace& race);

    void ShowSpheres(Callback<> onBack);
    void OnSpherePlay(int sphereIndex);
    void OnBuySphere(int sphereIndex);
    void OnNotEnoughCoinsContinue();

    void OnClose();
    void OnAbandoned();

    Ref<SharedData> shared;
    int levelID;
    // Empty if the menu has no leaderboard window, so check it before use.
    Ref<MediatorLederboard> mediatorLederboard;
    Callback<int> StartLevel;
    Callback<const BackendRace&> StartWatchRace;
    // The last sphere suggested, or -1 before the first suggestion.
    int suggestedBuySphereIndex = -1;
    // The pending suggestion; killed on the way back to the details or the leaderboard.
    Tween suggestion;
};

}  // namespace Brimo
