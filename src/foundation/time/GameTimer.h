#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// The clock of a run: adds up game time between starts and stops, to just under an hour.
class GameTimer : public Component {
public:
    enum class TimerState { hitlimit = -1, reset, running, paused };

    static constexpr float gameTimeLimit = 3599.999f;  ///< Seconds.

    /// A timer on a new scene object.
    static Ref<GameTimer> Create(std::string name);

    void ResetTimer();
    /// Starts after this frame's updates. The callback comes then, whether or not it was running already.
    void StartTimer(Callback<> onTimerStarted = {});
    /// Stops in the timer's next update, likewise.
    void StopTimer(Callback<> onTimerStopped = {});

    /// Milliseconds. Reading a time past the limit ends the clock.
    int GetTime();
    /// Seconds, rounded.
    float GetTime(int decimals);
    void GetTime(int& minutes, int& seconds, int& hundreds);
    /// "01:05.12".
    std::string ToString();

    TimerState State() const { return sessionTimerState; }
    static double currentTime() { return Time::Now(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// The seconds so far, having stopped at the limit if they are past it.
    float ElapsedWithinLimit();

    Callback<> OnTimerStarted;
    Callback<> OnTimerStopped;
    TimerState sessionTimerState = TimerState::reset;
    float sessionTimeKeep = 0.0f;  ///< Up to the last stop.
    double sessionTimeStart = 0.0;
    bool doStartTimer = false;
    bool doStopTimer = false;
};

}  // namespace Brimo
