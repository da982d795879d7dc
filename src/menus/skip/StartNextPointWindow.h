#pragma once

#include "menus/skip/SkipOfferWindow.h"

namespace Brimo {

/// Offers, before a run, a video for an item that starts the run at its first spawnpoint.
class StartNextPointWindow : public SkipOfferWindow {
public:
    /// Both are called once the item is won: to show the new count, and to switch the use of the item on.
    void SetListener(Callback<> onUpdateNextSpawnCoinNum, Callback<bool> onUpdateButtonState);

private:
    void OnGoNextButton() override;
    void OnVideoWatched();

    Callback<> OnUpdateNextSpawnCoinNum;
    Callback<bool> OnUpdateButtonState;
};

}  // namespace Brimo
