/*
 * Sizes a loose ball from its diameter, and gives it its tag, sound and mass when the game takes
 * it over. It replaces the rectangle surfaces of its base with a sphere, on which a relative
 * position is read as two angles.
 */
#include "level/items/obstacles/LevelPushBall.h"

#include "engine/physics/Rigidbody.h"

namespace Brimo {

void LevelPushBall::Refresh() {
    SetNumberedName("Push Ball ");
    LevelObject()->GetTransform().SetLocalScale(Vec3(size));
    RefreshLocation();
}

void LevelPushBall::PrepareForGame() {
    GameObject& ball = HandOverLevelObject("Push Ball");
    ball.tag = "PushBall";
    AddSoundEmitter(ball, SoundEmitterType::PushBall);
    const float radius = size * 0.5f;
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    // The volume of a sphere times the density: a diameter of 1 gives a radius of 0.5 and a mass
    // of about 2.62.
    body.mass = radius * radius * radius * (4.0f / 3.0f) * Math::pi * density;
    body.maxAngularVelocity = maxLooseSpin;
    LevelItem::PrepareForGame();
}

OrientedPoint LevelPushBall::GetSurfacePoint(int, Vec2 relativePosition, Space relativeTo) {
    // `fract` wraps u, so 1.25 lands where 0.25 does. The offset of 0.75 puts u = 0 on the -z
    // side.
    const float azimuth = 2.0f * Math::pi * glm::fract(relativePosition.x + 0.75f);
    const float fromBottom = Math::pi * glm::fract(relativePosition.y);
    const float ring = std::sin(fromBottom);
    // v = 0 gives straight down, and v = 0.5 gives the equator, where `ring` is 1.
    const Vec3 outwards(ring * std::cos(azimuth), -std::cos(fromBottom), ring * std::sin(azimuth));
    return InSpace({outwards * size * 0.5f, Math::LookRotation(-outwards)}, relativeTo);
}

void LevelPushBall::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("size", size);
}

}  // namespace Brimo
