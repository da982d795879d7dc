/*
 * Trades a video for a skip item before a run; the window hides at the click, and only a watched
 * video changes anything.
 */
#include "menus/skip/StartNextPointWindow.h"

#include "foundation/TamselUtilsTools.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"

namespace Brimo {

void StartNextPointWindow::SetListener(Callback<> onUpdateNextSpawnCoinNum,
                                       Callback<bool> onUpdateButtonState) {
    OnUpdateNextSpawnCoinNum = std::move(onUpdateNextSpawnCoinNum);
    OnUpdateButtonState = std::move(onUpdateButtonState);
}

void StartNextPointWindow::OnGoNextButton() {
    Hide(true);
    Funnel::LogAdOffer("save_outside", "click");
    // Passes no second callback, unlike `NextPointWindow`, which has a run to resume.
    AdBreaks::ShowRewardedVideo("next_spawn_point_start", this,
                                {this, &StartNextPointWindow::OnVideoWatched});
}

void StartNextPointWindow::OnVideoWatched() {
    // Added first, so a listener that shows the count reads the new one.
    TamselUtilsTools::AddNextSpawnCoinsNum(true);
    OnUpdateButtonState(true);
    TamselUtilsTools::canGo2NextFirstFlag = true;
    OnUpdateNextSpawnCoinNum();
}

}  // namespace Brimo
