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
    /// Refuses a clock that would keep more objects alive at once than a spawner may.
    void CheckSettings() override;
    /// How many objects its clock keeps alive at once, at the least; a level's spawners may keep only so
    /// many together.
    double FewestAlive() const;

protected:
    /// Seconds that each object that it emits is alive, at the least.
    virtual float ShortestLife() const = 0;
    void CopyClockTo(Spawner& spawner) const;
    /// Destroys every child of that name at once.
    static void DestroyChildren(const GameObject& parent, std::string_view name);
};

}  // namespace Brimo
