#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "menus/leaderboard/LeaderboardData.h"

namespace Brimo {

class LeaderboardListItem;
class RectConnectLine;
class Text;
class UIButtonAngled;

/// The rows of a leaderboard, and the button that plays the selected one's race.
class LeaderboardList : public Component {
public:
    /// With the race's id.
    Event<std::int64_t> OnWatchEvent;

    bool enableWatch = true;
    /// Whether the watch button goes to the selected row. Otherwise only its line does.
    bool moveWatchButton = false;
    Ref<Text> labelTotalPlayers;
    Ref<UIButtonAngled> buttonWatch;
    Ref<RectConnectLine> connectLine;
    Ref<GameObject> loadingDisplay;
    /// Stands in for the rows when there are none.
    Ref<GameObject> emptyDisplay;
    /// Stands in for the rows when they could not be loaded.
    Ref<GameObject> failedDisplay;
    std::vector<Ref<LeaderboardListItem>> items;

    void SetDetails(std::vector<LeaderboardListEntry> entries, int newUserIndex, int newPercentIndex,
                    int totalPlayers, int newSelectedIndex);
    void SetLoading(bool showLoading);
    /// Shows no rows, and says that they could not be loaded.
    void SetFailed();
    void SetSelected(int index);
    int GetSelectionOffsetFromDefault() const { return selectedIndex - defaultSelectedIndex; }
    /// These two are unset when the page has no such row.
    Ref<LeaderboardListItem> GetPercentItem() const { return RowAt(percentIndex); }
    Ref<LeaderboardListItem> GetUserItem() const { return RowAt(userIndex); }

    void OnItemSelected(LeaderboardListItem& item);
    void OnWatchButton();

private:
    Ref<LeaderboardListItem> RowAt(int index) const;
    /// The rows, the total and the watch button, or none of them.
    void ShowRows(bool isShown);
    void PointWatchButtonAt(const LeaderboardListItem& row);

    std::vector<LeaderboardListEntry> listEntries;
    int userIndex = -1;
    int percentIndex = -1;
    int selectedIndex = -1;
    int defaultSelectedIndex = -1;
};

}  // namespace Brimo
