#pragma once

#include "services/KelvorUtils.h"
#include "services/views/KelvorView.h"

namespace Brimo {

/// Asks the player to rate the game.
class ReviewView : public KelvorView<ReviewView> {
public:
    static void Show() { Open(); }

    void OnOK() {
        Close();
        KelvorUtils::OpenReviewURL();
    }
    void OnClose() { Close(); }
};

}  // namespace Brimo
