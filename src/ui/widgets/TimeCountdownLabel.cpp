/*
 * One routine rewrites the label on each frame until the finish time is reached, then calls back
 * and hides the object. A new start replaces the running countdown together with its callback.
 */
#include "ui/widgets/TimeCountdownLabel.h"

#include "foundation/GameCommon.h"
#include "foundation/time/TimeUtils.h"

namespace Brimo {

void TimeCountdownLabel::StartCountdown(DateTime time, Callback<> onCountdownFinished) {
    label = GetComponent<Text>();
    if (!label) return Log::Error("TimeCountdownLabel: label not found");
    finishTime = time;
    OnCountdownFinished = std::move(onCountdownFinished);
    // OnDisable switches the component off, so each start has to switch it on again.
    SetEnabled(true);
    GetGameObject().SetActive(true);
    StopAllRoutines();
    StartRoutine(CountDown());
}

void TimeCountdownLabel::OnDisable() {
    OnCountdownFinished = nullptr;
    StopAllRoutines();
    SetEnabled(false);
}

Routine TimeCountdownLabel::CountDown() {
    while (true) {
        label->text = prefix + GameCommon::FormatTime(SecondsLeft(), false, true) + sufix;
        if (SecondsLeft() <= 0.0f) break;
        co_await Wait::NextFrame();
    }
    // Has to come before the hiding, because OnDisable clears the callback.
    OnCountdownFinished();
    GetGameObject().SetActive(false);
}

float TimeCountdownLabel::SecondsLeft() const {
    return static_cast<float>(finishTime.SecondsSince(TimeUtils::CurrentTime()));
}

}  // namespace Brimo
