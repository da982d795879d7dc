#include "level/items/obstacles/LevelSpawner.h"

#include "gameplay/objects/Spawner.h"

namespace Brimo {

void LevelSpawner::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("delay", delay);
    fields("interval", interval);
    fields("intervalVariation", intervalVariation);
}

void LevelSpawner::CopyClockTo(Spawner& spawner) const {
    spawner.delay = delay;
    spawner.interval = interval;
    spawner.intervalVariation = intervalVariation;
}

void LevelSpawner::DestroyChildren(const GameObject& parent, std::string_view name) {
    for (const Ref<Transform>& child : parent.GetTransform().CopyChildren()) {
        if (child->GetName() == name) Scene::DestroyImmediate(child->GetGameObject());
    }
}

}  // namespace Brimo
