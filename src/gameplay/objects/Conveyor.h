#pragma once

#include "engine/physics/Rigidbody.h"

namespace Brimo {

class Material;

/// A belt that stays in place and carries what rests on it along its forward axis.
class Conveyor : public Component {
public:
    float speed = 0.0f;        ///< Units a second.
    Ref<Rigidbody> rigidBody;  ///< Kinematic.
    Ref<GameObject> mainBody, frontStep, backStep;
    Ref<GameObject> visualBelt;  ///< Material slot 0 of its renderer scrolls.
    Ref<GameObject> visualStepFront, visualStepBack;
    Ref<GameObject> visualLidFrontLeft, visualLidFrontRight, visualLidBackLeft, visualLidBackRight;

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLevelStart();

    bool isActive = false;
    Vec3 initialPosition;
    std::shared_ptr<Material> beltMaterial;
    Vec2 beltMaterialOffset;
};

}  // namespace Brimo
