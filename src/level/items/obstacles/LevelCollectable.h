#pragma once

#include "geometry/CollectableGroups.h"
#include "level/items/LevelPointItem.h"

namespace Brimo {

class CollectableContainer;

/// The place of one coin or energy pick-up. Each run decides what its group shows.
class LevelCollectable : public LevelPointItem {
public:
    CollectableGroups collectableGroup = CollectableGroups::Group0;

    Ref<GameObject> LevelObject() override { return FindLevelObject(); }
    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void DescribeFields(Fields& fields) override;
    void CheckSettings() override;

    /// What the level's controller previews for the group.
    CollectableTypes GetCollectableType() const;
    bool GetCollectableVisibility() const;

private:
    CollectableContainer& Container();
    void RefreshCollectablePlaceholder();

    CollectableTypes collectablePlaceholderType = CollectableTypes::dummy;
};

}  // namespace Brimo
