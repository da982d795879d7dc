#pragma once

#include <string_view>

#include "drive/Chauffeur.h"

namespace Brimo {

class IEconomy;

/// Plays on from wherever the save stands, through the real menus: earns coins with the pilot at the wheel,
/// and buys each level and sphere with them. It prints a line as it loads, as it crosses each finish, and
/// once the game has shown the result.
class Campaign {
public:
    explicit Campaign(Playthrough& game) : game(game) {}

    /// Throws `DriveFailure` when it gets stuck, or when the game has grown from the first levels to the
    /// last.
    void Play(int mostLevels);

private:
    /// What the game holds while the map is shown.
    struct Footprint {
        std::size_t objects = 0;
        std::size_t heapBytes = 0;
    };

    IEconomy& Economy() const;
    int FirstUnfinishedLevel() const;
    void Report(std::string_view moment) const;
    Footprint Measure() const;

    void Tap(std::string_view path);
    void WaitFor(std::string_view path);
    void SettleOnMap();
    void TapLevel(int levelID);
    void Enter(int levelID);
    void DriveToFinish(int levelID);

    Playthrough& game;
    Chauffeur chauffeur;
};

}  // namespace Brimo
