/*
 * Runs the leaderboard of one level: it requests pages, shows them in the panel and the optional
 * percent display, and fetches a race to watch. A page goes from GetLeaderboard through the
 * response handler to SetUIData, or waits in cachedResponse while responseCaching is on. Watching
 * goes from OnUIWatchRace over a short delay to GetRace and OnGetRaceResponse. getRaceID ties
 * those steps together: it names the race being waited for, and 0 means none.
 */
#include "menus/leaderboard/MediatorLederboard.h"

#include <cmath>

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "engine/core/StaticReset.h"
#include "foundation/SharedData.h"
#include "foundation/text/Localization.h"
#include "gameplay/record/GameRecord.h"
#include "menus/MenuUI.h"
#include "menus/leaderboard/LeaderboardPage.h"
#include "menus/leaderboard/LeaderboardPercent.h"
#include "menus/leaderboard/LeaderboardUI.h"
#include "menus/leaderboard/LoadingRaceWindow.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

namespace {

/// Time to read the loading window, and to cancel.
constexpr float getRaceDelaySeconds = 1.0f;

// These are static members and outlive any one mediator, so they need a reset of their own.
const StaticReset reset([] {
    MediatorLederboard::onWatchSelectedPercent = 0;
    MediatorLederboard::onWatchSelectionOffsetFromDefault = 0;
    MediatorLederboard::onWatchUserPercent = 0;
});

}  // namespace

Ref<MediatorLederboard> MediatorLederboard::Create(SharedData& shared, int levelID,
                                                   Ref<LeaderboardUI> leaderboardUI,
                                                   Ref<LeaderboardPercent> leaderboardPercent,
                                                   LeaderboardSource source,
                                                   Callback<const BackendRace&> startWatchRace,
                                                   bool skipInitialRequest) {
    auto& flow = shared.mediatorManager->Add<MediatorLederboard>();
    flow.shared = shared;
    flow.levelID = levelID;
    flow.leaderboardUI = leaderboardUI;
    flow.leaderboardPercent = leaderboardPercent;
    flow.source = source;
    flow.StartWatchRace = std::move(startWatchRace);
    // The fields above and the listeners are set before the request below, which uses them and can
    // be answered within the same call.
    leaderboardUI->SetListeners({&flow, &MediatorLederboard::OnUISelectPercent},
                                {&flow, &MediatorLederboard::OnUIWatchRace});

    if (skipInitialRequest) {
        // The panel already shows a page, so only its percent is taken over.
        flow.currentPositionAsPercent = leaderboardUI->currentLeaderboardData.selectedPercent;
    } else {
        // A player with a time starts at their own place, anyone else at the top.
        flow.GetLeaderboard(flow.PlayerBestTime() > 0 ? LeaderboardUIData::aroundPlayer : 0, false);
    }
    return flow;
}

// Shows what came in while caching was on. If no answer has arrived yet, neither condition holds
// and the loading look stays.
void MediatorLederboard::ShowCachedResponse() {
    if (cachedResponse) SetUIData(*cachedResponse);
    if (hasFailed) ShowFailure();
}

void MediatorLederboard::GetLeaderboard(int positionAsPercent, bool showMe) {
    leaderboardUI->SetLoading(true, showMe);
    if (leaderboardPercent) leaderboardPercent->SetLoading(true);
    currentPositionAsPercent = positionAsPercent;
    // The old outcome is dropped before the request, so that ShowCachedResponse cannot show it for
    // the new one.
    cachedResponse.reset();
    hasFailed = false;

    shared->analyticsController->LogUILeaderboard(levelID, currentPositionAsPercent, source, "RequestSend");
    const LevelSettings* const settings = shared->economy->GetLevelSettings(levelID);
    // Without settings or a backend there is nothing to ask, and an empty response takes the usual
    // path for failures.
    if (!settings || !shared->backend) return Backend_OnGetLeaderboardResponse(std::nullopt);
    shared->backend->GetLeaderboard(levelID, settings->levelVersion, currentPositionAsPercent,
                                    {this, &MediatorLederboard::Backend_OnGetLeaderboardResponse});
}

void MediatorLederboard::Backend_OnGetLeaderboardResponse(
    const std::optional<ResponseContentGetLeaderboardData>& response) {
    // A failure ends the wait as an answer does, and says so.
    if (!response) {
        hasFailed = true;
        if (!responseCaching) ShowFailure();
        return;
    }
    shared->analyticsController->LogUILeaderboard(levelID, currentPositionAsPercent, source,
                                                  "ResponseReceived");
    if (responseCaching) {
        cachedResponse = response;
    } else {
        SetUIData(*response);
    }
}

