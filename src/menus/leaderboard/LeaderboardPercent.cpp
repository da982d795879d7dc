/*
 * Shows either the loading sign or the player's percent as text.
 */
#include "menus/leaderboard/LeaderboardPercent.h"

#include <cmath>

#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"

namespace Brimo {

std::string LeaderboardPercent::Format(float percent) {
    if (percent <= 0.0f) return "--";
    // Rounding up keeps the best players off zero: 0.01 gives 1, and 12.3 gives 13.
    return std::to_string(std::llround(std::ceil(percent))) + "<size=80%>%</size>";
}

void LeaderboardPercent::SetLoading(bool state) {
    loading->SetActive(state);
    content->GetGameObject().SetActive(!state);
}

void LeaderboardPercent::SetPercent(float percent) {
    labelPercent->text = Format(percent);
    // The new text may differ in width.
    Layout::Rebuild(*labelPercent->GetRectTransform().GetParentRect());
}

}  // namespace Brimo
