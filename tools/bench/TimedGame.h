#pragma once

#include "bench/ChildProcess.h"
#include "bench/FrameMeter.h"
#include "drive/Chauffeur.h"
#include "engine/audio/AudioDevice.h"
#include "pilot/ScratchFolder.h"

namespace Brimo::Bench {

/// The real game from a new save, with its sound being mixed, in which the pilot's runs are timed. As for a
/// player, its server runs in a process of its own, and so stays out of the game's figures.
class TimedGame {
public:
    /// The frames of one visit to a level.
    struct Visit {
        /// From the one that leaves the map to the first that shows the level.
        std::vector<Frame> loading;
        /// From "GO!" to the finish, by whether they were drawn.
        std::vector<Frame> drawn, undrawn;
        /// Those of them in which the sphere was on the ground.
        std::vector<Frame> rolling;
        bool isFinished = false;
    };

    /// Draws every `drawInterval`th frame, and none for 0. The pilot first practises the levels.
    TimedGame(std::span<const int> levelIDs, int drawInterval);

    /// From the map, through the menus, a run of at most `seconds`, and back to the map.
    Visit Play(int levelID, double seconds);
    /// Since the game was started.
    static double PeakRssMb();

private:
    void RunFrame(Engine& engine);
    void Acquire(int levelID);
    void ReturnToMap(bool isFinished);
    void Tap(std::string_view path);
    void Await(const std::function<bool()>& condition, std::string_view what);

    Chauffeur chauffeur;
    Pilot::ScratchFolder serverData;
    ChildProcess server;
    Playthrough game;
    std::optional<AudioDevice> audioDevice;
    int drawInterval;
    int frameCount = 0;
    bool isLoading = false;
    bool isDriving = false;
    Visit visit;
};

}  // namespace Brimo::Bench