void MediatorLederboard::SetUIData(const ResponseContentGetLeaderboardData& response) {
    // Must come first: it turns all rows on, and SetLeaderboardData then hides those without an
    // entry.
    leaderboardUI->SetLoading(false, true);
    leaderboardUI->SetLeaderboardData(MakeLeaderboardPage(response, PlayerBestTime()));
    if (!leaderboardPercent) return;
    leaderboardPercent->SetLoading(false);
    // Read back from the page that was just stored, so both displays show the same figure.
    leaderboardPercent->SetPercent(leaderboardUI->currentLeaderboardData.userPercent);
}

void MediatorLederboard::ShowFailure() {
    leaderboardUI->SetFailed();
    if (!leaderboardPercent) return;
    leaderboardPercent->SetLoading(false);
    // Shown as dashes, like a player without a place.
    leaderboardPercent->SetPercent(-1.0f);
}

void MediatorLederboard::OnUIWatchRace(std::int64_t raceID) {
    getRaceID = raceID;
    LoadingRaceWindow& window = *shared->menuUI->loadingRaceWindow;
    window.SetDetails(Localization::Translate("Loading race..."), true);
    window.SetListeners({this, &MediatorLederboard::OnLoadingCancel});
    window.Show(false);
    // A second pick within the delay replaces the first, so only one request goes out.
    getRaceDelay.Kill();
    getRaceDelay = Tween::DelayedCall(this, TweenClock::Unscaled, getRaceDelaySeconds, [this] { GetRace(); });

    // Noted at the press, because the later log entries for this race use the same figures.
    const LeaderboardUIData& page = leaderboardUI->currentLeaderboardData;
    onWatchSelectedPercent = page.selectedPercent;
    onWatchSelectionOffsetFromDefault = leaderboardUI->leaderboardList->GetSelectionOffsetFromDefault();
    // Rounded up as on screen: 12.3 is logged as 13, while a player without a place stays -1.
    onWatchUserPercent = page.userPercent < 0.0f ? -1 : Math::RoundToInt(std::ceil(page.userPercent));
    LogWatchRace(WatchRaceStatus::WatchPressed);
}

void MediatorLederboard::GetRace() {
    // The player cancelled during the delay. Cancelling does not stop the tween, it only clears
    // the id.
    if (getRaceID == 0) return;
    if (!shared->backend) return OnGetRaceResponse(std::nullopt);
    const auto onResponse = [this, requested =
                                       getRaceID](const std::optional<ResponseContentGetRaceData>& response) {
        // Drops an answer that nobody waits for any more. If race 7 is cancelled and race 9
        // picked, a late answer for 7 is compared with 9 and ignored.
        if (requested == getRaceID) OnGetRaceResponse(response);
    };
    shared->backend->GetRace(getRaceID, {this, onResponse});
}

void MediatorLederboard::OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& response) {
    // Cleared before anything is shown, so that closing a failure message is not logged as a
    // cancel.
    getRaceID = 0;
    LoadingRaceWindow& window = *shared->menuUI->loadingRaceWindow;
    // The checks run from left to right, so the record is only parsed once there is a race to read
    // it from.
    if (!response || !response->Race || !GameRecord(response->Race->RaceData).isValid) {
        LogWatchRace(WatchRaceStatus::LoadingFailed);
        return window.SetFailed();
    }
    // A race is watched on its own level, which the player must have.
    const int track = response->Race->Track;
    if (!shared->economy->GetUserLevelData(track) || !shared->economy->GetLevelSettings(track)) {
        LogWatchRace(WatchRaceStatus::LoadingFailed);
        // The download itself worked, so the message differs from that of SetFailed, though the
        // log status is the same.
        return window.SetDetails(Localization::Translate("This race cannot be watched."), false);
    }
    window.Hide(false);
    StartWatchRace(*response->Race);
}

void MediatorLederboard::OnLoadingCancel() {
    // Takes the id and clears it in one step. It is 0 when the button only dismissed a failure,
    // and then nothing is logged.
    if (std::exchange(getRaceID, 0) != 0) LogWatchRace(WatchRaceStatus::LoadingCancelled);
}

int MediatorLederboard::PlayerBestTime() const {
    const auto record = shared->economy->GetUserLevelData(levelID);
    // Without a record this gives 0, the same as a level never finished, and MakeLeaderboardPage
    // then leaves the percent at -1.
    return record ? record->GetBestTime() : 0;
}

void MediatorLederboard::LogWatchRace(WatchRaceStatus status) const {
    shared->analyticsController->LogWatchRace(levelID, onWatchSelectedPercent,
                                              onWatchSelectionOffsetFromDefault, onWatchUserPercent, status);
}

}  // namespace Brimo
