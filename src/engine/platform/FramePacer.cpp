#include "engine/platform/FramePacer.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Application.h"

namespace Brimo {

FramePacer::FramePacer() : FramePacer(Timekeeper{}) {}

double FramePacer::WaitForNextFrame() {
    const Clock::time_point now = timekeeper.now();
    if (!last) {
        last = now;
        return Engine::nominalFrame;
    }
    Clock::time_point start = now;
    if (const int rate = Application::targetFrameRate; rate > 0) {
        const auto period = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const Clock::time_point due = *last + period;
        if (now < due) {
            timekeeper.sleepUntil(due);
            const Clock::time_point woken = timekeeper.now();
            start = woken - due < period / 2 ? due : woken;
        }
    }
    return std::chrono::duration<double>(start - std::exchange(*last, start)).count();
}

}  // namespace Brimo
