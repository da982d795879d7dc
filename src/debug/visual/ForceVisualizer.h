#pragma once

#include "engine/canvas/Image.h"

namespace Brimo {

class VisualForce;

/// Bars that show the latest forces, oldest first. The static calls do nothing without one.
class ForceVisualizer : public Component {
public:
    enum class ForceType { ground, air };
    struct Force {
        Vec3 force;
        float maxMagnitude = 1.0f;
        ForceType type = ForceType::air;
    };

    /// Its children are the bars.
    Ref<Transform> visualForcesParent;

    static void Add(Vec3 force, float maxMagnitude, ForceType type);
    static void SetActive(bool state);
    void AddForce(Vec3 force, float maxMagnitude, ForceType type);

private:
    void OnStart() override;
    void UpdateVisualForces();

    static inline constinit Ref<ForceVisualizer> instance;
    std::vector<Ref<VisualForce>> visualForces;
    std::vector<Force> forces;
};

/// One force over its maximum. A unit of force is a unit of width.
class VisualForce : public Component {
public:
    Ref<Image> imageForce, imageMaxForce;

    void Set(const ForceVisualizer::Force& force);
    void Show(bool state) { imageForce->GetGameObject().SetActive(state); }
};

}  // namespace Brimo
