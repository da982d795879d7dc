/*
 * Spreads one page over the bar, the list and the line between them, and passes the choices made
 * there on to the callbacks. SetListeners has to come before the first choice, as the forwarding
 * methods call the callbacks directly. SetLoading(false) comes before the data or the failure,
 * because it switches on parts that these then adjust.
 */
#include "menus/leaderboard/LeaderboardUI.h"

#include "engine/canvas/Text.h"
#include "foundation/util/SetSubscribed.h"
#include "menus/leaderboard/LeaderboardBar.h"
#include "menus/leaderboard/LeaderboardListItem.h"
#include "menus/leaderboard/LeaderboardPercent.h"
#include "ui/widgets/RectConnectLine.h"

namespace Brimo {

namespace {
constexpr float lineSeconds = 0.5f;
}

void LeaderboardUI::SetListeners(Callback<int> onSelectPercent, Callback<std::int64_t> onWatchRace) {
    OnSelectPercent = std::move(onSelectPercent);
    OnWatchRace = std::move(onWatchRace);
}

void LeaderboardUI::SetLoading(bool showLoading, bool showMe) {
    topPercent->GetGameObject().SetActive(!showLoading);
    connectLineBar->GetGameObject().SetActive(!showLoading);
    topPercentLoading->SetActive(showLoading);
    leaderboardList->SetLoading(showLoading);
    leaderboardBar->SetLoading(showLoading);
    // A negative percent hides the marker.
    if (!showMe) leaderboardBar->SetMe(-1.0f, false);
}

void LeaderboardUI::SetFailed() {
    SetLoading(false, false);
    // SetLoading has just switched the line on, but without rows it has no end to reach.
    connectLineBar->GetGameObject().SetActive(false);
    topPercent->text = LeaderboardPercent::Format(-1.0f);
    leaderboardList->SetFailed();
}

void LeaderboardUI::SetLeaderboardData(LeaderboardUIData data) {
    leaderboardList->SetDetails(data.listEntries, data.listUserIndex, data.listSelectedPercentIndex,
                                data.totalPlayers, data.listSelectedIndex);
    leaderboardBar->SetSelectedPercent(data.selectedPercent);
    leaderboardBar->SetMe(data.userPercent, true);

    // Clears the last page's line. A new one is drawn only when the page is centred on a percent,
    // its row is in the list, and the bar has a button for it. The bar's selection must therefore
    // be set by now.
    connectLineBar->Hide();
    const Ref<RectTransform> button = leaderboardBar->GetSelectedButtonRect();
    if (const Ref<LeaderboardListItem> row = leaderboardList->GetPercentItem(); row && button) {
        connectLineBar->SetTargetFrom(button, {1.0f, 0.0f});
        connectLineBar->SetTargetTo(RectTransform::Of(*row), {1.0f, -1.0f});
        connectLineBar->RefreshAnimated(lineSeconds);
    }
    topPercent->text = LeaderboardPercent::Format(data.userPercent);
    // Moved only here, as every step above still reads the page.
    currentLeaderboardData = std::move(data);
}

void LeaderboardUI::Listen(bool state) {
    if (leaderboardBar)
        SetSubscribed(leaderboardBar->OnPercentSelectedEvent, state, this, &LeaderboardUI::ForwardPercent);
    if (leaderboardList)
        SetSubscribed(leaderboardList->OnWatchEvent, state, this, &LeaderboardUI::ForwardWatch);
}

}  // namespace Brimo
