/*
 * Holds the clock of a spawner item and limits it by how many objects it would keep alive. The
 * subclass supplies the shortest life of an object, from which `CheckSettings` works out the count
 * and the interval to suggest.
 */
#include "level/items/obstacles/LevelSpawner.h"

#include "gameplay/objects/Spawner.h"
#include "gameplay/objects/SpawnerPool.h"

namespace Brimo {

void LevelSpawner::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("delay", delay);
    fields("interval", interval);
    fields("intervalVariation", intervalVariation);
}

void LevelSpawner::CheckSettings() {
    // Checked first because `FewestAlive` divides by the interval.
    Require(interval > 0.0f, "interval must be above 0");
    constexpr auto most = static_cast<double>(SpawnerLimits::mostAlive);
    // In hundredths, rounded up so that the interval suggested is taken.
    const double shortest = std::ceil(ShortestLife() / most * 100.0) / 100.0;
    Require(
        FewestAlive() <= most,
        fmt::format("an interval of {} keeps {:.0f} objects alive at once, more than the {} that a spawner "
                    "may; make it at least {:g}",
                    interval, FewestAlive(), most, shortest));
}

double LevelSpawner::FewestAlive() const {
    // A life of 2 seconds at an interval of 0.75 gives 2.67, which counts as 3 objects.
    return std::ceil(static_cast<double>(ShortestLife()) / interval);
}

void LevelSpawner::CopyClockTo(Spawner& spawner) const {
    spawner.delay = delay;
    spawner.interval = interval;
    spawner.intervalVariation = intervalVariation;
}

void LevelSpawner::DestroyChildren(const GameObject& parent, std::string_view name) {
    // Goes through a copy of the list, since destroying a child at once changes the parent's own
    // list.
    for (const Ref<Transform>& child : parent.GetTransform().CopyChildren()) {
        if (child->GetName() == name) Scene::DestroyImmediate(child->GetGameObject());
    }
}

}  // namespace Brimo
