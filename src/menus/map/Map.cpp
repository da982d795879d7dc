/*
 * Keeps the level buttons in a vector indexed by level id and forwards details, highlights and
 * unlock animations to the right one. Placing registers buttons into slots sized beforehand; Init
 * then subscribes to them, so that a press reaches OnSelect and goes out again as OnLevelSelected.
 */
#include "menus/map/Map.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "menus/Funnel.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {

void Map::Init() {
    // Only buttons present now are subscribed to; one registered later is not picked up by this
    // loop.
    for (const Ref<LevelSelector>& selector : levelSelectors) {
        if (selector) selector->OnSelect.Add(this, &Map::OnSelect);
    }
}

void Map::OnSelect(int levelID) {
    OnLevelSelected.Raise(levelID);
    UIPublicEvents::FireOnUIButtonClicked();
    Funnel::LogLevelEventWithNewer(levelID, "click");
}

void Map::SetLevelDetails(const LevelSettings& settings, std::shared_ptr<const UserLevelData> userLevelData,
                          MissionTypes mission, int price, LevelSelector::State state) {
    if (const Ref<LevelSelector> selector = Find(settings.levelID)) {
        selector->SetDetails(settings, std::move(userLevelData), mission, price, state);
    } else {
        Log::Error(
            "Level {0} button not found on the map, Make sure you have added all levels in the Map Layout "
            "Editor",
            settings.levelID);
    }
}

void Map::StartHightlightLevel(int levelID) {
    if (const Ref<LevelSelector> selector = Find(levelID)) selector->StartHighlight();
}

void Map::ShowUnlockLevel(int levelID, float delay) {
    if (const Ref<LevelSelector> selector = Find(levelID)) selector->ShowUnlockAnimation(delay);
}

void Map::RegisterLevelSelector(LevelSelector& selector) {
    const int levelID = selector.GetLevelID();
    if (!HasSlot(levelID))
        throw DataError(fmt::format("MapLayout: the grid is too small for level {}", levelID));
    // A second button with the same id takes over the slot.
    levelSelectors[levelID] = selector;
}

void Map::OrderLevelSelectors() {
    for (const Ref<LevelSelector>& selector : levelSelectors) {
        // Moving ids 1, 2 and 3 to the end in turn leaves them in ascending order.
        if (selector) selector->GetTransform().SetAsLastSibling();
    }
}

}  // namespace Brimo
