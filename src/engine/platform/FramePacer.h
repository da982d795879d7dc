#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace Brimo {

/// Holds the window's frames, by sleeping, to `Application::targetFrameRate` or to the display's refresh
/// rate, whichever is lower: no display shows more, though where vsync does not hold nothing else stops a
/// window from drawing them. A rate of 0 or below asks for the display's; a display that does not say
/// counts as 60. A frame that had to wait counts as exactly one period, so that the jitter of waking does
/// not reach the game; one that came late counts for the time it really took.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The wall clock and the way to wait on it. A test gives a clock of its own.
    struct Timekeeper {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point due) {
            std::this_thread::sleep_until(due);
        };
    };

    FramePacer();
    explicit FramePacer(Timekeeper timekeeper) : timekeeper(std::move(timekeeper)) {}

    /// Waits for the next frame's turn, and gives the seconds since the last one began. The first frame comes
    /// at once and counts as a nominal one.
    double WaitForNextFrame();

    /// Frames a second that it holds to now.
    static int Rate();

private:
    Timekeeper timekeeper;
    std::optional<Clock::time_point> last;
};

}  // namespace Brimo
