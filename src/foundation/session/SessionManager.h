#pragma once

#include <string>

#include "foundation/IStorable.h"
#include "foundation/Singleton.h"

namespace Brimo {

/// What the player is doing.
enum class GameSessionStatus {
    Unknown,
    Map,
    LevelInfo,
    SelectSphere,
    InLevel,
    WatchRace,
    FinishAnimation,
    FinishScreen,
    Loading,
    IAP,
    InterstitialAd,
    RewardedAd,
};

/// Whether the status is one for which the platform takes the screen from the game.
constexpr bool IsInterruption(GameSessionStatus status) {
    using enum GameSessionStatus;
    return status == IAP || status == InterstitialAd || status == RewardedAd;
}

/// What a session hands on to the next launch.
class SessionManagerData : public IStorable {
public:
    float TotalPlayTime = 0.0f;                  ///< Seconds, up to the last pause.
    float RealTimeWhenApplicationPaused = 0.0f;  ///< Seconds since that launch.
    std::string DateTimeOnApplicationPausedString;
    GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;
    bool someValueChanged = false;

    void Save() override;
    void Load() override;
    void markForSaving() { someValueChanged = true; }
    void DescribeFields(Fields& fields);
};

/// Keeps the status and the play time, and tells the game when it goes to the background and comes back.
/// The state is static; the component only receives the engine's callbacks.
class SessionManager : public Singleton<SessionManager> {
public:
    using ApplicationWillEnterBackground = Callback<GameSessionStatus>;
    using ApplicationResumed = Callback<GameSessionStatus>;

    /// Also on quitting. Save records here: the preferences are flushed right afterwards.
    static inline Event<GameSessionStatus> OnApplicationEnteredBackground;
    static inline Event<GameSessionStatus> OnApplicationResumed;

    static bool ApplicationIsPaused();

    static void SetSessionStatus(GameSessionStatus value);
    static void ReturnToPreviousSessionStatus();
    static GameSessionStatus CurrentSessionStatus();
    static GameSessionStatus PreviousSessionStatus();

    /// Seconds of game time in the foreground, over all launches.
    static float TotalPlayTime();
    /// Seconds from the last pause, in whichever launch, to the last start or resume. 0 without a pause.
    static float TimeSinceQuit();
    static float TimeSpentInBackground();

private:
    void OnWake() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }
};

}  // namespace Brimo
