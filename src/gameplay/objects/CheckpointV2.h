#pragma once

#include "engine/physics/Collider.h"
#include "foundation/CustomComponent.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class Material;
class MeshRenderer;

/// A gate that lights up once passed, and may also be where the sphere comes back after a fall.
class CheckpointV2 : public CustomComponent {
public:
    int checkpointNumber = 0;
    bool isSpawnpoint = false;
    OrientedPoint spawnpoint;
    bool isActivated = false;
    Ref<Collider> triggerCollider;
    /// The bar and its posts show the light in material slot 0 and the body in slot 1.
    Ref<GameObject> bobyMiddle, bobyEndLeft, bobyEndRight;
    /// The respawn marker shows the light in slot 0 and the body in slot 2.
    Ref<GameObject> bobySpawnpoint;
    std::shared_ptr<Material> materialLedActivated, materialLedNotActivated;
    std::shared_ptr<Material> materialBodyActivated, materialBodyNotActivated;

    void SetActivated(bool state);

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void Init();

    bool initilized = false;
    Ref<MeshRenderer> bobyMiddleRenderer, bobyEndLeftRenderer, bobyEndRightRenderer, bobySpawnpointRenderer;
};

}  // namespace Brimo
