#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo::BrimoOld {

class BallBehaviour;

/// The ball that is seen. It follows the physical one with its forward axis along the axle, round which its
/// inner part spins.
class BallBrimo : public Component {
public:
    static constexpr const char* objectName = "BallBrimo";

    bool isActive = true;
    Ref<GameObject> rotationParent;  ///< The inner part.

    static Ref<BallBrimo> GetInstance();

    void Hide() { rotationParent->SetActive(false); }
    void Show() { rotationParent->SetActive(true); }
    /// Gives the seconds until the ball may move.
    float Appear();
    void OnGameFreeze() { freezed = true; }
    void OnGameUnfreeze() { freezed = false; }

    // For whoever drives it while it is not active.
    void SetPosition(Vec3 pos) { GetTransform().SetPosition(pos); }
    void SetAspect(Vec3 velocity, Vec3 angularVelocity);
    void SetDirection(Vec3 angularVelocity) { lookVelocity = angularVelocity; }
    void SetRotation(Vec3 angularVelocity);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    bool IsFollowing() const;
    Routine AppearAnimation();
    void TurnToAxle(float share);
    void Roll(float degrees);

    Vec3 lookVelocity;
    Ref<BallBehaviour> ball;
    bool freezed = false;
};

}  // namespace Brimo::BrimoOld
