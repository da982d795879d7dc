/*
 * Plays the whole game on its map through taps and drags, and checks the windows, camera,
 * purchases and stored progress that come of them. MapFlowTest starts the main scene anew for each
 * test and reaches the running game's services through its shared data. MapShapeTest adds measures
 * of the view in the world, for the tests that change the screen's shape. Windows, cameras and
 * purchases need time to act, so most steps are followed by a stretch of game time before the
 * check.
 */
#include <gmock/gmock.h>

#include "drive/Hands.h"
#include "drive/Playthrough.h"
#include "drive/Sight.h"
#include "economy/EconomyConfig.h"
#include "economy/IEconomy.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/backend/BackendUtils.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/session/SessionManager.h"
#include "foundation/shell/MainScene.h"
#include "foundation/text/Localization.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "gameplay/record/GameRecord.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/help/HelpGameplayWindow.h"
#include "menus/help/ReviewWindow.h"
#include "menus/map/ArenaWindow.h"
#include "menus/map/Map.h"
#include "menus/map/MapScreen.h"
#include "menus/settings/SettingsWindow.h"
#include "menus/shop/MediatorNotEnoughCoins.h"
#include "menus/shop/NotEnoughCoinsWindow.h"
#include "menus/shop/NotEnoughCoinsWindowNew.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "menus/spheres/old/MediatorSphereSelect_old.h"
#include "menus/spheres/old/SphereSelectWindow.h"
#include "services/views/ReviewView.h"

namespace Brimo {
namespace {

/// The real game, on its map.
class MapFlowTest : public testing::Test {
protected:
    MapFlowTest() { game.Start(mainScene); }

    void Tap(std::string_view path) { Hands::Tap(game, Hands::Reach(game, path)); }
    // Looked up at each call, so a test that quits the game and starts it again reaches the
    // services of the game now running.
    IEconomy& economy() const { return *game.Shared()->economy; }
    MenuUI& menu() const { return *game.Shared()->menuUI; }
    MapScreen& map() const { return *menu().mapScreen; }

