/*
 * Plays the game from the first unfinished level onwards as a player would, buying what each level
 * needs, and prints the progress after each step. Play first opens the game just to read where the
 * save stands, quits, lets the pilot learn those levels, and then starts again for the real run.
 * Each round goes from the map through Enter and DriveToFinish back to SettleOnMap, and the next
 * relies on being on the map. Anything that fails to appear in time ends the campaign with a
 * DriveFailure.
 */
#include "drive/Campaign.h"

#include <malloc.h>

#include "app/Startup.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "engine/platform/Screen.h"

namespace Brimo {
namespace {

constexpr double patience = 10.0;
constexpr double longestRun = 300.0;
constexpr int mostTries = 12;
constexpr int mostDrags = 60;
/// By then every window on the way has been opened, the review's too.
constexpr int warmUpLevels = 8;
/// Arenas differ in the length of their music.
constexpr std::size_t heapAllowance = 8 << 20;

}  // namespace

void Campaign::Play(int mostLevels) {
    game.Start(mainScene);
    Report("loaded");
    const int first = FirstUnfinishedLevel();
    // From level 5 with 3 levels to play, the last is 7. If all are finished, `first` lies beyond
    // the last level and the loops don't run.
    const int last = std::min(first + mostLevels - 1, EconomyConfig::levelsCount);
    game.Quit();
    for (int level = first; level <= last; ++level) chauffeur.Learn(level);

    game.Start(mainScene);
    chauffeur.Watch();
    SettleOnMap();
    Report("playing");
    std::optional<Footprint> early;
    for (int level = first; level <= last; ++level) {
        Enter(level);
        DriveToFinish(level);
        Report("crossed");
        WaitFor("LevelFinishWindowNew");
        Report("rewarded");
        Tap("LevelFinishWindowNew/Map");
        SettleOnMap();
        // Counted from the first level played, not from level 1. A campaign of fewer than eight
        // levels takes no early footprint and skips the comparison.
        if (level - first + 1 == warmUpLevels) early = Measure();
    }
    if (early) {
        const Footprint late = Measure();
        // Both footprints are taken on the settled map, so the number of objects must be equal,
        // while the heap may grow by 8 MiB.
        if (late.objects != early->objects || late.heapBytes > early->heapBytes + heapAllowance)
            throw DriveFailure("the game has grown");
    }
    game.Quit();
}

IEconomy& Campaign::Economy() const {
    return *game.Shared()->economy;
}

int Campaign::FirstUnfinishedLevel() const {
    for (int level = 1;; ++level) {
        const auto record = Economy().GetUserLevelData(level);
        // A level without a record, or with a best time of 0, has not been finished.
        if (!record || record->GetBestTime() == 0) return level;
    }
}

void Campaign::Report(std::string_view moment) const {
    fmt::print("{} finished={} stars={} coins={} owned={} tier={}\n", moment, FirstUnfinishedLevel() - 1,
               Economy().GetTotalNumberOfStars(), Economy().GetCoins(), Economy().GetUnlockedLevelsCount(),
               Economy().GetHighestUserSphereTier());
    // Output to a pipe is buffered, so without this a reader would see the moments late.
    std::fflush(stdout);
}

Campaign::Footprint Campaign::Measure() const {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the bytes in use in malloc's arenas to those of the blocks it mapped separately.
    const Footprint footprint{Scene::ObjectCount(), heap.uordblks + heap.hblkhd};
    fmt::print("footprint objects={} heapKb={}\n", footprint.objects, footprint.heapBytes >> 10);
    return footprint;
}

void Campaign::Tap(std::string_view path) {
    Hands::Tap(game, Hands::Reach(game, path));
}

void Campaign::WaitFor(std::string_view path) {
    if (!game.RunUntil([&] { return Sight::IsShown(path); }, patience))
        throw DriveFailure(fmt::format("{} never came", path));
}

void Campaign::SettleOnMap() {
    if (!game.RunUntil([&] { return game.StateName() == "StateMenu"; }, patience))
        throw DriveFailure("the map never came");
    // Long enough for the upload, and for the request for a review.
    game.RunSeconds(2.0);
    if (Sight::AimAt("Panel/Close").obstacle.empty()) Tap("Panel/Close");
    game.RunSeconds(0.5);
}

void Campaign::TapLevel(int levelID) {
    const std::string button = fmt::format("Level {}", levelID);
    for (int drag = 0; drag < mostDrags; ++drag) {
        const Vec2 middle = Screen::Size() / 2.0f;
        const float offset = Sight::AimAt(button).point.x - middle.x;
        // Near enough once the button is within 70% of the half width. On a screen 1280 wide that
        // is 448 pixels from the middle; a button 860 to the right calls for a drag of 256 to the
        // left, which pulls the map along.
        if (std::abs(offset) < 0.7f * middle.x) break;
        Hands::Drag(game, middle, middle - Vec2(Math::Sign(offset) * 0.4f * middle.x, 0.0f), 0.5);
        game.RunSeconds(1.0);
    }
    Tap(button);
}

void Campaign::Enter(int levelID) {
    // Asked anew at each use, since buying a sphere can change a level from locked to for sale.
    const auto state = [&] { return Economy().GetLevelDetails(levelID).state; };
    if (state() == LevelDetails::State::locked) {
        TapLevel(levelID);
        Tap("LevelLockedWindow/Buy");
        Tap(fmt::format("SelectCurrentSphereWindow/Item {}/Buy",
                        Economy().GetLevelDetails(levelID).sphereTier - 1));
        game.RunSeconds(1.0);
        Tap("SelectCurrentSphereWindow/CloseButton");
    }
    // Kept from before the tap, as it decides which window to expect after it.
    const bool isForSale = state() == LevelDetails::State::availableForBuy;
    TapLevel(levelID);
    if (isForSale) Tap("BuyLevelWindow/Buy");
    Tap("LevelDetailsWindowNew/Play");
    Tap("SelectCurrentSphereWindow/Start");
    // The help is awaited only while no level above the first is unlocked.
    if (Economy().GetHighestUnlockedLevelID() > 1) return;
    WaitFor("HelpGameplayWindow");
    for (; Sight::IsShown("HelpGameplayWindow"); game.RunSeconds(0.5)) Tap("HelpGameplayWindow/Next");
}

void Campaign::DriveToFinish(int levelID) {
    for (int tries = 1; chauffeur.Drive(game, levelID, longestRun) != Chauffeur::End::Finished; ++tries) {
        // The twelfth failed drive gives up, so there are at most eleven restarts.
        if (tries == mostTries) throw DriveFailure(fmt::format("the pilot cannot finish level {}", levelID));
        fmt::print("the pilot tries level {} again\n", levelID);
        game.RunSeconds(1.0);
        if (Sight::IsShown("NextPointWindow")) Tap("NextPointWindow/Cancel");
        Tap("GameUI/Pause");
        Tap("PauseScreen/Restart");
        game.RunSeconds(0.5);
    }
}

}  // namespace Brimo
