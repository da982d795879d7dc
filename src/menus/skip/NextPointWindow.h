#pragma once

#include "menus/skip/SkipOfferWindow.h"

namespace Brimo {

class Text;

/// Offers the skip to a player who keeps falling: for an item, or else for a video.
class NextPointWindow : public SkipOfferWindow {
public:
    /// Says which of the two the skip will cost.
    Ref<Text> priceLabel;

    /// `onCancel` is told that the resume is not worth reporting.
    void SetListener(Callback<> onGoNextPoint, Callback<bool> onCancel);
    void SetDetails(const LevelSettings& levelDefinition) override;

private:
    void OnGoNextButton() override;
    void OnCancelButton() override;
    void OnVideoWatched();
    void OnGoOnGame() { OnQuit(false); }

    Callback<> OnGoNextPoint;
    Callback<bool> OnQuit;
};

}  // namespace Brimo