    /// Whether a drag across the middle of the screen moves the map.
    bool DragMovesMap() {
        // The finger goes left, where the map has room to follow even from a new player's view at
        // its left end. The second after the drag lets the movement play out, and the exact
        // comparison counts the slightest shift as a move.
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

/// Of the view on the map, in the world.
struct Span {
    float left, right;
};

// Compares views by their edges in the world instead of by the camera's place, since a change of
// shape alters the width of the view as well.
class MapShapeTest : public MapFlowTest {
protected:
    Span View() const {
        // The camera stands over the middle of the view, so a camera at 10 with a view 6 wide
        // gives 7 to 13.
        const ScrollCamera& camera = *map().mapCamera;
        const float half = camera.GetViewWidthOnTargetPlane() / 2.0f;
        return {camera.GetPosition().x - half, camera.GetPosition().x + half};
    }
    float LevelX(int levelID) const {
        return map().map->levelSelectors.at(levelID)->GetTransform().GetPosition().x;
    }
    /// Level 6 is the last that the first sphere opens, and stands in the middle of the first view.
    void BuyLevelsUpTo6() {
        // Levels are bought in order, each with exactly its price added first, so the balance ends
        // where it began. A failed assertion leaves this helper but not the test that called it.
        for (int levelID = 2; levelID <= 6; ++levelID) {
            economy().AddCoins(economy().GetLevelDetails(levelID).price);
            ASSERT_TRUE(economy().BuyLevel(levelID));
        }
    }
    void Reshape(glm::ivec2 shape) {
        // The frames let the canvas and the camera take up the new size before anything is
        // measured.
        game.Resize(shape.x, shape.y);
        game.RunFrames(3);
    }
};

/// Each ends at the shape that it starts from.
const std::vector<glm::ivec2> reshapes[]{
    {{2560, 720}},
    {{3840, 720}},
    {{3840, 400}},
    {{3840, 300}},
    {{2560, 720}, {3840, 400}, {1920, 1080}, {3840, 250}},
    {{720, 1280}, {3840, 400}},
};

TEST_F(MapShapeTest, AResizeKeepsWhatThePlayerSawInViewAndComesBackToIt) {
    constexpr float tolerance = 0.01f;
    // A new player's view at the map's left end, views taken to two levels, and the map's right end.
    for (const int levelID : {0, 14, 30, EconomyConfig::levelsCount}) {
        for (const std::vector<glm::ivec2>& shapes : reshapes) {
            SCOPED_TRACE(testing::Message()
                         << "at level " << levelID << ", first " << shapes[0].x << "x" << shapes[0].y);
            if (levelID > 0) map().mapCamera->GoTo(LevelX(levelID), true);
            game.RunFrames(3);
            // Taken once for the whole sequence of shapes, so an error that grows a little with
            // each resize shows up too.
            const Span seen = View();
            for (const glm::ivec2& shape : shapes) {
                Reshape(shape);
                const Span now = View();
                // A view at least as wide must hold all that was seen: with 0 to 10 seen, -3 to 17
                // passes and 1 to 21 fails. A narrower one cannot, so it must begin at the same
                // left edge.
                if (now.right - now.left >= seen.right - seen.left) {
                    EXPECT_LE(now.left, seen.left + tolerance);
                    EXPECT_GE(now.right, seen.right - tolerance);
                } else {
                    EXPECT_NEAR(now.left, seen.left, tolerance) << "the left edge stays";
                }
            }
            Reshape({1280, 720});
            EXPECT_NEAR(View().left, seen.left, tolerance);
        }
    }
}

TEST_F(MapShapeTest, TheSelectedLevelStaysInViewBehindItsWindow) {
    BuyLevelsUpTo6();
    map().mapCamera->GoTo(LevelX(3), true);
    game.RunFrames(3);
    Tap("Level 6");
    // Read after the tap, so that whatever the opening window does to the view belongs to the
    // baseline.
    const float before = View().left;
    for (const std::vector<glm::ivec2>& shapes : reshapes) {
        for (const glm::ivec2& shape : shapes) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
            // Keeping the left edge would not be enough here, as a narrow view could then lose the
            // level on its right. The level must stay between the edges, and the first view must
            // still come back with the first shape.
            Reshape(shape);
            EXPECT_GT(LevelX(6), View().left);
            EXPECT_LT(LevelX(6), View().right);
        }
        Reshape({1280, 720});
        EXPECT_NEAR(View().left, before, 0.01f);
    }
    EXPECT_TRUE(Sight::IsShown("LevelDetailsWindowNew"));
}

TEST_F(MapShapeTest, TheStoredPlaceIsTheLeftEdgeThatThePlayerChoseWhateverTheShape) {
    // Measured before anything is bought or moved, for the comparison with a fresh device at the
    // end.
    const float newPlayers = View().left;
    BuyLevelsUpTo6();
    map().mapCamera->GoTo(LevelX(6), true);
    game.RunFrames(3);
    const float chosen = View().left;
    // Through a level, with a resize in the run, and through a restart in another shape.
    Tap("Level 6");
    Tap("LevelDetailsWindowNew/Play");
    Tap("SelectCurrentSphereWindow/Start");
    ASSERT_TRUE(game.RunUntil([&] { return game.StateName() == "StateGame"; }, 10.0));
    game.RunSeconds(2.0);
    // Resized while the run is on and the map is not what the player sees, which must not alter
    // the place kept for the map.
    Reshape({3840, 400});
    Reshape({1280, 720});
    game.Quit();
    // Resized between the quit and the start, so the game meets the wide shape from its first
    // frame. Were the wide view's own edge stored in that session, the next start at 1280x720
    // would show it.
    game.Resize(3840, 400);
    game.Start(std::string(mainScene));
    game.RunSeconds(1.0);
    game.Quit();
    game.Resize(1280, 720);
    game.Start(std::string(mainScene));
    game.RunSeconds(1.0);
    EXPECT_NEAR(View().left, chosen, 0.01f);

    game.Quit();
    // A device with another name has no stored place. It starts wide and is narrowed afterwards,
    // and must still end at the left edge measured at the top.
    game.device = "another";
    game.Resize(3840, 400);
    game.Start(std::string(mainScene));
    game.Resize(1280, 720);
    game.RunFrames(3);
    EXPECT_NEAR(View().left, newPlayers, 0.01f) << "a new player's view starts at the map's left end";
}

TEST_F(MapFlowTest, TheBackdropsLeaveTheGpuWithTheMapAndComeBackWithIt) {
    // A row across the middle, where the backdrop shows between the levels' buttons.
    const auto middleRow = [&] {
        game.RunSeconds(1.0);
        const Texture picture = Graphics::Capture();
        // A pixel takes four bytes, so in a picture of 1280x720 the row starts at byte 1280 * 4 *
        // 360 = 1843200 and is 5120 long. The row is copied, because the picture is gone when the
        // lambda returns.
        const auto start = picture.Bytes().begin() + picture.Width() * 4 * (picture.Height() / 2);
        return std::vector(start, start + picture.Width() * 4);
    };
    // The first return to the map settles what stands on it.
    const auto leaveAndReturn = [&] {
        // No frame runs between Hide and the check, so the textures must leave the GPU within the
        // call itself.
        map().Hide();
        for (const Ref<Image>& backdrop : map().environmentHolograms)
            EXPECT_FALSE(backdrop->sprite->texture->gpu.data);
        map().Show();
    };
    leaveAndReturn();
    const std::vector<std::uint8_t> before = middleRow();
    // Held across the next hiding, which frees the data on the GPU but leaves the texture object.
    // The last check thus asks that the same texture is loaded again.
    const Texture& shown = *map().environmentHolograms.front()->sprite->texture;
    EXPECT_TRUE(shown.gpu.data);
    leaveAndReturn();
    EXPECT_EQ(middleRow(), before);
    EXPECT_TRUE(shown.gpu.data);
}

TEST_F(MapFlowTest, OnlyAnAffordableSphereJustAboveTheBestIsSuggested) {
    using namespace SpheresMediatorsHelper;
    const SharedData& shared = *game.Shared();
    // The list says which spheres are owned, counted from 0, while the economy counts from 1: the
    // price of sphere 2 makes index 1 the suggestion. A gap below the best one, as in {true,
    // false, true}, is not suggested.
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true}), -1);
    economy().AddCoins(economy().GetSphereCost(2));
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true}), 1);
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true, true}), 2);
    EXPECT_EQ(GetNextToUpgradeSphereIndex(shared, {true, false, true}), -1);

    // The order is worked out from the economy as it stands, so buying sphere 2 turns the answer
    // for 1 from NextComplete into Back.
    EXPECT_EQ(GetBuyOrder(shared, 1), BuyOrder::NextComplete);
    EXPECT_EQ(GetBuyOrder(shared, 2), BuyOrder::Forward);
    ASSERT_TRUE(economy().BuySphere(2));
    EXPECT_EQ(GetBuyOrder(shared, 1), BuyOrder::Back);
    EXPECT_EQ(GetBuyOrder(shared, 3), BuyOrder::NextIncomplete);
}

