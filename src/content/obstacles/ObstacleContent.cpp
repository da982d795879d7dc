/*
 * Brings together the registration of all obstacle content in one call. It names the component
 * types that can be stored, adds three physics materials, and then runs the registration of each
 * group in ObstacleKit. Nothing is built at this point by the code here: the physics materials are
 * given as functions, to be made on demand.
 */
#include "content/obstacles/ObstacleContent.h"

#include "content/obstacles/ObstacleKit.h"
#include "engine/assets/Bundle.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/BalancePlatform.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/CollectableKey.h"
#include "gameplay/objects/Conveyor.h"
#include "gameplay/objects/MovingPlatform.h"
#include "gameplay/objects/ObjectSpawner.h"
#include "gameplay/objects/ProjectileSpawner.h"
#include "gameplay/objects/PushObject.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/objects/Trampoline.h"

namespace Brimo {
namespace {

// One value serves as both static and dynamic friction, so an object needs no extra push to start
// sliding. The values are copied into the function, which may run after this call has returned.
void AddPhysicMaterial(const std::string& name, float friction, float bounciness) {
    Resources::AddAsset("PhysicsMaterials/" + name, [=] {
        const auto material = std::make_shared<PhysicMaterial>();
        material->staticFriction = material->dynamicFriction = friction;
        material->bounciness = bounciness;
        return material;
    });
}

}  // namespace

void RegisterObstacleContent() {
    // A new obstacle component that bundles are to hold has to be added to this list.
    StoredTypes::Register<Rigidbody, HingeJoint, SoundEmitter, CollectableContainer, CollectableKey,
                          Trampoline, TrampolineTrigger, BalancePlatform, MovingPlatform, Conveyor,
                          PushObject, ObjectSpawner, SpawnerBox, ProjectileSpawner>();
    AddPhysicMaterial("BalancePlatform", 1.0f, 0.0f);
    AddPhysicMaterial("MovingPlatform", 1.0f, 0.0f);
    // Lower friction than the platforms have, so a box slides when pushed, while a platform's full
    // grip helps to carry what stands on it.
    AddPhysicMaterial("PushBox", 0.3f, 0.1f);

    ObstacleKit::RegisterSharedMaterials();
    ObstacleKit::RegisterPickups();
    ObstacleKit::RegisterPlatforms();
    ObstacleKit::RegisterConveyor();
    ObstacleKit::RegisterTrampoline();
    ObstacleKit::RegisterLooseObjects();
    ObstacleKit::RegisterSpawners();
}

}  // namespace Brimo
