/*
 * Offers a skip during a run: a player with skip items goes on at once, while others must first
 * earn one with a video. Declining ends in `OnQuit(false)`, so the run resumes without a skip.
 */
#include "menus/skip/NextPointWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/text/Localization.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"

namespace Brimo {

void NextPointWindow::SetListener(Callback<> onGoNextPoint, Callback<bool> onCancel) {
    OnGoNextPoint = std::move(onGoNextPoint);
    OnQuit = std::move(onCancel);
}

void NextPointWindow::SetDetails(const LevelSettings& levelDefinition) {
    SkipOfferWindow::SetDetails(levelDefinition);
    const int items = TamselUtilsTools::GetNextSpawnCoinsNum();
    // With 2 items the text names the 2; with 0 it offers the video and has no placeholder to
    // fill.
    const char* const price =
        items > 0 ? "Uses one skip. You have {0}." : "Watch a short video to skip for free.";
    priceLabel->text = Strings::Fill(Localization::Translate(price), {std::to_string(items)});
}

void NextPointWindow::OnGoNextButton() {
    Hide(true);
    Funnel::LogAdOffer("save_inside", "click");
    if (TamselUtilsTools::GetNextSpawnCoinsNum() > 0) return OnGoNextPoint();
    AdBreaks::ShowRewardedVideo("next_spawn_point_ingame", this, {this, &NextPointWindow::OnVideoWatched},
                                {this, &NextPointWindow::OnGoOnGame});
}

void NextPointWindow::OnCancelButton() {
    Hide(true);
    OnGoOnGame();
}

void NextPointWindow::OnVideoWatched() {
    if (!OnGoNextPoint) return;
    // The item is added before the listener runs, so the run has one to spend. Without a listener
    // none is granted.
    TamselUtilsTools::AddNextSpawnCoinsNum(true);
    OnGoNextPoint();
}

}  // namespace Brimo
