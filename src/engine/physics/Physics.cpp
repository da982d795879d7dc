/*
 * Answers physics queries and changes settings by passing them to the one physics world, after
 * tidying the arguments. Changes that could unsettle resting bodies also wake them all.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/private/PhysicsWorld.h"

namespace Brimo {

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    // Sleepers would otherwise stay where the old gravity left them. Setting the same value again
    // wakes nobody.
    if (std::exchange(PhysicsWorld::Get().gravity, gravity) != gravity) PhysicsWorld::Get().WakeAll();
}

bool Physics::LayersCollide(int layerA, int layerB) {
    return (PhysicsWorld::Get().layerMatrix.at(layerA) & MaskOfLayer(layerB)) != 0;
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // LayersCollide reads only the first layer's row, so both rows must agree: parting layers 2
    // and 5 takes 5 out of row 2 and 2 out of row 5.
    for (const auto& [row, column] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& mask = world.layerMatrix.at(row);
        mask = collide ? mask | MaskOfLayer(column) : mask & ~MaskOfLayer(column);
    }
    world.WakeAll();
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                           QueryTriggers triggers) {
    const Ray ray{origin, Math::Normalized(direction)};
    // Written as a negated comparison so that a distance that is not a number also finds nothing.
    if (ray.direction == Vec3() || !(maxDistance > 0.0f)) return {};
    return PhysicsWorld::Get().Raycast(ray, std::min(maxDistance, unlimited), layers, triggers);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers) {
    return !PhysicsWorld::Get().OverlapSphere(center, radius, layers, triggers).empty();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                  QueryTriggers triggers) {
    const auto found = PhysicsWorld::Get().OverlapSphere(center, radius, layers, triggers);
    return {found.begin(), found.end()};
}

}  // namespace Brimo
