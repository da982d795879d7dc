/*
 * Turns the run time into a label, a star count and a blink of the star that goes next, and
 * colours the markers of the keys. The star limits must be set before SetTime, which counts
 * against them. SetupCheckpointsDisplay picks the markers in use, and SetRunCheckpointsState
 * recolours just those.
 */
#include "menus/hud/GameStatsDisplay.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Ease.h"
#include "foundation/GameCommon.h"
#include "ui/stars/StarsDisplay.h"

namespace Brimo {
namespace {
constexpr int thousandsSize = 80;
constexpr int blinkCount = 4;
constexpr float dimSeconds = 0.3f;
constexpr float recoverSeconds = 0.5f;
constexpr float deepestDim = 0.8f;
}  // namespace

void GameStatsDisplay::SetTime(int newTime) {
    GameTimeDisplay::SetTime(newTime);
    GameCommon::WriteGameTime(timeField->text, time, thousandsSize);
    UpdateStars();
}

void GameStatsDisplay::UpdateStars() {
    // Here a star is gone on the very millisecond of its limit, though a finish then still earns it.
    const auto nextLimit = std::ranges::upper_bound(timeIntervals, time);
    // Counts the limits still ahead: with 20,000, 30,000 and 40,000, a time of 20,000 leaves 2.
    const int stars = static_cast<int>(timeIntervals.end() - nextLimit);
    starDisplay->SetNumberOfStars(stars);
    // With no star left, nextLimit is the end, so reading it rests on GetStar(0) giving none.
    if (const Ref<Star> currentStar = starDisplay->GetStar(stars); currentStar && time > 0)
        currentStar->SetHiddenAmount(StarHiddenAmount(static_cast<float>(*nextLimit - time) / 1000.0f));
}

float GameStatsDisplay::StarHiddenAmount(float secondsLeft) {
    constexpr float blinkSeconds = dimSeconds + recoverSeconds;
    // Blinking takes the last 3.2 seconds; before that the position is 0 and nothing is dimmed. At
    // 3.05 seconds left it is 0.15, halfway through the dimming, which gives 0.8 * 0.25 = 0.2.
    const float position =
        Math::Repeat(std::max(0.0f, blinkCount * blinkSeconds - secondsLeft), blinkSeconds);
    return deepestDim * (position < dimSeconds
                             ? Evaluate(Ease::InQuad, position / dimSeconds)
                             : 1.0f - Evaluate(Ease::OutSine, (position - dimSeconds) / recoverSeconds));
}

void GameStatsDisplay::SetupCheckpointsDisplay(const std::vector<bool>& checkpointsState) {
    collectCheckpoints->SetActive(!checkpointsState.empty());
    checkpointsImages.clear();
    for (const Transform* marker : collectCheckpoints->GetTransform().GetChildren()) {
        // Compared before the push, so with 2 keys and 3 markers the third is switched off.
        const bool isNeeded = checkpointsImages.size() < checkpointsState.size();
        marker->GetGameObject().SetActive(isNeeded);
        if (!isNeeded) continue;
        checkpointsImages.push_back(marker->GetComponent<Image>());
        checkpointsImages.back()->color = Colors::red;
    }
}

void GameStatsDisplay::SetRunCheckpointsState(const std::vector<bool>& checkpointsState) {
    for (std::size_t i = 0; i < std::min(checkpointsState.size(), checkpointsImages.size()); ++i)
        checkpointsImages[i]->color = checkpointsState[i] ? Colors::green : Colors::red;
}

}  // namespace Brimo
