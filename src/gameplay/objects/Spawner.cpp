/*
 * Runs the clock that calls Spawn: it waits out the delay after the level starts, then emits beat
 * by beat until the next reset.
 */
#include "gameplay/objects/Spawner.h"

#include "engine/core/Random.h"
#include "level/Level.h"

namespace Brimo {

void Spawner::DescribeFields(Fields& fields) {
    fields("delay", delay);
    fields("interval", interval);
    fields("intervalVariation", intervalVariation);
}

void Spawner::OnWake() {
    Level::OnLevelInit.Add(this, &Spawner::Init);
    Level::OnLevelReset.Add(this, [this] { isActive = false; });
    Level::OnLevelStart.Add(this, &Spawner::OnLevelStart);
}

void Spawner::OnLevelStart() {
    isActive = true;
    running = false;
    startTime = Time::Now();
}

void Spawner::OnFixedUpdate() {
    if (!isActive) return;
    // Up to half a step early counts as due, so a small rounding error does not push an emission
    // to the following step.
    const auto isDue = [](double time) { return Time::Now() - time >= -0.5 * Time::FixedStep(); };
    if (!running) {
        if (!isDue(startTime + delay)) return;
        running = true;
        // With interval 2 and variation 0.5, a start at 10 stores 8 and is due by 8.5, so it emits
        // in this very step; the next is due between 11.5 and 12.5.
        lastIntervalTime = Time::Now() - interval;
        nextDuration = Jitter();
    }
    if (!isDue(lastIntervalTime + nextDuration)) return;
    Spawn();
    // Advanced by the interval, not set to the current time, so jitter and late steps do not add
    // up.
    lastIntervalTime += interval;
    nextDuration = interval + Jitter();
}

float Spawner::Jitter() const {
    return intervalVariation > 0.0f
               ? Random::Shared().Range(0.0f, 2.0f * intervalVariation) - intervalVariation
               : 0.0f;
}

}  // namespace Brimo
