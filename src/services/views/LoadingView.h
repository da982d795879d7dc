#pragma once

#include "services/views/KelvorView.h"

namespace Brimo {

class Text;

/// Covers the game with "Loading" and a growing row of dots.
class LoadingView : public KelvorView<LoadingView> {
public:
    Ref<Text> _loadingText;

    static void Show() { Open(); }

private:
    void OnEnable() override { StartRoutine(AnimateDots()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine AnimateDots();
};

}  // namespace Brimo