TEST_F(MapFlowTest, FeedbackOpensAnEscapedMailLink) {
    std::string link;
    // Keeps the link for the checks below, so no mail program is opened.
    Application::SetUrlOpener([&](const std::string& url) { link = url; });
    Settings::Set("feedbackAddress", "team@example.org");
    Tap("SettingsButton");
    Tap("SettingsWindow/Feedback");
    Tap("FeedbackWindow/Write");
    EXPECT_THAT(link, testing::StartsWith(
                          "mailto:team@example.org?subject=Brimo%20Trail%20-%20Feedback&body=%0D%0A"));
    // In a mail link a plus sign is a plain plus and no space, so spaces must be written as %20
    // and line breaks as %0D%0A. A raw one anywhere in the link fails here.
    EXPECT_EQ(link.find_first_of(" +\r\n"), std::string::npos);
}

TEST_F(MapFlowTest, AnArenaUnlockTakesTheCameraThere) {
    bool isOver = false;
    map().ShowUnlockEnvironment(3, {21, 22}, {&map(), [&] { isOver = true; }});
    // The callback comes when the camera's trip is over. An empty obstacle then means that a tap
    // on level 25 would reach it from where the camera stopped.
    ASSERT_TRUE(game.RunUntil([&] { return isOver; }, 2.0));
    EXPECT_EQ(Sight::AimAt("Level 25").obstacle, "");
}

