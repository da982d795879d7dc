#pragma once

#include "menus/map/LevelSelector.h"

namespace Brimo {

/// The level buttons, by level id.
class Map : public Component {
public:
    using LevelSelected = Callback<int>;

    /// Slot 0, and that of any id without a button, is unset.
    std::vector<Ref<LevelSelector>> levelSelectors;
    Event<int> OnLevelSelected;

    /// Starts listening to the buttons.
    void Init();
    /// Logs an error for a level without a button.
    void SetLevelDetails(const LevelSettings& settings, std::shared_ptr<const UserLevelData> userLevelData,
                         MissionTypes mission, int price, LevelSelector::State state);
    void StartHightlightLevel(int levelID);
    void ShowUnlockLevel(int levelID, float delay);

    // For laying the map out.
    void ClearLevelSelectors(int size) { levelSelectors.assign(size, nullptr); }
    /// Throws `DataError` for an id that has no slot.
    void RegisterLevelSelector(LevelSelector& selector);
    /// Puts higher levels in front of lower ones.
    void OrderLevelSelectors();

private:
    bool HasSlot(int levelID) const { return levelID >= 0 && levelID < std::ssize(levelSelectors); }
    Ref<LevelSelector> Find(int levelID) const {
        return HasSlot(levelID) ? levelSelectors[levelID] : nullptr;
    }
    void OnSelect(int levelID);
};

/// Marks where the parts of the buttons could be drawn in layers. The canvas batches them as they are, so it
/// only removes itself.
class LevelLayerSeparator : public Component {
public:
    Ref<Map> map;
    Ref<Transform> layerBackgrounds, layerGlows, layerMissions, layerTexts, layerButtons;

private:
    void OnWake() override { Scene::Destroy(this); }
};

}  // namespace Brimo
