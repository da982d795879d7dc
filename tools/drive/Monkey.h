#pragma once

#include <deque>
#include <string>

#include "drive/Chauffeur.h"
#include "engine/core/Random.h"

namespace Brimo {

/// Plays at random: taps, drags, keys, the background, resizing, restarts and server outages. The same seed
/// does the same things.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : game(game), random(seed) {}

    /// Throws `DriveFailure`, with its last actions, on an error log, on negative coins, and on a screen from
    /// which no input leads back to the map.
    void Play(double minutes);
    /// How often it has been in each window, a line each.
    std::string Coverage() const;

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static const Habit habits[];

    void Act();
    void FindWayToMap();
    bool IsOnMap() const;
    void Note(std::string action);
    Vec2 AnyPoint();
    Ref<GameObject> AnyControl();

    void TapControl();
    void DoubleTapControl();
    void TapAnywhere();
    void Drag();
    void PressKey();
    void Type();
    void Wait();
    void LeaveAndReturn();
    void Resize();
    void SwitchServer();
    void LetPilotDrive();
    void FindCoins();
    void RestartGame();

    Playthrough& game;
    Random random;
    Chauffeur chauffeur;
    std::deque<std::string> recentActions;
    std::map<std::string, int> visits;
    long frames = 0;
    Object subscriptions;
};

}  // namespace Brimo