TEST_F(MapFlowTest, ThePreviousSphereScreenPreviewsALockedSkinAndPutsThePlayersBack) {
    // The Ref turns false when its object is destroyed, which is how the test sees below that
    // closing the window ended the flow.
    const Ref<MediatorSphereSelect_old> flow =
        MediatorSphereSelect_old::Create(*game.Shared(), UpgradeSource_obsolete::User);
    Tap("SkinsButton");
    game.RunSeconds(0.5);
    // Skins are counted from 0 and tiers from 1, so Skin 2 asks for tier 3.
    Tap("Skin 2");
    EXPECT_TRUE(Sight::ShowsText("Tier 3\nrequired"));
    EXPECT_TRUE(Sight::ShowsText("Available at Level 6"));
    Tap("SphereSelectWindow/OK");
    EXPECT_FALSE(flow);
    EXPECT_TRUE(GameObject::Find("[SphereView] Ovi"));
}

TEST_F(MapFlowTest, ThePreviousSphereScreenAnimatesAnUpgrade) {
    MediatorSphereSelect_old::Create(*game.Shared(), UpgradeSource_obsolete::Auto);
    SphereSelectWindow& window = *menu().sphereSelectWindow;
    game.RunSeconds(1.0);
    const float speed = window.sliderTopSpeed->GetValue();
    // With the last argument true the slider is animated: it still has its old value right after
    // the call, and the higher one after a second and a half. The skin at index 1 loses its icon
    // at once with the animation's end, while index 2 keeps its own.
    window.SetTierDetails(2, 14, true);
    EXPECT_EQ(window.sliderTopSpeed->GetValue(), speed);
    game.RunSeconds(1.5);
    EXPECT_GT(window.sliderTopSpeed->GetValue(), speed);
    EXPECT_FALSE(Sight::IsShown(window.skins[1]->descriptionIcon->GetGameObject()));
    EXPECT_TRUE(Sight::IsShown(window.skins[2]->descriptionIcon->GetGameObject()));

    // The economy no longer grants upgrades.
    Tap("SphereSelectWindow/Upgrade");
    EXPECT_TRUE(window.skins[1]->IsLocked());
}

TEST_F(MapFlowTest, ThePreviousShortageWindowLeadsToTheShop) {
    const auto flow =
        MediatorNotEnoughCoins::Create(*game.Shared(), NotEnoughCoinsSource::BuyLevel, 420, {}, {});
    // The flow opens the newer window, so the test swaps in the older one by hand and ties its buy
    // button to the flow's handler for it. Without SetListeners the button would not lead back to
    // the flow.
    menu().notEnoughCoinsWindowNew->Hide(true);
    menu().notEnoughCoinsWindow->Show(false);
    menu().notEnoughCoinsWindow->SetDetails(420);
    menu().notEnoughCoinsWindow->SetListeners({flow, &MediatorNotEnoughCoins::OnOldBuy}, {});
    EXPECT_TRUE(Sight::ShowsText("420", "NotEnoughCoinsWindow"));
    Tap("NotEnoughCoinsWindow/Buy");
    EXPECT_FALSE(flow);
    // The shop's button can be tapped only if the purchase has led there.
    Tap("CoinShopWindow/CloseButton");
}

