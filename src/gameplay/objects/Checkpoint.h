#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/CustomComponent.h"

namespace Brimo {

class Camera;

/// A checkpoint of the older kind: a spinning key that flies off when the sphere rolls through it.
class Checkpoint : public CustomComponent {
public:
    int checkpointNumber = 0;
    bool isActivated = false;
    Ref<Collider> triggerCollider;
    Ref<GameObject> body;  ///< What flies off; the parts are below it.
    Ref<GameObject> partKey, partFrame, partShineContainer, partShine;
    float aniSpeedRotateKey = 90.0f;  ///< Degrees a second, as are the next two.
    float aniSpeedRotateFrame = -90.0f;
    float aniSpeedRotateShine = 20.0f;

    void SetActivated(bool state);

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLevelReset();
    void Init();
    void StartCollectAnimation();
    void StopCollectAnimation() { tweenCollect.Kill(); }
    void ShowParts(bool show);

    bool initilized = false;
    Vec3 initialPosition;
    Quat initialRotation;
    Ref<Camera> theCamera;
    Tween tweenCollect;
};

}  // namespace Brimo
