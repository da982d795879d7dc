#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "foundation/time/FrameRate.h"

namespace Brimo {

/// A way for one point to follow another.
class IFollowMode {
public:
    virtual ~IFollowMode() = default;
    /// Where it is after this frame.
    virtual Vec3 GetIntermediateValue(Vec3 current, Vec3 desired) const = 0;
};

class FixedFollowMode : public IFollowMode {
public:
    Vec3 GetIntermediateValue(Vec3, Vec3 desired) const override { return desired; }
};

/// Goes `easeFactor` of the way in each frame at the tuned rate.
class LerpFollowMode : public IFollowMode {
public:
    explicit LerpFollowMode(float easeFactor) : easeFactor(easeFactor) {}

    Vec3 GetIntermediateValue(Vec3 current, Vec3 desired) const override {
        return Math::Lerp(current, desired, FrameRate::Share(easeFactor, FrameRate::Frames()));
    }

private:
    float easeFactor;
};

class ConstantSpeedFollowMode : public IFollowMode {
public:
    explicit ConstantSpeedFollowMode(float speed) : speed(speed) {}

    Vec3 GetIntermediateValue(Vec3 current, Vec3 desired) const override {
        return Math::MoveTowards(current, desired, speed * Time::Delta());
    }

private:
    float speed;
};

/// Every step starts from rest.
class SmoothDampFollowMode : public IFollowMode {
public:
    SmoothDampFollowMode(float smoothTime, float maxSpeed) : smoothTime(smoothTime), maxSpeed(maxSpeed) {}

    Vec3 GetIntermediateValue(Vec3 current, Vec3 desired) const override {
        Vec3 velocity;
        const Vec3 withinReach = Math::MoveTowards(current, desired, maxSpeed * smoothTime);
        return Math::SmoothDamp(current, withinReach, velocity, smoothTime, Time::Delta());
    }

private:
    float smoothTime;
    float maxSpeed;
};

}  // namespace Brimo
