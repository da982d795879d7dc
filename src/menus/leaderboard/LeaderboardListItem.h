/*
 * A row component that stores its values until it is told to redraw, and leaves the choice of the
 * selected row to its list.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "menus/leaderboard/LeaderboardData.h"

namespace Brimo {

class Button;
class LeaderboardList;
class Text;
class UIAngledImage;

/// One row of a leaderboard.
class LeaderboardListItem : public Component {
public:
    Ref<LeaderboardList> leaderboardList;
    Ref<UIAngledImage> image;
    Ref<Button> button;
    Ref<Text> labelPositonName;
    Ref<Text> labelTime;

    /// These two show at the next `Refresh`.
    void SetDetails(int newPosition, std::string name, int time);
    void SetStyle(bool isSelected, bool isPlayer);
    // Goes straight to the button, without waiting for `Refresh`.
    void SetInteractable(bool state);
    void Refresh();
    void OnButton();

private:
    int position = 0;
    std::string playerName;
    int timeInMilliseconds = 0;
    bool selected = false;
    bool isMe = false;
};

}  // namespace Brimo
