/*
 * Eases a chase view towards a destination that follows the target's motion. The steps of a frame
 * have a fixed order: the air state is settled first, then the destination and the blend factors,
 * and last the current values move towards them. The pose is built from those current values as an
 * orbit round the target. The vertical offset of a launch persists in the destination between
 * frames, whereas distance and angles are worked out afresh. The finish variant starts from a copy
 * of the chase state and replaces the destination step, which slows its drift and its turning.
 */
#include "gameplay/camera/GameCameraPoseProvider.h"

#include "foundation/GameConfig.h"
#include "foundation/time/FrameRate.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {

/// Rising faster than this, the sphere has been launched.
constexpr float launchSpeed = 1.0f;
constexpr float launchDropPerSpeed = 1.5f;
constexpr float lowestOffset = -5.0f;
/// In each frame at the tuned rate.
constexpr float maxYawPerFrame = 5.0f;
constexpr float idleYawSpeed = 30.0f;  // Degrees a second.
/// Of the gap, in each frame at the tuned rate.
constexpr float maxDistanceBlend = 0.2f;
constexpr float finishDriftSpeed = 1.0f;
constexpr float finishTurnShare = 0.05f;

// The ground formula can fall below the base distance, which this makes good: at a speed of 2 it
// gives 0.12 too little, and the clamp lifts it back.
float ClampDistance(float distance) {
    return Math::Clamp(distance, GameConfig::CAMERA_DISTANCE, GameConfig::CAMERA_DISTANCE_MAX);
}

}  // namespace

void GameCameraPoseProvider::DescribeFields(Fields& fields) {
    fields("brimoTarget", brimoTarget);
}

float GameCameraPoseProvider::YawOf(Vec3 direction) {
    // The angle carries no side, only 0 to 180, so a direction with negative x is mirrored:
    // straight left measures 90 and becomes 270. Height is dropped first so that a slope does not
    // count as a turn.
    const float angle = Math::Angle(Dir::forward, Vec3(direction.x, 0.0f, direction.z));
    return direction.x < 0.0f ? 360.0f - angle : angle;
}

void GameCameraPoseProvider::Init() {
    lerpFactors = {};
    Reset();
}

void GameCameraPoseProvider::Reset() {
    // Both states start out equal, so there is no gap to ease until a new destination is computed.
    // The yaw is not named here and therefore returns to 0.
    current = destination = {.targetPosition = brimoTarget ? brimoTarget->position : Vec3(),
                             .distance = GameConfig::CAMERA_DISTANCE,
                             .angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL,
                             .verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET};
    inAirView = inAirViewAscending = false;
}

OrientedPoint GameCameraPoseProvider::GetPose() {
    // A ghost that it follows may be unloaded under it.
    if (brimoTarget) {
        UpdateViewMode();
        CalculateDestinationAndLerpFactors();
        CalculateCurrentValues();
    }
    // The orbit turns an arm that reaches one unit up and the distance back. The vertical offset
    // is added afterwards along world up, so it does not tilt with the pitch. The view runs along
    // the orbit's forward, not at the target's centre.
    const Quat orbit = Math::Euler(current.angleVertical, current.angleHorizontal, 0.0f);
    return {current.targetPosition + orbit * Vec3(0.0f, 1.0f, -current.distance) +
                Dir::up * current.verticalOffset,
            Math::LookRotation(orbit * Dir::forward)};
}

void GameCameraPoseProvider::UpdateViewMode() {
    const float rise = brimoTarget->velocity.y;
    switch (brimoTarget->stateAir) {
        case BrimoTarget::StatesAir::AIR_ASCENDING:
            // Jumps and slow rises keep the ground view. Once the air view is on, this branch is
            // skipped, so the drop keeps its launch value instead of shrinking as the rise slows.
            if (inAirView || rise <= launchSpeed || brimoTarget->isJumping) break;
            inAirView = inAirViewAscending = true;
            // A rise of 2 asks for an offset of -3, and from about 3.33 upwards it stays at -5.
            destination.verticalOffset =
                Math::Clamp(-launchDropPerSpeed * rise, lowestOffset, GameConfig::CAMERA_VERTICAL_OFFSET);
            break;
        case BrimoTarget::StatesAir::AIR_DESCENDING: inAirViewAscending = false; break;
        case BrimoTarget::StatesAir::GROUND:
            if (std::exchange(inAirView, false))
                destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
            break;
    }
}

void GameCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    const BrimoTarget& target = *brimoTarget;
    const float speed = target.velocityMagnitude;
    // A level heading is 90 degrees from up and gives 0. Uphill is positive: a heading 60 degrees
    // from up gives 30, which takes 30 degrees off the pitch below.
    const float climb = Math::Clamp(90.0f - Math::Angle(Dir::up, target.heading), -60.0f, 90.0f);

    destination.targetPosition = target.position;
    destination.angleHorizontal = YawOf(target.heading);
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL - (target.isOnMovingObject ? 0.0f : climb);
    // It begins to pull back at a speed of 4.
    destination.distance = ClampDistance(GameConfig::CAMERA_DISTANCE + 0.01f * speed * speed - 0.16f);
    // The yaw factor is half the squared horizontal speed, so it reaches its cap of 5 at a speed
    // of about 3.16. At rest it is 0, which sends NextYaw down its other branch.
    lerpFactors = {.distance = 4.0f,
                   .angleHorizontal = std::min(0.5f * target.velocityHorizontalSqrMagnitude, 5.0f),
                   .angleVertical = std::min(speed + 0.1f, 2.0f),
                   .verticalOffset = 6.0f};
    // This has to come after the ground values, because it replaces some of them and lets the
    // others, such as the yaw, stand.
    if (inAirView) AimInAir(climb);
}

void GameCameraPoseProvider::AimInAir(float climb) {
    const BrimoTarget& target = *brimoTarget;
    const float haste = std::min(std::abs(target.velocity.y), 10.0f) / 10.0f;
    destination.distance =
        ClampDistance(1.5f * GameConfig::CAMERA_DISTANCE + 0.08f * target.velocityMagnitude);
    if (inAirViewAscending) {
        destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL;
        lerpFactors.verticalOffset = haste;
    } else {
        destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL - 0.75f * climb;
        destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
        lerpFactors.verticalOffset = haste / 2.0f;
    }
    // At a vertical speed of 5 the distance factor is 3 on the way up and 1.5 on the way down.
    // Near the top both factors fade towards 0, so the view almost holds.
    lerpFactors.distance = 6.0f * lerpFactors.verticalOffset;
}

void GameCameraPoseProvider::CalculateCurrentValues() {
    const float delta = Time::Delta();
    // Takes the short way round. From 350 to 10 the gap is -340, so the current yaw becomes -10
    // and the camera turns 20 degrees instead of 340.
    if (const float gap = destination.angleHorizontal - current.angleHorizontal; std::abs(gap) > 180.0f)
        current.angleHorizontal += 360.0f * Math::Sign(gap);

    current.targetPosition = destination.targetPosition;
    current.angleHorizontal = NextYaw();
    current.angleVertical =
        Math::Lerp(current.angleVertical, destination.angleVertical, delta * lerpFactors.angleVertical);
    // The smaller blend wins, so a long frame or a high factor cannot pull the distance in faster
    // than the fixed share allows.
    current.distance = Math::Lerp(
        current.distance, destination.distance,
        std::min(delta * lerpFactors.distance, FrameRate::Share(maxDistanceBlend, FrameRate::Frames())));
    current.verticalOffset =
        Math::Lerp(current.verticalOffset, destination.verticalOffset, delta * lerpFactors.verticalOffset);
}

float GameCameraPoseProvider::NextYaw() const {
    const float yaw = current.angleHorizontal;
    if (lerpFactors.angleHorizontal > 0.0f) {
        const float eased =
            Math::Lerp(yaw, destination.angleHorizontal, Time::Delta() * lerpFactors.angleHorizontal);
        // The eased yaw is only a wish: the step towards it is limited, so a sudden reversal at
        // speed does not whip the camera round.
        return Math::MoveTowards(yaw, eased, FrameRate::Step(maxYawPerFrame, FrameRate::Frames()));
    }
    // Without horizontal motion the gap itself serves as the speed: 90 degrees left turn at 30 a
    // second, 10 left at 10 a second, so the turn slows as it closes.
    return yaw + Time::Delta() * Math::Clamp(destination.angleHorizontal - yaw, -idleYawSpeed, idleYawSpeed);
}

void GameFinishCameraPoseProvider::DescribeFields(Fields& fields) {
    GameCameraPoseProvider::DescribeFields(fields);
    fields("gamePoseProvider", gamePoseProvider);
}

void GameFinishCameraPoseProvider::SyncWithGamePoseProvider() {
    current = gamePoseProvider->current;
    destination = gamePoseProvider->destination;
    lerpFactors = gamePoseProvider->lerpFactors;
    inAirView = gamePoseProvider->inAirView;
    inAirViewAscending = gamePoseProvider->inAirViewAscending;
}

void GameFinishCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    // The current position takes over the destination without easing, so the drift has to be
    // limited here. It starts from the current position and gains at most 1 unit a second.
    destination.targetPosition = Math::MoveTowards(current.targetPosition, destination.targetPosition,
                                                   finishDriftSpeed * Time::Delta());
    // The factors left out become 0, so distance and vertical offset hold still. A yaw factor of 5
    // shrinks to 0.25.
    lerpFactors = {.angleHorizontal = lerpFactors.angleHorizontal * finishTurnShare,
                   .angleVertical = lerpFactors.angleVertical * finishTurnShare};
}

}  // namespace Brimo
