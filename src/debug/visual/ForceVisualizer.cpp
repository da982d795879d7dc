/*
 * Keeps a sliding window of forces, as long as the number of bars, and shows entry i on bar i. The
 * static calls go to the instance that OnStart registers.
 */
#include "debug/visual/ForceVisualizer.h"

namespace Brimo {

void ForceVisualizer::OnStart() {
    instance = this;
    for (const Transform* child : visualForcesParent->GetChildren()) {
        if (const Ref<VisualForce> bar = child->GetComponent<VisualForce>()) visualForces.push_back(bar);
    }
    // The window starts full of default entries: with three bars, the first added force makes a
    // fourth entry and pushes out entry 0.
    forces.assign(visualForces.size(), {});
    UpdateVisualForces();
}

void ForceVisualizer::Add(Vec3 force, float maxMagnitude, ForceType type) {
    if (instance) instance->AddForce(force, maxMagnitude, type);
}

void ForceVisualizer::SetActive(bool state) {
    if (instance) instance->GetGameObject().SetActive(state);
}

void ForceVisualizer::AddForce(Vec3 force, float maxMagnitude, ForceType type) {
    forces.push_back({force, maxMagnitude, type});
    // One entry at most is too many here. With no bars, the force just added is removed again.
    if (forces.size() > visualForces.size()) forces.erase(forces.begin());
    UpdateVisualForces();
}

void ForceVisualizer::UpdateVisualForces() {
    for (std::size_t i = 0; i < visualForces.size(); ++i) {
        visualForces[i]->Show(i < forces.size());
        if (i < forces.size()) visualForces[i]->Set(forces[i]);
    }
}

void VisualForce::Set(const ForceVisualizer::Force& force) {
    constexpr Color cyan{0.0f, 1.0f, 1.0f};
    imageForce->color = force.type == ForceVisualizer::ForceType::ground ? Colors::yellow : cyan;
    imageMaxForce->color = imageForce->color.WithAlpha(0.5f);
    // A force of (3, 4, 0) with a maximum of 10 gives a bar 5 wide and a paler one 10 wide.
    imageForce->GetRectTransform().SetWidth(Math::Length(force.force));
    imageMaxForce->GetRectTransform().SetWidth(force.maxMagnitude);
}

}  // namespace Brimo
