/*
 * Checks what comes back from storage at a later start, above all when it is damaged, missing or
 * out of date. A test writes a text through UserPrefs or a file through FileHandler, calls the
 * loader that reads it, and looks at the static state or the object that results. Where a second
 * launch matters, Restart stands between two loads in the same test. Time moves by RunSeconds and
 * DateTime::SetNow, so play time and time away can be compared with known numbers.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/ABTesting.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

using FoundationStorageTest = GameTest;
using enum GameSessionStatus;

TEST_F(FoundationStorageTest, AMalformedVectorGivesTheWholeDefault) {
    UserPrefs::SetVector3("v", {0.1f, 2, -3});
    EXPECT_EQ(UserPrefs::GetVector3("v", {}), Vec3(0.1f, 2, -3));
    // Too few parts, too many, a part that is no number, and one that is not finite. "1|x|3" has
    // to give 9, 9, 9 and not 1, 9, 3.
    for (const char* text : {"1|2", "1|2|3|4", "1|x|3", "1|nan|3"}) {
        UserPrefs::SetString("v", text);
        EXPECT_EQ(UserPrefs::GetVector3("v", Vec3(9)), Vec3(9)) << text;
    }
}

TEST_F(FoundationStorageTest, DamagedRecordsCountAsAbsent) {
    // The 5 is fine by itself, but the list has the wrong type for its field, and one bad field
    // drops the whole record: the value reads 0.
    UserPrefs::SetString("ABTestingData", R"({"ABtestSegmentValue": 5, "CurrentABTestSegment": []})");
    ABTesting::Init();
    EXPECT_EQ(ABTesting::ABtestSegmentValue(), 0);
    // The first text is no JSON at all; the second is valid JSON whose time cannot be parsed.
    for (const char* text : {"{", R"({"DateTimeOnApplicationPausedString": "yesterday"})"}) {
        UserPrefs::SetString("StoredSessionManagerData", text);
        ResourceHandler::LoadSessionManager();
        EXPECT_EQ(SessionManager::CurrentSessionStatus(), Loading);
        EXPECT_EQ(SessionManager::TimeSinceQuit(), 0.0f);
    }
}

TEST_F(FoundationStorageTest, ASessionCarriesOverToTheNextLaunch) {
    const DateTime start = DateTime::FromCalendar(2026, 5, 1);
    DateTime::SetNow(start);
    ResourceHandler::LoadSessionManager();
    // Writes during the pause itself, so the check for "late" after the restart shows that what a
    // handler stores at that moment is still saved.
    SessionManager::OnApplicationEnteredBackground.Add(
        this, [](GameSessionStatus) { UserPrefs::SetInt("late", 1); });
    SessionManager::SetSessionStatus(InLevel);
    RunSeconds(3.0);
    Application::SetPaused(true);
    RunSeconds(2.0);
    Restart();

    DateTime::SetNow(start.AddSeconds(103.5));
    ResourceHandler::LoadSessionManager();
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 3.0f, 0.01f);
    // Counted from the pause at 3 seconds: 103.5 - 3 = 100.5, within the tolerance. Counted from
    // the restart at 5 seconds it would be 98.5 and fail.
    EXPECT_NEAR(SessionManager::TimeSinceQuit(), 101.0f, 1.0f);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), InLevel);
    EXPECT_TRUE(UserPrefs::HasKey("late"));
}

TEST_F(FoundationStorageTest, TimeInTheBackgroundIsNoPlayTime) {
    ResourceHandler::LoadSessionManager();
    RunSeconds(1.0);
    Application::SetCovered(true);
    RunSeconds(4.0);
    engine->Quit();
    Restart();
    ResourceHandler::LoadSessionManager();
    // One second in front and four covered: quitting while covered must not add the four.
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 1.0f, 0.01f);
}

// Destroys its own object at once, so a Ref to the level turns false as soon as it is unloaded.
// The 7 matches the level ID under which the test loads it.
struct StubLevel : Component, IUnloadableLevel {
    int Unload() override {
        Scene::DestroyImmediate(GetGameObject());
        return 7;
    }
};

TEST_F(FoundationStorageTest, OneLevelIsLoadedAtATimeAndABadBundleGivesNone) {
    Application::SetStreamingAssetsFolder(dataFolder);
    StoredTypes::Register<StubLevel>();
    Bundle bundle;
    bundle.AddTemplate("007_v02", Spawn<StubLevel>().GetGameObject());
    const auto folder = AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath();
    // Level 7 in version 2 is looked up as "007_v02", with three and two digits.
    ASSERT_TRUE(FileHandler::SaveFile(folder, "007_v02", bundle.ToBytes()));
    // Cut off after 20 bytes, so the file is found but cannot be read as a bundle.
    ASSERT_TRUE(FileHandler::SaveFile(folder, "008_v00", bundle.ToBytes().substr(0, 20)));

    const Ref<StubLevel> level = ResourceHandler::LoadLevel<StubLevel>(7, 2);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetName(), "LEVEL");

    ExpectError("008_v00");
    ExpectError("Level asset bundle not found for levelID:8 levelVersion:0");
    EXPECT_FALSE(ResourceHandler::LoadLevel<StubLevel>(8, 0));
    // The old level goes even though the new one fails to load, so a failed LoadLevel leaves no
    // level at all.
    EXPECT_FALSE(level);
    EXPECT_EQ(CountLogged("Level 7 unloaded"), 1);
    EXPECT_EQ(ResourceHandler::GetLevelResourceName(-1, -1), "__v");
}

TEST_F(FoundationStorageTest, AnObjectInTheSceneIsUsedAndAMissingTemplateGivesNone) {
    StubLevel& existing = Spawn<StubLevel>("Game");
    EXPECT_EQ(ResourceHandler::LoadGameplay<StubLevel>().Get(), &existing);
    ExpectError("PART 'Wheel' NOT FOUND at Resources/Prefabs/_Spheres/None");
    EXPECT_FALSE(ResourceHandler::LoadSpherePart("Wheel", "None"));
}

TEST_F(FoundationStorageTest, ASegmentIsDrawnOnlyForANewVersionAndThenKept) {
    UserPrefs::Init();
    ABTesting::Init();
    EXPECT_EQ(ABTesting::CurrentABTestSegment(), ABTestSegments::NotSegmented);
    UserPrefs::isNewVersion = true;
    ABTesting::Init();
    UserPrefs::isNewVersion = false;
    // With the flag off nothing is drawn, so the segment expected below can only be the one kept
    // from the call before.
    ABTesting::Init();
    EXPECT_EQ(ABTesting::CurrentABTestSegment(), ABTestSegments::v1_0_0_AllUsers);
}

TEST_F(FoundationStorageTest, ComingBackFromAPurchaseRestoresTheStatus) {
    ResourceHandler::LoadSessionManager();
    SessionManager::SetSessionStatus(Map);
    SessionManager::SetSessionStatus(IAP);
    GameSessionStatus told = Unknown;
    SessionManager::OnApplicationResumed.Add(this, [&](GameSessionStatus status) { told = status; });
    // The pause falls in the IAP status. Resuming goes back to the status before it, Map, and IAP
    // becomes the previous one.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(told, Map);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), IAP);
}

}  // namespace
}  // namespace Brimo
