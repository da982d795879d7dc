#pragma once

#include "foundation/CustomComponent.h"
#include "gameplay/camera/ICameraPoseProvider.h"

namespace Brimo {

class BrimoTarget;

struct GameCameraProps {
    Vec3 targetPosition;
    float distance = 0.0f;
    float angleHorizontal = 0.0f;  ///< Degrees of yaw.
    float angleVertical = 0.0f;    ///< Degrees of pitch; positive looks down.
    float verticalOffset = 0.0f;
};

/// How much of the way to its destination each value goes in a second.
struct GameCameraLerpFactors {
    float distance = 0.0f;
    float angleHorizontal = 0.0f;
    float angleVertical = 0.0f;
    float verticalOffset = 0.0f;
};

/// The chase camera: keeps behind the direction of travel, pulls back with speed and drops low for a launch.
class GameCameraPoseProvider : public CustomComponent, public ICameraPoseProvider {
public:
    Ref<BrimoTarget> brimoTarget;
    GameCameraProps current;
    GameCameraProps destination;
    GameCameraLerpFactors lerpFactors;
    bool inAirView = false;
    bool inAirViewAscending = false;

    /// Degrees clockwise from world forward, 0..360.
    static float YawOf(Vec3 direction);

    void Init();
    OrientedPoint GetPose() override;
    void Reset() override;
    void DescribeFields(Fields& fields) override;

protected:
    virtual void CalculateDestinationAndLerpFactors();

private:
    void UpdateViewMode();
    void AimInAir(float climb);
    void CalculateCurrentValues();
    float NextYaw() const;
};

/// Takes over from the chase camera at the finish, and stays behind as the sphere rolls away.
class GameFinishCameraPoseProvider : public GameCameraPoseProvider {
public:
    Ref<GameCameraPoseProvider> gamePoseProvider;

    void SyncWithGamePoseProvider();
    void DescribeFields(Fields& fields) override;

private:
    void CalculateDestinationAndLerpFactors() override;
};

}  // namespace Brimo