TEST_F(MapFlowTest, TheArenaNoticesNameTheirArenaAndClose) {
    const auto open = [&](const std::string& name) {
        // The window is placed beside the settings window, under the same parent, so it is drawn
        // and tapped like the others. Its components get two frames to start before Show is called
        // on it.
        const auto object = Resources::Instantiate("Prefabs/_MenuUI/" + name,
                                                   menu().settingsWindow->GetTransform().GetParent());
        game.RunFrames(2);
        object->GetComponent<UIWindow>()->Show(false);
        return object;
    };
    open("LockedArenaWindow")->GetComponent<LockedArenaWindow>()->SetDetails(2, 25);
    EXPECT_TRUE(Sight::ShowsText("to unlock Arena 2."));
    Tap("LockedArenaWindow/OK");
    // For arena 6 the window falls back on a fixed text in place of a name.
    open("UnlockedArenaWindow")->GetComponent<UnlockedArenaWindow>()->SetDetails(6, 25);
    EXPECT_TRUE(Sight::ShowsText("unknown full name"));
    Tap("UnlockedArenaWindow/OK");
    game.RunSeconds(0.5);
    // Holds only if both windows have given the map back when they closed.
    EXPECT_TRUE(DragMovesMap());
}

TEST_F(MapFlowTest, TheHelpCanGrowOutOfAPoint) {
    HelpGameplayWindow& window = *menu().helpGameplayWindow;
    // The point lies far left of the middle of a 1280 wide screen, at half its height. Early in
    // the transition the window must therefore stand left of its final place, which is 0.
    window.SetScreenPointForTransition({100.0f, 360.0f});
    window.Show(false);
    game.RunFrames(2);
    EXPECT_LT(window.GetTransform().GetLocalPosition().x, -100.0f);
    game.RunSeconds(1.0);
    EXPECT_NEAR(window.GetTransform().GetLocalPosition().x, 0.0f, 0.1f);
}

TEST_F(MapFlowTest, RatingAndMoreGamesOpenTheirPages) {
    std::vector<std::string> links;
    Application::SetUrlOpener([&](const std::string& url) { links.push_back(url); });
    Settings::Set("applicationId", "org.example.trail");
    Settings::Set("moreGamesUrl", "https://example.org/more");

    // Both answers close the window, but the exact list of links below has one store link, so a
    // refusal opens nothing.
    for (const char* answer : {"ReviewWindow/Refuse", "ReviewWindow/Rate"}) {
        menu().reviewWindow->Show(false);
        Tap(answer);
        EXPECT_FALSE(menu().reviewWindow->isVisible);
    }
    // The game never shows this button, so it has yet to start, which hides it.
    game.Shared()->UI->recommandButton->GetGameObject().SetActive(true);
    game.RunFrames(2);
    game.Shared()->UI->recommandButton->Show(true);
    Tap("MoreGames");
    EXPECT_THAT(links,
                testing::ElementsAre("market://details?id=org.example.trail", "https://example.org/more"));

    Tap("SettingsButton");
    Tap("SettingsWindow/Review");
    EXPECT_TRUE(Scene::FindComponent<ReviewView>());
}

TEST_F(MapFlowTest, TheReviewIsAskedForOnlyOnce) {
    for (const bool isAsked : {true, false}) {
        // The flag is static and outlives the reload. The game lowers it once it has decided
        // whether to ask, so waiting for that works in both passes, also in the one where no view
        // appears.
        TamselUtilsTools::isFinishHigherThan4 = true;
        Scene::Reload();
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([&] { return !TamselUtilsTools::isFinishHigherThan4; }, 20.0));
        const Ref<ReviewView> view = Scene::FindComponent<ReviewView>();
        EXPECT_EQ(static_cast<bool>(view), isAsked);
        // Removed before the second pass, so that a view found there could only be a new one.
        if (view) Scene::Destroy(view->GetGameObject());
    }
}

