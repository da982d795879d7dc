#pragma once

#include "gameplay/objects/Collectable.h"

namespace Brimo {

/// The place of one collectable. What it holds in a run depends on its group.
class CollectableContainer : public Component {
public:
    CollectableGroups collectableGroup = CollectableGroups::Group0;
    Ref<Collectable> collectable;

    /// Leaves it empty when that type has no template.
    void LoadCollectable(CollectableTypes collectableType);
    void DestroyCollectable(bool immediate);

    void DescribeFields(Fields& fields) override;
};

}  // namespace Brimo
