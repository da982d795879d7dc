#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Brimo {

class Material;
class MeshRenderer;

/// Ground that fades once a sphere touches it, then vanishes until the next respawn or level reset.
class TemporaryTerrain : public Component {
public:
    static inline Event<Collider&> OnTemporaryTerrainDisappeared;

    float fadeTime = 2.0f;  ///< Seconds from the first touch.

    /// Starts the fade from the beginning.
    void Activate();
    /// 1 is untouched, 0 about to vanish.
    void SetFade(float fadeValue);
    void Disappear();
    void ResetActivation();

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void Init();

    Ref<MeshRenderer> theRenderer;
    Ref<Collider> theCollider;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Color> initialColors;
    bool activated = false;
    bool disappeared = false;
    float passedTime = 0.0f;
};

}  // namespace Brimo
