#pragma once

#include "engine/physics/Collider.h"
#include "foundation/CustomComponent.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class Material;
class ParticleSystem;

/// A pad where the sphere comes back after a fall, once it has rolled over it.
class Spawnpoint : public CustomComponent {
public:
    int spawnpointNumber = 0;
    OrientedPoint spawnPoint;
    Ref<Collider> triggerCollider;
    Ref<ParticleSystem> particlesOnRay, particlesOnSparkle, particlesOffSparkle;
    Ref<GameObject> body;  ///< Optional; material slot 1 of its renderer is the light.
    bool isActivated = false;

    void SetActivated(bool state);

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;

    std::shared_ptr<Material> ledMaterial;
};

}  // namespace Brimo
