#include <gmock/gmock.h>

#include "drive/Hands.h"
#include "drive/Playthrough.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "foundation/SharedData.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "menus/MenuUI.h"
#include "menus/map/MapScreen.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "foundation/shell/MainScene.h"
#include "menus/spheres/old/MediatorSphereSelect_old.h"

namespace Brimo {
namespace {

/// The real game, on its map.
class MapFlowTest : public testing::Test {
protected:
    MapFlowTest() { game.Start(mainScene); }

    void Tap(std::string_view path) { Hands::Tap(game, Hands::Reach(game, path)); }
    IEconomy& economy() const { return *game.Shared()->economy; }
    MapScreen& map() const { return *game.Shared()->menuUI->mapScreen; }

    /// Whether a drag across the middle of the screen moves the map.
    bool DragMovesMap() {
        const float before = map().mapCamera->GetPosition().x;
        Hands::Drag(game, {900.0f, 300.0f}, {500.0f, 300.0f}, 0.3);
        game.RunSeconds(1.0);
        return map().mapCamera->GetPosition().x != before;
    }

    Playthrough game;
};

TEST_F(MapFlowTest, TheMapDoesNotMoveUnderAWindow) {
    Tap("Level 1");
    EXPECT_FALSE(DragMovesMap());
    Tap("LevelDetailsWindowNew/CloseButton");
    game.RunSeconds(0.5);
    EXPECT_TRUE(DragMovesMap());
}

TEST_F(MapFlowTest, OnlyAnAffordableSphereJustAboveTheBestIsSuggested) {
    using namespace SpheresMediatorsHelper;
    const SharedData& shared = *game.Shared();
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true}), -1);
    economy().AddCoins(economy().GetSphereCost(2));
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true}), 1);
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true, true}), 2);
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true, false, true}), -1);

    EXPECT_EQ(GetBuyOrder(shared, 1), BuyOrder::NextComplete);
    EXPECT_EQ(GetBuyOrder(shared, 2), BuyOrder::Forward);
    ASSERT_TRUE(economy().BuySphere(2));
    EXPECT_EQ(GetBuyOrder(shared, 1), BuyOrder::Back);
    EXPECT_EQ(GetBuyOrder(shared, 3), BuyOrder::NextIncomplete);
}

TEST_F(MapFlowTest, FeedbackOpensAnEscapedMailLink) {
    std::string link;
    Application::SetUrlOpener([&](const std::string& url) { link = url; });
    Settings::Set("feedbackAddress", "team@example.org");
    Tap("SettingsButton");
    Tap("SettingsWindow/Feedback");
    Tap("FeedbackWindow/Write");
    EXPECT_THAT(link, testing::StartsWith("mailto:team@example.org?subject=Brimo%20Trail%20-%20Feedback&body=%0D%0A"));
    EXPECT_EQ(link.find_first_of(" +\r\n"), std::string::npos);
}

TEST_F(MapFlowTest, AnArenaUnlockTakesTheCameraThere) {
    bool isOver = false;
    map().ShowUnlockEnvironment(3, {21, 22}, {&map(), [&] { isOver = true; }});
    ASSERT_TRUE(game.RunUntil([&] { return isOver; }, 2.0));
    EXPECT_EQ(Sight::AimAt("Level 25").obstacle, "");
}

TEST_F(MapFlowTest, ThePreviousSphereScreenPreviewsALockedSkinAndPutsThePlayersBack) {
    const Ref<MediatorSphereSelect_old> flow = MediatorSphereSelect_old::Create(*game.Shared(), UpgradeSource_obsolete::User);
    Tap("SkinsButton");
    game.RunSeconds(0.5);
    Tap("Skin 2");
    EXPECT_TRUE(Sight::ShowsText("Tier 3\nrequired"));
    EXPECT_TRUE(Sight::ShowsText("Available at Level 6"));
    Tap("SphereSelectWindow/OK");
    EXPECT_FALSE(flow);
    EXPECT_TRUE(GameObject::Find("[SphereView] Ovi"));
}

}  // namespace

}  // namespace Brimo