TEST_F(MapFlowTest, AdRemovalOutlivesAResetOfProgressByBeingRestored) {
    Settings::Set("platform", "OSXPlayer");
    const auto restore = [&](const char* outcome) {
        menu().buttonRestorePurchases->Show(true);
        Tap("MenuHud/Restore");
        game.RunSeconds(0.5);
        EXPECT_TRUE(Sight::ShowsText(Localization::Translate(outcome))) << outcome;
        Tap("Panel/OK");
    };
    // Nothing has been bought yet, so there is nothing to restore. The same tap succeeds at the
    // end, after the purchase and the reset.
    restore("RestoreFail");
    for (const char* control : {"MenuHud/RemoveAds", "RemoveAdsWindow/Buy", "Accept", "Panel/OK"})
        Tap(control);

    menu().settingsWindow->OnResetProgressionButton();
    game.RunSeconds(10.0);
    // Makes sure that the reset took the purchase out of the progress, as the restore would prove
    // nothing otherwise.
    ASSERT_FALSE(economy().HasPurchasedRemoveAds());
    restore("RestoreSuccess");
    EXPECT_TRUE(economy().HasPurchasedRemoveAds());
    EXPECT_TRUE(DragMovesMap());
}

TEST_F(MapFlowTest, APackThatCannotBeKeptIsNotReportedAsBoughtAndComesAtTheNextStart) {
    game.AllowError("Could not save");
    // Refuses writes of the preferences alone, so the purchase goes through up to the point where
    // the coins have to be kept.
    Files::SetGate([](Files::Operation, const std::filesystem::path& file) {
        return file.filename() != "preferences.json";
    });
    // A purchase that could not be stored must say so, leave its window open for another try and
    // add no coins. It is tried from both windows that sell packs.
    const auto buy = [&](std::string_view button, std::string_view window) {
        Tap(button);
        Tap("Accept");
        game.RunSeconds(0.5);
        EXPECT_TRUE(Sight::ShowsText(Localization::Translate("BuyFail"))) << window;
        EXPECT_TRUE(Sight::IsShown(window)) << window;
        EXPECT_EQ(economy().GetCoins(), 0);
        Tap("Panel/OK");
    };
    Tap("MenuHud/Shop");
    buy("CoinShopWindow/Pack 2/Buy", "CoinShopWindow");
    Tap("CoinShopWindow/CloseButton");
    Tap("Level 2");
    buy("NotEnoughCoinsWindowNew/Pack/Buy", "NotEnoughCoinsWindowNew");

    // Both packs come once the disk takes them, and only once.
    for (int start = 0; start < 2; ++start) {
        game.Kill();
        game.Start(mainScene);
        EXPECT_EQ(economy().GetCoins(), 2 * 3200);
    }
}

TEST_F(MapFlowTest, AResetOfProgressIsNotUndoneByTheOldProgressOnItsWayOut) {
    const int freshCoins = economy().GetCoins();
    // With no server the queued progress cannot be uploaded, so an empty queue at the end is the
    // work of the reset.
    game.SetServerRunning(false);
    economy().AddCoins(500);
    // Together with the coins, the session and the queued race make up old progress that could
    // come back after the reset.
    ASSERT_EQ(economy().StartSession(1, {MissionTypes::Finish}), StartSessionStatus::SUCCESS);
    GameRecord record;
    ASSERT_TRUE(game.Shared()->progressManager->AddProgress(
        BackendUtils::CreateBackendProgress(economy(), record, 9000, 0, BackendRaceStatus::Finished)));

    menu().settingsWindow->OnResetProgressionButton();
    // The window loses the focus in the same frame, and the map saves what it holds.
    SessionManager::OnApplicationEnteredBackground.Raise(GameSessionStatus::Map);
    game.RunSeconds(10.0);
    EXPECT_EQ(economy().GetCoins(), freshCoins);
    EXPECT_EQ(game.Shared()->progressManager->GetProgressQueueLength(), 0);
}

}  // namespace

}  // namespace Brimo
