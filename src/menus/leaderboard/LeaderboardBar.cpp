/*
 * Keeps the bar's selection and the player's marker in step. A pressed button and the percent of a
 * loaded page both end in SetSelected, which moves the arrows and the selection image to match
 * selectedIndex. The marker is the first button, so index 0 stands for the player, and the
 * selection image has to travel with it. Buttons, arrows and percents are matched by index and
 * must be in the same order.
 */
#include "menus/leaderboard/LeaderboardBar.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

namespace {

constexpr Vec2 arrowSelected{-7.0f, -2.0f};
constexpr Vec2 arrowResting{-3.0f, -2.0f};
constexpr float markerSeconds = 1.5f;
constexpr float loadingAlpha = 0.5f;

}  // namespace

void LeaderboardBar::OnStart() {
    // Has to be read before SetMe moves the marker: it gives the marker's fixed x, its place while
    // hidden, and the height of 100 percent.
    buttonMeInitialPosition = buttons.front()->rectTransform().GetAnchoredPosition();
}

void LeaderboardBar::OnButtonSelected(UIButtonAngledText& button) {
    const auto found = std::ranges::find(buttons, Ref<UIButtonAngledText>(button));
    if (found == buttons.end()) return;
    SetSelected(static_cast<int>(found - buttons.begin()));
    // Raised last, so that listeners find the new selection already in place.
    OnPercentSelectedEvent.Raise(buttonsLeaderboardPercents.at(selectedIndex));
}

void LeaderboardBar::SetSelected(int index) {
    selectedIndex = index;
    for (int i = 0; i < std::ssize(buttonsArrows); ++i)
        buttonsArrows[i]->SetAnchoredPosition(i == index ? arrowSelected : arrowResting);

    const Ref<RectTransform> selected = GetSelectedButtonRect();
    // For -1 there is no rectangle: every arrow rests and the image is hidden.
    selectionImage->GetGameObject().SetActive(static_cast<bool>(selected));
    if (!selected) return;
    selectionImage->GetTransform().SetLocalPosition(selected->GetLocalPosition());
    selectionImage->GetTransform().SetLocalScale(selected->GetLocalScale());
}

void LeaderboardBar::SetSelectedPercent(int percent) {
    const auto& percents = buttonsLeaderboardPercents;
    const auto found = std::ranges::find(percents, percent);
    // A percent without a button of its own clears the selection.
    SetSelected(found == percents.end() ? -1 : static_cast<int>(found - percents.begin()));
}

void LeaderboardBar::SetMe(float percent, bool animated) {
    UIButtonAngledText& marker = *buttons.front();
    // A tween still running would go on writing its positions over the new one.
    tweenButtonMe.Kill();
    marker.GetGameObject().SetActive(percent >= 0.0f);
    if (percent < 0.0f) {
        MoveMarker(buttonMeInitialPosition);
        if (selectedIndex == 0) SetSelected(-1);
        return;
    }
    marker.SetInteractable(true);
    const Vec2 target(buttonMeInitialPosition.x, HeightOf(percent));
    if (!animated) return MoveMarker(target);
    tweenButtonMe = Tween::FromTo(this, TweenClock::Unscaled, marker.rectTransform().GetAnchoredPosition(),
                                  target, markerSeconds, [this](Vec2 position) { MoveMarker(position); })
                        .SetEase(Ease::InOutQuad);
}

void LeaderboardBar::SetLoading(bool showLoading) {
    // Only the start of loading clears the selection. SetSelectedPercent sets it again when a page
    // arrives.
    if (showLoading) SetSelected(-1);
    canvasGroup->alpha = showLoading ? loadingAlpha : 1.0f;
    for (const Ref<UIButtonAngledText>& button : buttons) button->SetInteractable(!showLoading);
}

Ref<RectTransform> LeaderboardBar::GetSelectedButtonRect() const {
    if (selectedIndex < 0 || selectedIndex >= std::ssize(buttons)) return {};
    return buttons[selectedIndex]->rectTransform();
}

float LeaderboardBar::HeightOf(float percent) const {
    const auto percentOf = [this](std::size_t i) {
        return i < buttons.size() ? static_cast<float>(buttonsLeaderboardPercents[i]) : 100.0f;
    };
    const auto heightOf = [this](std::size_t i) {
        return i < buttons.size() ? buttons[i]->rectTransform().GetAnchoredPosition().y
                                  : buttonMeInitialPosition.y;
    };

    // Finds the last button whose percent is below the given one, which needs percents in rising
    // order. If buttons 2 and 3 stood for 10 and 20 percent at heights 40 and 0, then 15 would
    // give above = 2 and a height of 20. Past the last button the scale runs on to 100 percent at
    // the marker's first position.
    std::size_t above = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (percentOf(i) < percent) above = i;
    }
    return Math::Lerp(heightOf(above), heightOf(above + 1),
                      Math::InverseLerp(percentOf(above), percentOf(above + 1), percent));
}

void LeaderboardBar::MoveMarker(Vec2 position) {
    RectTransform& marker = buttons.front()->rectTransform();
    marker.SetAnchoredPosition(position);
    if (selectedIndex == 0) selectionImage->GetTransform().SetLocalPosition(marker.GetLocalPosition());
}

}  // namespace Brimo
