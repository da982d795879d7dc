/*
 * Turns a plan into finger drags, one frame at a time. An update finds the sphere's place on the
 * course, lets rolling, gliding, halting or riding platforms choose an acceleration there, and
 * converts that into a drag. All four work through the same velocity controller, `Reach`. Stops
 * are taken in the plan's order: `nextStop` only moves forwards, and `released` marks the stop
 * just left so that its zero speed does not hold the sphere back.
 */
#include "pilot/Driver.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/GameConfig.h"
#include "foundation/util/UtilsOld.h"
#include "gameplay/IGameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "gameplay/sphere/GameInputProcessor.h"

namespace Brimo::Pilot {
namespace {

/// A solid sphere that rolls is this much harder to speed up than one that slides.
constexpr float rollingInertia = 1.4f;
/// How fast errors of velocity and of position are taken out, a second.
constexpr float velocityGain = 8.0f;
constexpr float positionGain = 3.0f;
constexpr float icePositionGain = 1.2f;
/// Seconds from a movement of the finger to its effect.
constexpr float latency = 0.05f;
constexpr float fastestSidestep = 4.0f;
/// A stop counts as reached this near to it, and is never approached slower than `creepSpeed`.
constexpr float stopDistance = 1.0f;
constexpr float creepSpeed = 1.5f;

/// The steering that one screen height of drag gives.
constexpr float inputPerScreen = UtilsOld::iPhone6ScreenHeight * GameInputProcessor::dragGain;

/// The speed that a unit of steering adds. On ice most of it goes through the spin, which counts double.
float SpeedPerInput(const BrimoTarget& sphere, bool isFlying) {
    const float impulse = Time::FixedStep() / GameConfig::BALL_MASS;
    if (isFlying) return GameConfig::FORCE_POWER_AIR * impulse;
    return GameConfig::FORCE_POWER_GROUND * impulse * (sphere.isOnSlippery ? 1.9f : 1.1f) / rollingInertia;
}

}  // namespace

Driver::Driver(const Plan& plan, const IGameplay& gameplay)
    : plan(plan),
      sphere(gameplay.GetBrimoTarget()),
      camera(gameplay.GetCameraOperator()->theCamera->GetTransform()),
      startTime(Time::FixedNow()),
      place(plan.GetCourse().Nearest(sphere->position)) {
    // Lets a run begin midway. A plain stop is skipped from two points past it, a ferry from three
    // points before its far bank: if it ends at 100, a start at 97 skips it and one at 96 does
    // not.
    const auto isBehind = [&](const Plan::Stop& stop) {
        return (stop.ferry ? stop.ferry->to - PointsIn(2.0f) : stop.at + 1) < place;
    };
    while (nextStop < plan.Stops().size() && isBehind(plan.Stops()[nextStop])) ++nextStop;
}

// Deck poses are looked up by this time, so its zero has to be the start of the level. The
// subtraction is done in double, before narrowing.
float Driver::Clock() const {
    return static_cast<float>(Time::FixedNow() - startTime);
}

bool Driver::IsFlying() const {
    return sphere->stateAir != BrimoTarget::StatesAir::GROUND;
}

void Driver::Update() {
    // During a crossing the place stays frozen; `Ride` sets it to the far bank at the end.
    if (!crossing) FollowProgress();
    const Plan::Stop* const stop = nextStop < plan.Stops().size() ? &plan.Stops()[nextStop] : nullptr;
    // Once a wait or ride has begun, it goes on even if the sphere drifts out of reach of the
    // stop.
    if (stop && (IsWaiting() || place + PointsIn(stopDistance) >= stop->at)) {
        Push(stop->ferry ? Ride(*stop->ferry) : Halt(*stop));
    } else {
        Push(IsFlying() ? Glide() : Roll());
    }
}

void Driver::FollowProgress() {
    const auto distance = [&](int index) {
        return Math::SqrLength(Flat(plan.PositionAt(index) - sphere->position));
    };
    // Only two points back and eight ahead are searched, so that the place cannot jump to another
    // stretch that passes close by. Height is ignored, which keeps it moving along during flights.
    const int last = std::min(place + PointsIn(4.0f), plan.GetCourse().Last());
    for (int i = std::max(place - PointsIn(1.0f), 0); i <= last; ++i) {
        if (distance(i) < distance(place)) place = i;
    }
}

// Proportional control: each unit of velocity error asks for 8 units of acceleration. The result
// is level, and on a slope it also holds the sphere against rolling down.
Vec3 Driver::Reach(Vec3 velocity) const {
    // Friction is about to even out speed and spin, so what counts is the velocity that they will settle at.
    const Vec3 slip =
        Math::Cross(sphere->angularVelocity, sphere->groundNormal) * sphereRadius - sphere->relativeVelocity;
    // The factor is 2/7, so a spin that runs 7 ahead of the motion will still add 2 to the speed.
    const Vec3 settled = sphere->velocity + (IsFlying() ? Vec3() : slip * (1.0f - 1.0f / rollingInertia));
    const Vec3 normal = IsFlying() ? Dir::up : sphere->groundNormal;
    const float pull = -Physics::Gravity().y + 2.0f * std::min(sphere->velocityMagnitude, 10.0f);
    // The level part of the normal points downhill. In flight the normal is straight up, so this
    // is zero.
    const Vec3 downhill = Flat(normal) * (pull / rollingInertia / std::max(normal.y, 0.5f));
    return Flat(velocity - settled) * velocityGain - downhill;
}

// Turns the distance from the target into extra velocity, at most 4. On firm ground that cap is
// reached 1.33 away, on ice only 3.33 away, which makes corrections there gentler. `acceleration`
// is added for targets that speed up or turn themselves.
Vec3 Driver::Pursue(Vec3 position, Vec3 velocity, Vec3 acceleration) const {
    const float gain = sphere->isOnSlippery ? icePositionGain : positionGain;
    return Reach(velocity + Math::ClampLength(Flat(position - sphere->position) * gain, fastestSidestep)) +
           Flat(acceleration);
}

Vec3 Driver::Roll() const {
    const float speed = Math::Length(Flat(sphere->velocity));
    // The plan's speed at a stop is zero. Starting after the released one lets the sphere pull
    // away from it.
    const int from = std::max(place, released + 1);
    float wanted = plan.SpeedAt(from);
    // Takes the lowest speed planned within the next 0.175 s, the time that the controller needs
    // to respond. At 10 units a second that is 1.75 units, or three points.
    for (int i = from; i <= place + PointsIn(speed * (latency + 1.0f / velocityGain)); ++i)
        wanted = std::min(wanted, plan.SpeedAt(i));

    const Vec3 bend = plan.BendAt(place + PointsIn(speed * latency));
    // Points are half a unit apart, so the target is moved on by how far the sphere is past its
    // point; otherwise it would be pulled back towards the point.
    const float past = Math::Dot(sphere->position - plan.PositionAt(place), plan.DirectionAt(place));
    const Vec3 ahead = Math::Normalized(plan.DirectionAt(place) + bend * past);
    const Vec3 abreast = plan.PositionAt(place) + ahead * past;
    // The last argument is the centripetal acceleration of the bend, without which the sphere
    // would run wide before any error showed.
    const Vec3 wish = Pursue(abreast, ahead * std::max(wanted, creepSpeed), bend * (speed * speed));

    // Staying on the track comes before gaining speed.
    const float strongest = Finger::topSpeed * inputPerScreen * SpeedPerInput(*sphere, false);
    const float forwards = Math::Dot(wish, ahead);
    const Vec3 sideways = wish - ahead * forwards;
    // What sideways steering leaves over, by Pythagoras: of 10 in all, 6 sideways leaves 8
    // forwards. Braking keeps at least half of the full strength whatever the sideways need.
    const float spare = std::sqrt(std::max(strongest * strongest - Math::SqrLength(sideways), 0.0f));
    const float most = sphere->isOnSlippery ? std::min(spare, 6.0f) : spare;
    return sideways + ahead * Math::Clamp(forwards, -std::max(spare, strongest / 2.0f), most);
}

Vec3 Driver::Glide() const {
    constexpr float widestChange = 8.0f;
    const Vec3 ahead = plan.DirectionAt(place);
    const float at =
        static_cast<float>(place) + Math::Dot(sphere->position - plan.PositionAt(place), ahead) / spacing;
    const float speed = Math::Dot(sphere->velocity, ahead);
    const auto fly = [&](float tried) { return plan.Fly(at, sphere->position.y, tried, sphere->velocity.y); };

    // The speed nearest to the planned one that still lands well.
    float preferred = speed;
    // Leans towards the speed planned for the landing point, but by no more than 0.5, so that the
    // flight is changed gradually.
    if (const auto landing = fly(speed))
        preferred += Math::Clamp(plan.SpeedAt(landing->at) - speed, -0.5f, 0.5f);
    // Tries speeds ever further from the preferred one, in growing steps of 0, 0.1, 0.22, 0.364
    // and so on, the faster of each pair first.
    for (float change = 0.0f; change < widestChange; change += 0.1f + 0.2f * change) {
        for (const float tried : {preferred + change, preferred - change}) {
            const auto landing = fly(tried);
            if (!landing || !plan.GetCourse().At(landing->at).isLanding) continue;
            // Aiming at least four points ahead keeps the direction steady when the landing is
            // very close.
            const Vec3 aim = plan.PositionAt(std::max(landing->at, place + PointsIn(2.0f)));
            return Reach(Math::Normalized(Flat(aim - sphere->position)) * tried);
        }
    }
    // No speed in range lands well, so it keeps to the line and asks for a little more speed.
    return Pursue(plan.PositionAt(place), ahead * (speed + 2.0f), {});
}

Vec3 Driver::Halt(const Plan::Stop& stop) {
    // The wait counts from the first call, made within `stopDistance` of the stop, not from
    // standstill.
    if (!departure) departure = Clock() + stop.wait;
    if (Clock() >= *departure) {
        departure.reset();
        released = stop.at;
        ++nextStop;
    }
    return Pursue(plan.PositionAt(stop.at), {}, {});
}

Vec3 Driver::Ride(const Course::Ferry& ferry) {
    constexpr float settleSeconds = 0.3f;
    const float now = Clock();
    if (!crossing) {
        deck = 0;
        // Until the crossing's start time its position stays on the first deck, so the sphere is
        // carried along while it waits.
        crossing.emplace(ferry.decks[0], ferry.decks[1], now + settleSeconds);
    } else if (now >= crossing->EndTime() && ++deck + 1 < ferry.decks.size()) {
        crossing.emplace(ferry.decks[deck], ferry.decks[deck + 1], now);
    } else if (now >= crossing->EndTime()) {
        crossing.reset();
        place = released = ferry.to;
        ++nextStop;
        return Roll();
    }

    constexpr float span = Deck::sampleInterval;
    // Central differences. Poses are blended linearly between samples, so a span shorter than the
    // sample interval would turn each sample into a jolt of acceleration.
    const auto velocityAt = [&](float time) {
        return (crossing->PositionAt(time + span) - crossing->PositionAt(time - span)) / (2.0f * span);
    };
    const Vec3 acceleration =
        (velocityAt(now + latency + span) - velocityAt(now + latency - span)) / (2.0f * span);
    return Pursue(crossing->PositionAt(now), velocityAt(now), acceleration);
}

// The inverse of `GameInputProcessor::ScreenToWorld`.
void Driver::Push(Vec3 acceleration) {
    // Splits the acceleration along the screen's axes as they lie on the ground. Dividing by the
    // squared lengths undoes their foreshortening.
    const float tilt = GameConfig::CAMERA_ANGLE_VERTICAL * Math::degToRad;
    const Vec3 right = camera->Right() * std::sin(tilt);
    const Vec3 up = Flat(camera->TransformDirection({0.0f, std::sin(tilt), std::cos(tilt)}));
    const Vec2 direction(Math::Dot(acceleration, right) / Math::SqrLength(right),
                         Math::Dot(acceleration, up) / std::max(Math::SqrLength(up), 1e-4f));
    // The speed to gain this frame, in units of steering. Only the direction comes from the screen
    // axes; the size is worked out here.
    const float input =
        Math::Length(acceleration) * Time::UnscaledDelta() / SpeedPerInput(*sphere, IsFlying());
    finger.Drag(Math::Normalized(direction) * (input / inputPerScreen));
}

}  // namespace Brimo::Pilot
