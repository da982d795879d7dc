#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "gameplay/GameObjective.h"
#include "level/LevelSettings.h"

namespace Brimo {

class Button;
class Image;
class Sprite;
class StarsDisplay;
class Text;
class UICoins;
struct UserLevelData;

/// One level's button on the map.
class LevelSelector : public Component {
public:
    enum class State { locked, availableForPlay, availableForBuy };
    using Select = Callback<int>;

    /// With all three stars, owned, for sale, and out of reach.
    std::shared_ptr<Sprite> spriteBgGreen, spriteBgBlue, spriteBgBuy, spriteBgLocked;
    /// What the animations scale.
    Ref<Image> backgroundImage;
    Ref<Text> levelNumberField;
    /// Marks a level that has yet to be finished.
    Ref<Image> labelBg;
    Ref<Text> labelText;
    Ref<StarsDisplay> starsDisplay;
    Ref<UICoins> coinsDisplay;
    Ref<Button> hotspotButton;
    std::array<Vec3, 4> worldCornersOfScrollRect{};

    Event<int> OnSelect;

    void SetLevelID(int id) { levelID = id; }
    int GetLevelID() const { return levelID; }
    /// Also stops both animations. `userData` is null for a level that is not owned.
    void SetDetails(const LevelSettings& settings, std::shared_ptr<const UserLevelData> userData,
                    MissionTypes newMission, int newPrice, State newState);
    /// Names it, and gives it the look that it has while the map is laid out.
    void SetupForScreenPlacing(int id);
    void OnHotspot();

    void StartHighlight();
    void StopHighlight();
    /// Turns from a level for sale into what its details say.
    void ShowUnlockAnimation(float delay);
    void StopTweenUnlock();
    void StopAnimations();

    /// Whether `rect` overlaps `worldCornersOfScrollRect`.
    bool IsItemVisible(const RectTransform& rect) const;
    static std::array<Vec3, 4> GetWorldCorners(const RectTransform& rect) { return rect.GetWorldCorners(); }

private:
    void OnDisable() override { StopAnimations(); }

    void Refresh();
    void RefreshBackgroundAndButton();
    void RefreshStars();
    void RefreshMissionLabel();
    void ShowForSale();
    void ShowLabel(bool isShown);
    void SetHighlightValue(float value);
    void SetUnlockValue(float value);

    int levelID = 0;
    Tween tweenHighlight;
    Tween tweenUnlock;
    LevelSettings levelDefinition;
    std::shared_ptr<const UserLevelData> userLevelData;
    MissionTypes mission = MissionTypes::NoMission;
    State state = State::locked;
    int price = 0;
};

}  // namespace Brimo
