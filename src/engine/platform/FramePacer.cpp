/*
 * Sleeps until one period after the last frame's start and returns the time between the two
 * starts. A frame that waited normally starts at its due time, not at its waking, so small delays
 * do not add up. The rate is asked again for each frame.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace Brimo {
namespace {

/// For a display that does not say how often it refreshes; most do so 60 times a second.
constexpr int usualRefreshRate = 60;

}  // namespace

FramePacer::FramePacer() : FramePacer(Timekeeper{}) {}

double FramePacer::WaitForNextFrame() {
    const Clock::time_point now = timekeeper.now();
    if (!last) {
        last = now;
        return Engine::nominalFrame;
    }
    Clock::time_point start = now;
    // Rounded up so that a period is not too short: at 60 frames it is 16,666,667 ns.
    const auto period = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(1.0 / Rate()));
    const Clock::time_point due = *last + period;
    if (now < due) {
        timekeeper.sleepUntil(due);
        const Clock::time_point woken = timekeeper.now();
        // At 60 frames, waking 2 ms late still counts as on time; 10 ms is over half a period, so
        // the real time is used.
        start = woken - due < period / 2 ? due : woken;
    }
    return std::chrono::duration<double>(start - std::exchange(*last, start)).count();
}

int FramePacer::Rate() {
    const int display = Screen::RefreshRate() > 0 ? Screen::RefreshRate() : usualRefreshRate;
    const int wished = Application::targetFrameRate;
    // On a 60 Hz display a wish of 144 gives 60, 30 gives 30 and 0 gives 60.
    return wished > 0 ? std::min(wished, display) : display;
}

}  // namespace Brimo
