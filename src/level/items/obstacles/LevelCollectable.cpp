/*
 * Keeps a preview of the pick-up in step with what the level's controller shows for its group, and
 * for a run hands over an emptied container that knows its group. The group's number is the index
 * into the controller's tables of types and enabled states, which is why CheckSettings insists on
 * a defined value.
 */
#include "level/items/obstacles/LevelCollectable.h"

#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/CollectableContainer.h"
#include "level/Level.h"
#include "level/LevelController.h"

namespace Brimo {

void LevelCollectable::Refresh() {
    RefreshCollectablePlaceholder();
    RefreshLocation();
}

void LevelCollectable::PrepareForGame() {
    HandOverLevelObject("CollectableContainer");
    CollectableContainer& container = Container();
    // The preview must not go into the run, so the container is emptied before it is listed.
    container.DestroyCollectable(true);
    container.collectableGroup = collectableGroup;
    PreparedLevel().collectableContainers.push_back(container);
    LevelItem::PrepareForGame();
}

void LevelCollectable::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("collectableGroup", collectableGroup);
}

void LevelCollectable::DescribeFields(Fields& fields) {
    LevelItem::DescribeFields(fields);
    fields("collectablePlaceholderType", collectablePlaceholderType);
}

void LevelCollectable::CheckSettings() {
    Require(IsEnumDefined(collectableGroup), "collectableGroup must be one of Group0 to Group4");
}

CollectableTypes LevelCollectable::GetCollectableType() const {
    return LevelController::ParentLevel().collectableGroupsTypes.at(
        static_cast<std::size_t>(collectableGroup));
}

bool LevelCollectable::GetCollectableVisibility() const {
    return LevelController::ParentLevel().collectableGroupsEnabledStates.at(
        static_cast<std::size_t>(collectableGroup));
}

CollectableContainer& LevelCollectable::Container() {
    return GetOrAddComponent_<CollectableContainer>(*LevelObject());
}

void LevelCollectable::RefreshCollectablePlaceholder() {
    CollectableContainer& container = Container();
    // Loads again if the controller's type for the group has changed or the container is empty;
    // otherwise the present preview stays and just its visibility and look are updated.
    if (GetCollectableType() != collectablePlaceholderType || !container.collectable) {
        collectablePlaceholderType = GetCollectableType();
        container.DestroyCollectable(true);
        container.LoadCollectable(collectablePlaceholderType);
    }
    // Loading can leave the container empty, and the lines below need a collectable.
    if (!container.collectable) return;
    container.collectable->GetGameObject().SetActive(GetCollectableVisibility());
    container.collectable->SetAppearanceForGroup(collectableGroup);
}

}  // namespace Brimo
