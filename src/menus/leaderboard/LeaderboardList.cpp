/*
 * Fills a fixed set of row items from one page of entries and keeps track of the selected row.
 * SetDetails stores the page and ends in SetSelected, which restyles the rows and places the watch
 * button; a pressed row comes back through OnItemSelected to the same method. Items and entries
 * share their indices, and RowAt is the common check that an index has both. SetLoading(false)
 * turns every row on, so it has to come before SetDetails, which hides the spare ones.
 */
#include "menus/leaderboard/LeaderboardList.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/text/Localization.h"
#include "menus/leaderboard/LeaderboardListItem.h"
#include "ui/UIPublicEvents.h"
#include "ui/items/UIButtonAngled.h"
#include "ui/widgets/RectConnectLine.h"

namespace Brimo {

namespace {
constexpr float lineSeconds = 0.2f;
}

void LeaderboardList::SetDetails(std::vector<LeaderboardListEntry> entries, int newUserIndex,
                                 int newPercentIndex, int totalPlayers, int newSelectedIndex) {
    // Kept apart from selectedIndex, so that GetSelectionOffsetFromDefault can tell how far the
    // player has moved from it.
    defaultSelectedIndex = newSelectedIndex;
    listEntries = std::move(entries);
    userIndex = newUserIndex;
    percentIndex = newPercentIndex;
    labelTotalPlayers->text =
        Strings::Fill(Localization::Translate("{0} players"), {std::to_string(totalPlayers)});
    emptyDisplay->SetActive(listEntries.empty());
    failedDisplay->SetActive(false);

    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->GetGameObject().SetActive(i < listEntries.size());
        // With 11 items and 4 entries, items 4 to 10 stay hidden and keep their old details.
        if (i >= listEntries.size()) continue;
        items[i]->SetDetails(listEntries[i].position, listEntries[i].playerName, listEntries[i].time);
        items[i]->SetInteractable(enableWatch);
    }
    // Without watching, only the player's own row may be highlighted. The call is needed even for
    // -1, as it refreshes the rows and so brings the new details on screen.
    SetSelected(enableWatch || newSelectedIndex == userIndex ? newSelectedIndex : -1);
}

void LeaderboardList::SetLoading(bool showLoading) {
    ShowRows(!showLoading);
    loadingDisplay->SetActive(showLoading);
}

void LeaderboardList::SetFailed() {
    ShowRows(false);
    loadingDisplay->SetActive(false);
    // Has to follow ShowRows, which hides this display.
    failedDisplay->SetActive(true);
}

void LeaderboardList::ShowRows(bool isShown) {
    emptyDisplay->SetActive(false);
    failedDisplay->SetActive(false);
    labelTotalPlayers->GetGameObject().SetActive(isShown);
    buttonWatch->GetGameObject().SetActive(isShown);
    connectLine->GetGameObject().SetActive(isShown);
    for (const Ref<LeaderboardListItem>& item : items) item->GetGameObject().SetActive(isShown);
}

void LeaderboardList::SetSelected(int index) {
    selectedIndex = index;
    for (int i = 0; i < std::ssize(items); ++i) {
        // An index of -1 matches no row, so it serves for no selection and for a page without the
        // player.
        items[i]->SetStyle(i == selectedIndex, i == userIndex);
        items[i]->Refresh();
    }
    const Ref<LeaderboardListItem> row = RowAt(selectedIndex);
    const bool canWatch = enableWatch && row;
    buttonWatch->GetGameObject().SetActive(canWatch);
    connectLine->GetGameObject().SetActive(canWatch);
    if (canWatch) PointWatchButtonAt(*row);
}

void LeaderboardList::OnItemSelected(LeaderboardListItem& item) {
    const auto found = std::ranges::find(items, Ref<LeaderboardListItem>(item));
    if (found == items.end()) return;
    UIPublicEvents::FireOnUIButtonClicked();
    SetSelected(static_cast<int>(found - items.begin()));
}

void LeaderboardList::OnWatchButton() {
    // RowAt also proves that listEntries has this index.
    if (RowAt(selectedIndex)) OnWatchEvent.Raise(listEntries[selectedIndex].raceID);
}

Ref<LeaderboardListItem> LeaderboardList::RowAt(int index) const {
    const bool exists = index >= 0 && index < std::min(std::ssize(items), std::ssize(listEntries));
    return exists ? items[index] : nullptr;
}

void LeaderboardList::PointWatchButtonAt(const LeaderboardListItem& row) {
    connectLine->SetTargetFrom(RectTransform::Of(row), {1.0f, 0.0f});
    connectLine->SetTargetTo(buttonWatch->rectTransform(), {-1.0f, 0.0f});
    // The button stays where it is, and only the line swings over to the new row.
    if (!moveWatchButton) return connectLine->RefreshAnimated(lineSeconds);
    buttonWatch->rectTransform().SetAnchoredY(RectTransform::Of(row).GetAnchoredPosition().y);
    connectLine->Refresh();
}

}  // namespace Brimo
