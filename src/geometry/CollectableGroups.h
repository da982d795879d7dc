#pragma once

namespace Brimo {

/// The authoring group of a collectable. The values index arrays and are stored in baked levels.
enum class CollectableGroups { Group0, Group1, Group2, Group3, Group4 };
inline constexpr int collectableGroupCount = 5;

/// What a collectable is.
enum class CollectableTypes { dummy, coin, energy };

}  // namespace Brimo
