/*
 * Holds what one row shows and paints it in Refresh. The list sets details and style first and
 * refreshes afterwards, so a row is drawn once with both. A press goes back to the list, which
 * finds the row's index and restyles all rows.
 */
#include "menus/leaderboard/LeaderboardListItem.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/GameCommon.h"
#include "foundation/util/ColorUtils.h"
#include "menus/leaderboard/LeaderboardList.h"
#include "ui/angled/UIAngledImage.h"

namespace Brimo {

namespace {

// Hex digits without a leading #, because Refresh writes its own # into the colour tags.
struct RowColors {
    const char* background;
    const char* figures;
    const char* name;
};

/// By whether the row is the player's, then by whether it is selected.
constexpr RowColors rowColors[2][2]{
    {{"FA461000", "FFC000FF", "FFFFFFFF"}, {"FA4610FF", "FFFFFFFF", "FFFFFFFF"}},
    {{"00C61900", "FFC000FF", "00C619FF"}, {"00C619FF", "FFFFFFFF", "FFFFFFFF"}},
};

}  // namespace

void LeaderboardListItem::SetDetails(int newPosition, std::string name, int time) {
    position = newPosition;
    // The server's, as another game may have sent it.
    playerName = GameCommon::FitPlayerName(name);
    timeInMilliseconds = time;
}

void LeaderboardListItem::SetStyle(bool isSelected, bool isPlayer) {
    selected = isSelected;
    isMe = isPlayer;
}

void LeaderboardListItem::SetInteractable(bool state) {
    button->interactable = state;
}

void LeaderboardListItem::Refresh() {
    // The flags serve as indices 0 and 1: the player's row, when not selected, takes
    // rowColors[1][0].
    const RowColors& colors = rowColors[isMe][selected];
    image->SetColor(ColorUtils::FromHex(colors.background));
    // Position and name share one label, so their colours have to be tags. The name is escaped
    // first, since a tag inside it would change the row's markup.
    labelPositonName->text = fmt::format("<color=#{0}>{1}</color>  <color=#{2}>{3}</color>", colors.figures,
                                         position, colors.name, Text::Escape(playerName));
    labelTime->text = GameCommon::FormatGameTime(timeInMilliseconds, true, 80);
    labelTime->color = ColorUtils::FromHex(colors.figures);
}

void LeaderboardListItem::OnButton() {
    leaderboardList->OnItemSelected(*this);
}

}  // namespace Brimo
