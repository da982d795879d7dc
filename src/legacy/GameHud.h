#pragma once

#include "engine/canvas/Text.h"

namespace Brimo::BrimoOld {

/// The clock, the banner that says what to do next, and what the buttons beside them do.
class GameHud : public Component {
public:
    Ref<Text> clock;
    Ref<GameObject> banner;
    Ref<Text> message;

    /// Also lets a respawn that was held go on.
    void TogglePause();
    void Restart();
    /// Lets time, ball and camera run, whatever stopped them, and leaves the state as it is.
    static void Unfreeze();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnStateChanged();
    std::string Message() const;

    float time = 0.0f;
    bool isClockRunning = false;
    bool isResultDue = false;
    int checkpoint = 0;
    double checkpointNoticeEnd = 0.0;
};

}  // namespace Brimo::BrimoOld
