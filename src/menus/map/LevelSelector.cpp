/*
 * Draws one level's button from its settings, the player's record and its state, and animates it.
 * SetDetails stores these and refreshes the look; the unlock animation shows the for-sale look
 * first and calls the same refresh midway. Both animations scale the background image, so stopping
 * them returns it to full size. A press travels from OnHotspot to the OnSelect listeners.
 */
#include "menus/map/LevelSelector.h"

#include "economy/EconomyConfig.h"
#include "economy/save/UserLevelData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "menus/Funnel.h"
#include "ui/currency/UICoins.h"
#include "ui/stars/StarsDisplay.h"

namespace Brimo {

void LevelSelector::SetDetails(const LevelSettings& settings, std::shared_ptr<const UserLevelData> userData,
                               MissionTypes newMission, int newPrice, State newState) {
    levelDefinition = settings;
    userLevelData = std::move(userData);
    mission = newMission;
    price = newPrice;
    state = newState;
    // Ends a running unlock tween before its callback can refresh again, and puts the scale back
    // to 1.
    StopAnimations();
    Refresh();
}

void LevelSelector::SetupForScreenPlacing(int id) {
    levelNumberField->text = std::to_string(id);
    GetGameObject().name = "Level " + levelNumberField->text;
    hotspotButton->GetGameObject().SetActive(false);
    ShowForSale();
}

void LevelSelector::OnHotspot() {
    // Without a listener the press is dropped whole, so no click step is logged either.
    if (!OnSelect.HasListeners()) return;
    OnSelect.Raise(levelID);
    Funnel::LogLevelSteps(levelID, {"click"});
}

void LevelSelector::Refresh() {
    RefreshBackgroundAndButton();
    RefreshStars();
    RefreshMissionLabel();
}

void LevelSelector::RefreshBackgroundAndButton() {
    // Undoes SetupForScreenPlacing, which hides the hotspot while the map is laid out.
    hotspotButton->GetGameObject().SetActive(true);
    levelNumberField->text = std::to_string(levelDefinition.levelID);
    levelNumberField->color.a = state == State::locked ? 0.5f : 1.0f;
    if (state == State::locked) {
        backgroundImage->sprite = spriteBgLocked;
    } else if (!userLevelData) {
        backgroundImage->sprite = spriteBgBuy;
    } else {
        backgroundImage->sprite =
            userLevelData->GetStars() == EconomyConfig::starsCount ? spriteBgGreen : spriteBgBlue;
    }
}

void LevelSelector::RefreshStars() {
    starsDisplay->SetActive(userLevelData != nullptr);
    if (userLevelData)
        starsDisplay->SetNumberOfStars(levelDefinition.GetStarsCountForTime(userLevelData->GetBestTime()));
}

void LevelSelector::RefreshMissionLabel() {
    const bool isOpen = state != State::locked;
    // Ownership alone is not enough: the record must also have version 0 or a best time of 0.
    ShowLabel(isOpen && userLevelData &&
              (userLevelData->levelVersion == 0 || userLevelData->GetBestTime() == 0));
    const bool isForSale = isOpen && !userLevelData;
    coinsDisplay->GetGameObject().SetActive(isForSale);
    if (!isForSale) return;
    coinsDisplay->SetValue(std::to_string(price), false);
    coinsDisplay->Refresh();
}

void LevelSelector::ShowForSale() {
    backgroundImage->sprite = spriteBgBuy;
    coinsDisplay->GetGameObject().SetActive(true);
    starsDisplay->SetActive(false);
    ShowLabel(false);
}

void LevelSelector::ShowLabel(bool isShown) {
    labelBg->GetGameObject().SetActive(isShown);
    labelText->GetGameObject().SetActive(isShown);
}

void LevelSelector::StartHighlight() {
    StopHighlight();
    const auto set = [this](float value) { SetHighlightValue(value); };
    // One loop lasts 0.6 + 0.5 + 0.1 = 1.2 seconds: rest, jump to the largest size and shrink
    // back, rest.
    tweenHighlight =
        Tween::Sequence(this, TweenClock::Unscaled)
            .AppendInterval(0.6f)
            .Append(Tween::FromTo(this, TweenClock::Unscaled, 1.0f, 0.0f, 0.5f, set).SetEase(Ease::OutCubic))
            .AppendInterval(0.1f)
            .SetLoops(Tween::forever);
}

void LevelSelector::StopHighlight() {
    tweenHighlight.Kill();
    SetHighlightValue(0.0f);
}

void LevelSelector::ShowUnlockAnimation(float delay) {
    StopAnimations();
    ShowForSale();
    const auto set = [this](float value) { SetUnlockValue(value); };
    // With a delay of 1 the image shrinks until 1.2 s, Refresh swaps the look while the scale is
    // 0, and it grows back until 1.7 s. OutBack overshoots, so the scale briefly passes 1.
    tweenUnlock =
        Tween::Sequence(this, TweenClock::Unscaled)
            .AppendInterval(delay)
            .Append(Tween::FromTo(this, TweenClock::Unscaled, 1.0f, 0.0f, 0.2f, set).SetEase(Ease::InSine))
            .AppendCallback([this] { Refresh(); })
            .Append(Tween::FromTo(this, TweenClock::Unscaled, 0.0f, 1.0f, 0.5f, set).SetEase(Ease::OutBack));
}

void LevelSelector::StopTweenUnlock() {
    tweenUnlock.Kill();
    SetUnlockValue(1.0f);
}

void LevelSelector::StopAnimations() {
    StopTweenUnlock();
    StopHighlight();
}

void LevelSelector::SetHighlightValue(float value) {
    // Value 0 is normal size and 1 is a quarter larger in x and y; 0.5 gives 1.125.
    if (backgroundImage)
        backgroundImage->GetTransform().SetLocalScale(
            Math::Lerp(Vec3(1.0f), Vec3(1.25f, 1.25f, 1.0f), value));
}

void LevelSelector::SetUnlockValue(float value) {
    if (backgroundImage) backgroundImage->GetTransform().SetLocalScale(Vec3(value));
}

bool LevelSelector::IsItemVisible(const RectTransform& rect) const {
    const auto item = GetWorldCorners(rect);
    const auto& area = worldCornersOfScrollRect;
    // Corner 0 serves as the lower bound and corner 2 as the upper one on both axes. Touching
    // edges count as overlap: an item spanning x 0 to 10 still meets an area that starts at x 10.
    return item[0].x <= area[2].x && item[2].x >= area[0].x && item[0].y <= area[2].y &&
           item[2].y >= area[0].y;
}

}  // namespace Brimo
