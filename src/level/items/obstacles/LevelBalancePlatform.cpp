/*
 * Builds a tilting slab held by four nuts, two that tilt with it and two that stay still. In the
 * editor a refresh shapes the slab, sets the nuts beside it and shows the starting tilt. For the
 * game the slab is levelled and handed over as a rigid body, which either follows a timetable or
 * swings freely on a hinge.
 */
#include "level/items/obstacles/LevelBalancePlatform.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/BalancePlatform.h"
#include "geometry/generators/boxes/GeneratorBalancePlatform.h"

namespace Brimo {
namespace {

/// The scale of the template's nuts on a slab of this height.
constexpr Vec3 nutScale{0.67f, 1.0f, 1.0f};
constexpr float nutSlabHeight = 0.4f;
constexpr int topSurface = 4;

const char* NutKind(bool isMoving) {
    return isMoving ? "Moving" : "Stationary";
}

}  // namespace

LevelBalancePlatform::LevelBalancePlatform() {
    platformLength = 10.0f;
    edgeSize = cornerSize = 0.4f;
    // Halfway through the movement, which is level: see the interpolation in Refresh.
    startT = 0.5f;
    forwardPause = backwardsPause = 0.0f;
}

void LevelBalancePlatform::Init() {
    LevelItem::Init();
    Refresh();
}

void LevelBalancePlatform::Refresh() {
    SetNumberedName("Balance Platform ");
    RefreshShape();
    RefreshNuts();
    // Shows where an automatic platform starts: with an angle of 30, startT 0 gives 30 degrees,
    // 0.25 gives 15 and 0.5 gives 0. One that swings freely is shown level.
    SetTilt(automaticMovement ? Math::Lerp(platformAngle, -platformAngle, startT) : 0.0f);
    RefreshLocation();
}

void LevelBalancePlatform::PrepareForGame() {
    // Takes off the tilt shown while editing, so the slab is handed over level.
    SetTilt(0.0f);
    for (const int number : {1, 2}) {
        for (const bool isMoving : {false, true}) {
            Transform& nut = Nut(isMoving, number);
            // Nut looks the nuts up by their template names, so it cannot find them after this
            // renaming; the reference has to be fetched first.
            nut.GetGameObject().name = fmt::format("Balance Nut {} {}", NutKind(isMoving), number);
            // Stationary nuts move up beside the item, while the moving ones stay under the slab
            // and tilt with it.
            if (!isMoving) nut.SetParent(GetTransform().GetParent());
        }
    }
    GameObject& slab = HandOverPlatform("Balance Platform");

    Rigidbody& body = GetOrAddComponent_<Rigidbody>(slab);
    body.mass = mass;
    body.centerOfMass = Vec3(0.0f);
    // Kinematic when the timetable moves it; otherwise physics does, and the hinge below holds it.
    body.SetKinematic(automaticMovement);

    BalancePlatform& platform = GetOrAddComponent_<BalancePlatform>(slab);
    platform.rigidbody = body;
    platform.platformAngle = platformAngle;
    platform.automaticMovement = automaticMovement;
    if (!automaticMovement) {
        HingeJoint& hinge = GetOrAddComponent_<HingeJoint>(slab);
        // The same range that the automatic movement sweeps, to either side of level.
        hinge.limits = {-platformAngle, platformAngle};
        hinge.useLimits = true;
        hinge.axis = Dir::right;
        hinge.anchor = Vec3(0.0f);
        platform.platformHinge = hinge;
    }
    CopyTimetableTo(platform, startBackwards ? -1 : 1);
    LevelItem::PrepareForGame();
}

OrientedPoint LevelBalancePlatform::GetSurfacePoint(int surfaceIndex, Vec2 relativePosition,
                                                    Space relativeTo) {
    // Surfaces 0 to 3 are edges without height and are handled below. The top has a real area, so
    // its point comes from the base class, with the position clamped to stay on the slab.
    if (surfaceIndex < 0 || surfaceIndex >= topSurface)
        return LevelObstacle::GetSurfacePoint(surfaceIndex, glm::clamp(relativePosition, 0.0f, 1.0f),
                                              relativeTo);
    // The edge's middle is taken in the item's own space, and the conversion to the requested
    // space happens once, at the end.
    const OrientedPoint center = LevelObstacle::GetSurfacePoint(surfaceIndex, surfaceCenter, Space::Self);
    return InSpace(GetEdgePoint(relativePosition, center, Surfaces()[surfaceIndex].size.x), relativeTo);
}

void LevelBalancePlatform::DescribeSettings(Fields& fields) {
    LevelPlatform::DescribeSettings(fields);
    fields("platformHeight", platformHeight);
    fields("middleHeight", middleHeight);
    fields("platformNutWidth", platformNutWidth);
    fields("nutSpacing", nutSpacing);
    fields("nutStationaryAdjustment", nutStationaryAdjustment);
    fields("platformAngle", platformAngle);
    fields("automaticMovement", automaticMovement);
    fields("startBackwards", startBackwards);
    fields("mass", mass);
}

void LevelBalancePlatform::CheckSettings() {
    LevelPlatform::CheckSettings();
    Require(mass > 0.0f, "mass must be above 0");
    Require(platformAngle >= 0.0f && platformAngle <= 180.0f, "platformAngle must lie between 0 and 180");
}

std::vector<LevelObstacle::Surface> LevelBalancePlatform::Surfaces() const {
    const float top = middleHeight * 0.5f;
    const float end = platformLength * 0.5f;
    const float side = platformWidth * 0.5f + platformNutWidth;
    return {{{0, top, end}, Dir::back, {platformWidth, 0}},
            {{0, top, -end}, Dir::forward, {platformWidth, 0}},
            {{-side, top, 0}, Dir::right, {platformLength, 0}},
            {{side, top, 0}, Dir::left, {platformLength, 0}},
            {{0, top, 0}, Dir::down, {platformWidth, platformLength}, Dir::forward}};
}

MeshStats LevelBalancePlatform::GenerateMesh(Mesh& mesh) const {
    return GeneratorBalancePlatform{Size(), middleHeight, edgeSize, cornerSize}.GenerateMesh(false, mesh);
}

// The shift brings the top of the box level with the top of the middle: with heights of 0.4 and
// 0.3 the center rises by 0.05, and 0.05 + 0.15 is the middle's half height of 0.2.
LevelBoxItem::Box LevelBalancePlatform::ColliderBox() const {
    return {Dir::up * (middleHeight - platformHeight) * 0.5f, PaddedSize(platformHeight)};
}

// Moving nuts are children of the slab and stationary ones of the level object. The result of the
// search is dereferenced unchecked, so the template must contain all four under these names.
Transform& LevelBalancePlatform::Nut(bool isMoving, int number) {
    const GameObject& holder = isMoving ? PlatformObject() : *LevelObject();
    return *holder.GetTransform().Find(fmt::format("BalanceNut{}{}", NutKind(isMoving), number));
}

void LevelBalancePlatform::RefreshNuts() {
    const Vec3 axis = PlatformObject().GetTransform().GetLocalPosition();
    for (const bool isMoving : {false, true}) {
        // The adjustment draws only the stationary nuts inwards: a width of 4, spacing of 0.1 and
        // adjustment of 0.05 give 2.1 for the moving nuts and 2.05 for the others.
        const float reach = platformWidth * 0.5f + nutSpacing - (isMoving ? 0.0f : nutStationaryAdjustment);
        Transform& left = Nut(isMoving, 1);
        Transform& right = Nut(isMoving, 2);
        left.SetLocalPosition(axis + Dir::left * reach);
        left.SetLocalEulerAngles({0, 180, 0});
        right.SetLocalPosition(axis + Dir::right * reach);
        // Scales with the slab: a middle height of 0.8 is twice the reference height, so the
        // template scale doubles.
        for (Transform* nut : {&left, &right}) nut->SetLocalScale(nutScale * middleHeight / nutSlabHeight);
    }
}

void LevelBalancePlatform::SetTilt(float degrees) {
    PlatformObject().GetTransform().SetLocalEulerAngles({degrees, 0, 0});
}

}  // namespace Brimo
