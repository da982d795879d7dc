/*
 * Plays levels in the running game by way of its own menus and sorts the cost of each frame by
 * what the game was doing. The constructor starts the server, has the pilot practise, then starts
 * the game with RunFrame as its frame runner, so the frames of taps and waits pass through it as
 * well. Play moves through the phases and sets isLoading and isDriving, by which RunFrame decides
 * whether to draw and which lists of the current visit to fill. A step that doesn't come in time
 * ends in a DriveFailure.
 */
#include "bench/TimedGame.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "app/Startup.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "engine/platform/Application.h"
#include "gameplay/IGameplay.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "menus/map/Map.h"

namespace Brimo::Bench {
namespace {

constexpr double patience = 10.0;

/// Keeps the pilot's practice out of the peak.
void ForgetPeakRss() {
    // Hands freed heap pages back to the system first, or they would still count in the new peak.
    malloc_trim(0);
    // On Linux, writing 5 here resets VmHWM to the memory resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void RunServer(const std::filesystem::path& folder) {
    const std::string program = Application::ProgramFolder() / "brimo-server";
    const std::string database = "--db=" + (folder / "server.db").string();
    // Runs in the child and returns only on failure.
    execl(program.c_str(), program.c_str(), database.c_str(), nullptr);
}

/// Once it listens.
std::string AddressOf(ChildProcess& server) {
    std::string line = server.AwaitLine("http");
    line.pop_back();
    return line;
}

}  // namespace

// The members are built in the order of their declaration: the server needs its folder, and the
// game needs the server's address, so that order must stay.
TimedGame::TimedGame(std::span<const int> levelIDs, int drawInterval)
    : server(STDOUT_FILENO, [this] { RunServer(serverData.path); }),
      game({}, AddressOf(server)),
      drawInterval(drawInterval) {
    for (const int levelID : levelIDs) chauffeur.Learn(levelID);
    ForgetPeakRss();
    game.frameRunner = [this](Engine& engine) { RunFrame(engine); };
    game.Start(mainScene);
    chauffeur.Watch();
    if (drawInterval > 0) audioDevice.emplace();
    // Owning a second level keeps the tutorial away.
    Acquire(2);
}

TimedGame::Visit TimedGame::Play(int levelID, double seconds) {
    Acquire(levelID);
    // Raises the map's own event in place of a tap, so the level's button needn't be scrolled into
    // view.
    Scene::FindComponent<Map>()->OnLevelSelected.Raise(levelID);
    Tap("LevelDetailsWindowNew/Play");
    Tap("SelectCurrentSphereWindow/Start");

    isLoading = true;
    Await([&] { return !Sight::FindAll("GameUI/Pause").empty(); }, "the level");
    isLoading = false;
    Await([&] { return chauffeur.IsRunOn(); }, "the start");
    isDriving = true;
    // With 0 seconds Drive isn't called at all, and the visit counts as unfinished, so the way
    // back leads through the pause menu.
    visit.isFinished = seconds > 0.0 && chauffeur.Drive(game, levelID, seconds) == Chauffeur::End::Finished;
    isDriving = false;

    ReturnToMap(visit.isFinished);
    // Hands out the visit and leaves an empty one for the next level.
    return std::exchange(visit, {});
}

double TimedGame::PeakRssMb() {
    std::ifstream status("/proc/self/status");
    // If the entry is missing, the stream has failed by the end of the loop, so the read below
    // fails too and throws.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0.0;
    if (!(status >> kilobytes)) throw std::runtime_error("cannot read the peak of memory");
    return kilobytes / 1024.0;
}

void TimedGame::RunFrame(Engine& engine) {
    // An interval of 0 stops at the first test, which also avoids a remainder by zero. Loading
    // frames are all drawn and don't advance the count. With 60, the frames counted 60, 120 and so
    // on are drawn.
    const bool draws = drawInterval > 0 && (isLoading || ++frameCount % drawInterval == 0);
    const Frame frame = MeasureFrame(engine, draws);
    if (isLoading && game.StateName() == "StateGame") visit.loading.push_back(frame);
    if (!isDriving) return;
    (draws ? visit.drawn : visit.undrawn).push_back(frame);
    if (game.Shared()->gameplay->GetBrimoTarget()->stateAir == BrimoTarget::StatesAir::GROUND)
        visit.rolling.push_back(frame);
}

void TimedGame::Acquire(int levelID) {
    IEconomy& economy = *game.Shared()->economy;
    const int tier = EconomyConfig::GetSphereTierNeededForLevel(levelID);
    // Tiers count from 1 and spheres from 0, so the highest tier owned is also the index of the
    // next sphere. From tier 1 to tier 3 this buys spheres 1 and 2, each with just the coins it
    // costs, and then selects 2.
    for (int sphere = economy.GetHighestUserSphereTier(); sphere < tier; ++sphere) {
        economy.AddCoins(economy.GetSphereCost(sphere));
        economy.BuySphere(sphere);
    }
    economy.SetSelectedSphereIndex(tier - 1);
    if (economy.GetUserLevelData(levelID)) return;
    economy.AddCoins(economy.GetLevelDetails(levelID).price);
    economy.BuyLevel(levelID);
}

void TimedGame::ReturnToMap(bool isFinished) {
    if (isFinished) {
        Await([] { return Sight::IsShown("LevelFinishWindowNew"); }, "the finish window");
        Tap("LevelFinishWindowNew/Map");
    } else {
        game.RunSeconds(1.0);
        // This window has to go before the pause button is tapped.
        if (Sight::IsShown("NextPointWindow")) Tap("NextPointWindow/Cancel");
        Tap("GameUI/Pause");
        Tap("PauseScreen/Map");
    }
    Await([&] { return game.StateName() == "StateMenu"; }, "the map");
    game.RunSeconds(1.0);
    // The request for a review.
    if (Sight::AimAt("Panel/Close").obstacle.empty()) Tap("Panel/Close");
}

void TimedGame::Tap(std::string_view path) {
    Hands::Tap(game, Hands::Reach(game, path));
}

void TimedGame::Await(const std::function<bool()>& condition, std::string_view what) {
    if (!game.RunUntil(condition, patience)) throw DriveFailure(fmt::format("{} never came", what));
}

}  // namespace Brimo::Bench
