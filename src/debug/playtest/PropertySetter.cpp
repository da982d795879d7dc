/*
 * Writes tuning values straight into the running game's sphere, through one helper that takes the
 * field as a member pointer.
 */
#include "debug/playtest/PropertySetter.h"

#include "foundation/resources/ResourceHandler.h"
#include "gameplay/Gameplay.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "sound/SoundController.h"

namespace Brimo {

namespace {

// Without a running gameplay the value is dropped, not kept for later.
void Set(float PhysicalSphere::*property, float value) {
    if (const Ref<Gameplay> gameplay = Gameplay::Instance()) (*gameplay->physicalSphere).*property = value;
}

}  // namespace

void PropertySetter::SetTopSpeed(float value) {
    Set(&PhysicalSphere::topSpeed, value);
    // The sphere's sound keeps a top speed of its own, so it must be told as well.
    if (const auto sound = ResourceHandler::ComponentOf<SoundController>(GameObject::Find("SoundController")))
        sound->currentSphereSoundController->setTopSpeed(value);
}

void PropertySetter::SetHandling(float value) {
    Set(&PhysicalSphere::handling, value);
}

void PropertySetter::SetJumpPower(float value) {
    Set(&PhysicalSphere::jumpPower, value);
}

void PropertySetter::SetGrip(float value) {
    Set(&PhysicalSphere::gripNormal, value);
}

}  // namespace Brimo
