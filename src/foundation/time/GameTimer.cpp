/*
 * Measures game time as the seconds kept from earlier runs plus those since the last start.
 * StartTimer and StopTimer just set flags: OnUpdate carries out a stop and OnLateUpdate a start.
 * When both are pending before the update, the stop therefore comes first and the clock runs on
 * from the time kept.
 */
#include "foundation/time/GameTimer.h"

#include "foundation/time/TimeUtils.h"
#include "foundation/util/FloatExtensions.h"

namespace Brimo {

Ref<GameTimer> GameTimer::Create(std::string name) {
    return GameObject::Create(std::move(name)).AddComponent<GameTimer>();
}

// Pending start and stop requests are left in place, so a start asked for earlier in the frame
// still takes effect after a reset.
void GameTimer::ResetTimer() {
    sessionTimerState = TimerState::reset;
    sessionTimeKeep = 0.0f;
    sessionTimeStart = 0.0;
}

void GameTimer::StartTimer(Callback<> onTimerStarted) {
    OnTimerStarted = std::move(onTimerStarted);
    doStartTimer = true;
}

void GameTimer::StopTimer(Callback<> onTimerStopped) {
    OnTimerStopped = std::move(onTimerStopped);
    doStopTimer = true;
}

int GameTimer::GetTime() {
    return static_cast<int>(GetTime(3) * 1000.0f);
}

float GameTimer::GetTime(int decimals) {
    return Round_(ElapsedWithinLimit(), decimals);
}

void GameTimer::GetTime(int& minutes, int& seconds, int& hundreds) {
    TimeUtils::SplitSeconds(GetTime(3), minutes, seconds, hundreds);
}

std::string GameTimer::ToString() {
    int minutes, seconds, hundreds;
    GetTime(minutes, seconds, hundreds);
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundreds);
}

void GameTimer::OnUpdate() {
    if (!std::exchange(doStopTimer, false)) return;
    // Has to come before the state changes, because ElapsedWithinLimit adds the current stretch
    // only while the timer is running.
    sessionTimeKeep = ElapsedWithinLimit();
    // The line above may just have set hitlimit, which must not turn into paused, or the timer
    // could be started again.
    if (sessionTimerState == TimerState::running) sessionTimerState = TimerState::paused;
    OnTimerStopped();
}

void GameTimer::OnLateUpdate() {
    if (!std::exchange(doStartTimer, false)) return;
    // A running timer keeps its start time, and one that hit the limit stays ended until
    // ResetTimer.
    if (sessionTimerState == TimerState::reset || sessionTimerState == TimerState::paused) {
        sessionTimerState = TimerState::running;
        sessionTimeStart = currentTime();
    }
    OnTimerStarted();
}

float GameTimer::ElapsedWithinLimit() {
    if (sessionTimerState != TimerState::running) return sessionTimeKeep;
    // With 40 s kept, a start at 100 and the clock at 110, this gives 50. The subtraction is done
    // in double, so a large clock value costs no precision.
    const float elapsed = sessionTimeKeep + static_cast<float>(currentTime() - sessionTimeStart);
    if (elapsed <= gameTimeLimit) return elapsed;
    sessionTimerState = TimerState::hitlimit;
    sessionTimeKeep = gameTimeLimit;
    return gameTimeLimit;
}

}  // namespace Brimo
