#pragma once

#include "engine/canvas/Text.h"
#include "engine/platform/DateTime.h"

namespace Brimo {

/// Shows the time left until a moment, then calls back and hides. Hiding it earlier cancels the call.
class TimeCountdownLabel : public Component {
public:
    std::string prefix;
    std::string sufix;

    void StartCountdown(DateTime time, Callback<> onCountdownFinished);

private:
    void OnDisable() override;
    Routine CountDown();
    float SecondsLeft() const;

    Ref<Text> label;
    Callback<> OnCountdownFinished;
    DateTime finishTime;
};

}  // namespace Brimo
