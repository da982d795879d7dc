/*
 * Ties the engine's frame to the physics world: true poses for the fixed updates, a solve, then
 * blended poses for drawing. Edit mode or a fixed step of zero solves nothing.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/private/PhysicsWorld.h"

namespace Brimo {

void Simulation::BeginStep() {
    PhysicsWorld::Get().ShowTruePoses();
}

void Simulation::Solve() {
    if (!Scene::IsEditMode() && Time::FixedStep() > 0.0f) PhysicsWorld::Get().Step(Time::FixedStep());
}

void Simulation::Interpolate() {
    PhysicsWorld::Get().ShowBetweenSteps(Time::StepFraction());
}

}  // namespace Brimo
