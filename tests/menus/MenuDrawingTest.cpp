/*
 * Bounds the draw calls of the map and its windows by counting the canvases' batches after each of
 * a row of taps. The economy is filled first and the game started again, so the map is built with
 * bought levels on it.
 */
#include <gmock/gmock.h>

#include "app/Startup.h"
#include "drive/Hands.h"
#include "economy/Economy.h"
#include "engine/canvas/Canvas.h"

namespace Brimo {
namespace {

/// One for each batch of each canvas. The sphere in the corner is a model, and takes a few of its own.
std::size_t CanvasDrawCalls() {
    BatchList list;
    for (const Ref<Canvas>& canvas : Scene::FindComponents<Canvas>())
        static_cast<BatchSource&>(*canvas).AddBatches(canvas->EventCamera(), list);
    return list.batches.size();
}

TEST(MenuDrawingTest, TheMapWithAWindowOnItTakesFewDrawCalls) {
    Playthrough game;
    const auto start = [&] {
        game.Start(std::string(mainScene));
        game.RunSeconds(3.0);
    };
    start();
    auto& economy = static_cast<Economy&>(*game.Shared()->economy);
    for (int levelID = 2; levelID <= 12; ++levelID) {
        economy.Debug_GetUserInvetory().AddLevel(levelID, 1);
        // The remainder runs through 2, 3, 0, 1, so levels with each number of stars are drawn.
        economy.Debug_GetUserInvetory().UpdateStars(levelID, levelID % 4);
    }
    economy.Save();
    game.Quit();
    start();

    for (const char* control :
         {"MenuHud/PlayerButton", "AccountWindow/OK", "MenuHud/Shop", "CoinShopWindow/CloseButton",
          "SettingsButton", "SettingsWindow/CloseButton", "Level 2", "LevelDetailsWindowNew/Play",
          "SelectCurrentSphereWindow/CloseButton", "Level 2", "LevelDetailsWindowNew/Leaderboard"}) {
        Hands::Tap(game, Hands::Reach(game, control));
        game.RunSeconds(1.0);
        // The lower bound catches a count taken of nothing, which would pass the upper one.
        EXPECT_THAT(CanvasDrawCalls(), testing::AllOf(testing::Gt(5), testing::Le(30)))
            << "after a tap on " << control;
    }
}

}  // namespace
}  // namespace Brimo
