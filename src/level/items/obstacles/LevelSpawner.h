#pragma once

#include "level/items/obstacles/LevelObstacle.h"

namespace Brimo {

class Spawner;

/// The clock that both kinds of spawner item hand over. Its fields are those of `Spawner`.
class LevelSpawner : public LevelObstacle {
public:
    float delay = 0.0f;
    float interval = 1.0f;
    float intervalVariation = 0.0f;

    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override { Require(interval > 0.0f, "interval must be above 0"); }

protected:
    void CopyClockTo(Spawner& spawner) const;
    /// Destroys every child of that name at once.
    static void DestroyChildren(const GameObject& parent, std::string_view name);
};

}  // namespace Brimo
