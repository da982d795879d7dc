#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace Brimo {

class GameStartCountdown;

/// Counts a run in, on game time: "3", "2", "1", "GO!".
class RunCountdown : public Object {
public:
    enum class Length { Short, Long };

    /// Replaces one that is running. `onGo` comes as "GO!" appears, `onOver` once it has faded.
    void Start(GameStartCountdown& newLabel, Length length, Callback<> onGo, Callback<> onOver);
    /// Ends it without calling back.
    void Stop();

    void Pause();
    /// After a moment for the player to get ready.
    void Resume();

private:
    void AppendStep(std::function<void()> begin);
    void ShowNumber(int number) const;

    Ref<GameStartCountdown> label;
    Tween countdownSequence;
    Tween delayedPlay;
};

}  // namespace Brimo
