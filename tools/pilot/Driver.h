#pragma once

#include "engine/core/Ref.h"
#include "pilot/Crossing.h"
#include "pilot/Finger.h"
#include "pilot/Plan.h"

namespace Brimo {

class BrimoTarget;
class IGameplay;
class Transform;

namespace Pilot {

/// Steers the player's sphere along a plan. It watches the sphere and the camera, and acts only by touch.
class Driver {
public:
    /// Make it as the level starts, since it times the platforms from then. The plan must outlive it.
    Driver(const Plan& plan, const IGameplay& gameplay);

    /// Once between every two frames.
    void Update();
    /// Takes its finger off the screen.
    void LetGo() { finger.Lift(); }

    /// The point of the course that the sphere is at.
    int Place() const { return place; }
    /// Whether it is standing, or riding a platform, on purpose.
    bool IsWaiting() const { return departure || crossing; }

private:
    void FollowProgress();
    // Each gives the level acceleration that it wants.
    Vec3 Roll() const;
    Vec3 Glide() const;
    Vec3 Halt(const Plan::Stop& stop);
    Vec3 Ride(const Course::Ferry& ferry);
    Vec3 Pursue(Vec3 position, Vec3 velocity, Vec3 acceleration) const;
    Vec3 Reach(Vec3 velocity) const;

    void Push(Vec3 acceleration);
    float Clock() const;
    bool IsFlying() const;

    const Plan& plan;
    Ref<BrimoTarget> sphere;
    Ref<Transform> camera;
    Finger finger;
    double startTime;
    int place;
    int released = -1;  ///< The latest point at which it has stood.

    std::size_t nextStop = 0;
    std::optional<float> departure;
    std::optional<Crossing> crossing;
    std::size_t deck = 0;
};

}  // namespace Pilot
}  // namespace Brimo
