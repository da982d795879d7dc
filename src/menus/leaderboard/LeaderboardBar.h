#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Brimo {

class CanvasGroup;
class Image;
class RectTransform;
class UIButtonAngledText;

/// A scale from the fastest player to the slowest, with buttons that jump to a part of the leaderboard.
class LeaderboardBar : public Component {
public:
    Event<int> OnPercentSelectedEvent;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> selectionImage;
    /// The first is the player's marker, which is built at the slow end. The rest go from the top down.
    std::vector<Ref<UIButtonAngledText>> buttons;
    std::vector<Ref<RectTransform>> buttonsArrows;
    std::vector<int> buttonsLeaderboardPercents;

    void OnButtonSelected(UIButtonAngledText& button);
    /// -1 selects none.
    void SetSelected(int index);
    void SetSelectedPercent(int percent);
    /// Moves the player's marker. Below 0 it is hidden.
    void SetMe(float percent, bool animated);
    void SetLoading(bool showLoading);
    /// Unset when none is selected.
    Ref<RectTransform> GetSelectedButtonRect() const;

private:
    void OnStart() override;
    float HeightOf(float percent) const;
    void MoveMarker(Vec2 position);

    int selectedIndex = -1;
    Vec2 buttonMeInitialPosition;
    Tween tweenButtonMe;
};

}  // namespace Brimo
