/*
 * Redraws the loading text once a second while the view is enabled.
 */
#include "services/views/LoadingView.h"

#include "engine/canvas/Text.h"

namespace Brimo {

Routine LoadingView::AnimateDots() {
    constexpr std::size_t maxDots = 6;
    // After 6 dots comes 6 % 6 + 1 = 1, so the row is never empty.
    for (std::size_t dots = 2;; dots = dots % maxDots + 1) {
        _loadingText->text = "Loading" + std::string(dots, '.');
        // Unscaled time keeps the dots moving when game time is paused.
        co_await Wait::UnscaledSeconds(1.0f);
    }
}

}  // namespace Brimo
