/*
 * Covers the small helpers the game code leans on: the game timer, text and player name
 * formatting, parsers, geometry, contact lists, component removal, singletons, simulated dates and
 * camera maths. Most tests are independent tables or single calls with results worked out by hand.
 * Those about timers, contacts and components drive the engine through frames, because their
 * effects depend on updates or on objects being destroyed. The name tests replace the
 * signedInUserName hook, and what they expect before and after that differs.
 */
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "foundation/GameCommon.h"
#include "foundation/Layers.h"
#include "foundation/Singleton.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "foundation/util/ActiveCollisions.h"
#include "foundation/util/CameraUtils.h"
#include "foundation/util/ColorUtils.h"
#include "foundation/util/DebugUtils.h"
#include "foundation/util/EventManager.h"
#include "foundation/util/FloatExtensions.h"
#include "foundation/util/GeometryUtils.h"
#include "foundation/util/HousekeepingComponents.h"
#include "foundation/util/RectTransformUtils.h"
#include "foundation/util/Utils.h"
#include "foundation/util/UtilsOld.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, TheTimerCountsOnlyWhileItAndTheGameRun) {
    GameTimer& timer = *GameTimer::Create("Timer");
    // Each round adds its seconds once; the second at scale zero and the second after StopTimer
    // add nothing. Starting again continues from the old count, so 1.5 + 2.0 gives 3500 ms.
    for (const double seconds : {1.5, 2.0}) {
        timer.StartTimer();
        RunSeconds(seconds);
        Time::SetScale(0.0f);
        RunSeconds(1.0);
        Time::SetScale(1.0f);
        timer.StopTimer();
        RunSeconds(1.0);
    }
    EXPECT_EQ(timer.GetTime(), 3500);
    EXPECT_EQ(timer.ToString(), "00:03.50");
}

TEST_F(HelpersTest, TheTimerStopsAtItsLimitUntilReset) {
    GameTimer& timer = *GameTimer::Create("Timer");
    timer.StartTimer();
    Time::SetFixedStep(0.0);
    // At a hundredfold speed 37 seconds become 3700, past the hour, and the timer holds at
    // 59:59.999.
    Time::SetScale(100.0f);
    RunSeconds(37.0);
    EXPECT_EQ(GameCommon::FormatGameTime(timer.GetTime(), true, 80), "59:59<size=80%>.999</size>");
    bool wasCalled = false;
    // Starting a timer that already stands at its limit does not count on; it reports the limit
    // through this callback and stays in hitlimit until ResetTimer.
    timer.StartTimer({this, [&] { wasCalled = true; }});
    RunFrames();
    EXPECT_TRUE(wasCalled);
    EXPECT_EQ(timer.State(), GameTimer::TimerState::hitlimit);
    timer.ResetTimer();
    EXPECT_EQ(timer.GetTime(), 0);
}

TEST_F(HelpersTest, TextsComeOutAsThePlayerShouldSeeThem) {
    using namespace GameCommon;
    // The table pins the edges: 65123 ms splits into 1:05 and .123, a negative time shows as zero,
    // and 59.999 s rounds up to 1:00 and not 0:60. Names are cut after 15 characters, not bytes,
    // as the Chinese one shows.
    const std::pair<std::string, const char*> cases[]{
        {FormatGameTime(65123, true, 80), "1:05<size=80%>.123</size>"},
        {FormatGameTime(0, false, 80), "--:--"},
        {FormatGameTime(-5, true, 70), "0:00<size=70%>.000</size>"},
        {FormatTime(59.999f, false, false), "1:00"},
        {FormatTime(5, false, true), "0:05"},
        {FormatTime(5, false, false), "5"},
        {FormatTime(3725, false, true), "1:02:05"},
        {FormatTime(0, true, true), ""},
        {Utils::FormatNumeral(2) + Utils::FormatNumeral(21), "2nd21th"},
        {CheckPlayerName("  Ada "), "Ada"},
        {CheckPlayerName(" "), "PlayerName"},
        {CheckPlayerName("一二三四五六七八九十一二三四五六"), "一二三四五六七八九十一二三四五"},
        {TamselUtilsTools::formatDateTime("3605"), "1小时0分钟5秒"},
        {ColorUtils::ToHex(ColorUtils::FromInt(0xff8000)), "FF8000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Set after the table, whose blank name expects "PlayerName". From here on that default name
    // stands for no choice and gives way to the account name, cut to 15 characters, while a chosen
    // name such as "Ada" stays.
    signedInUserName = [] { return "A rather long account name"; };
    EXPECT_EQ(CheckPlayerName("PlayerName"), "A rather long a");
    EXPECT_EQ(CheckPlayerName("Ada"), "Ada");
    EXPECT_THAT(Utils::GenerateUniqueID(), testing::MatchesRegex("10-13(-[0-9A-F]+){3}"));
}

TEST_F(HelpersTest, ANameThatHidesWhatItHoldsIsRefusedOrCleaned) {
    using namespace GameCommon;
    using enum PlayerNameFault;
    const std::string zeroWidths = "\u200B\u200C\u200D\u2060\uFEFF";
    const struct {
        // A std::string with its own length, since one of the names contains a NUL that would end
        // a plain C string.
        std::string name;
        PlayerNameFault fault;
        std::string fitted;  ///< For no one to be asked.
    } cases[]{
        {"Ada", None, "Ada"},
        {"", None, ""},
        {"Ada Lovelace", None, "Ada Lovelace"},
        {"\u3000Ada\u00A0", None, "\u3000Ada\u00A0"},
        {"一二三四五六七八九十一二三四五", None, "一二三四五六七八九十一二三四五"},
        {"Ali\u200F", HiddenCharacter, "Ali"},
        {"Ann\u202EX", HiddenCharacter, "AnnX"},
        {"\u2067a\tb\x7f", HiddenCharacter, "ab"},
        {std::string("a\0b", 3), HiddenCharacter, "ab"},
        {"\u061C", HiddenCharacter, "PlayerName"},
        // Hidden anywhere, beside characters that show.
        {"A\u200Dli", HiddenCharacter, "Ali"},
        {"Bo\u200Bb", HiddenCharacter, "Bob"},
        {"\u3164Bob", HiddenCharacter, "Bob"},
        {"\uFEFFBob", HiddenCharacter, "Bob"},
        {"Bo\u00ADb", HiddenCharacter, "Bob"},
        {"Bob\U000E0041", HiddenCharacter, "Bob"},
        {"Bob\uFFF9x\uFFFAy\uFFFB", HiddenCharacter, "Bobxy"},
        {"Bob\u2028", HiddenCharacter, "Bob"},
        {"Bob\u2029\u2061\u0600\U0001D173", HiddenCharacter, "Bob"},
        {"Bob\uFE0F\u180E\uFDD0\U0001FFFF", HiddenCharacter, "Bob"},
        {"0123456789abcdefg", TooLong, "0123456789abcde"},
        {std::string(15, ' ') + "Ada", TooLong, "PlayerName"},
        {"   ", NothingVisible, "PlayerName"},
        {"\u2800\u3000\u00A0\u2003", NothingVisible, "PlayerName"},
        {zeroWidths, HiddenCharacter, "PlayerName"},
        {"\u3164\u3164", HiddenCharacter, "PlayerName"},
        {"\u115F\uFFA0\u2800\u3000\u00A0\u00AD", HiddenCharacter, "PlayerName"},
        {"\uFE0F\U000E0041", HiddenCharacter, "PlayerName"},
    };
    // Hidden characters win over the other faults: a name made only of zero widths is reported as
    // HiddenCharacter, not NothingVisible. Fifteen spaces before "Ada" are TooLong, and the cut
    // leaves nothing visible, so the default name results.
    for (const auto& [name, fault, fitted] : cases) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(FindPlayerNameFault(name), fault);
        EXPECT_EQ(FitPlayerName(name), fitted);
        // A fitted name must pass the check itself, or a player could be given a name that is
        // refused later.
        EXPECT_EQ(FindPlayerNameFault(FitPlayerName(name)), None);
    }

    // Whatever the platform calls its user, the name shown passes.
    EXPECT_EQ(CheckPlayerName(" \u200FAda\u202E "), "Ada");
    EXPECT_EQ(CheckPlayerName(zeroWidths), "PlayerName");
    signedInUserName = [] { return "Ann\u202EX"; };
    EXPECT_EQ(CheckPlayerName("\u3164"), "AnnX");
    signedInUserName = [] { return "\u200B\u202E"; };
    // When the account name has nothing left after cleaning either, the fixed default is the last
    // resort.
    EXPECT_EQ(CheckPlayerName("PlayerName"), "PlayerName");
}

TEST_F(HelpersTest, ParsersGiveADefinedResultForBadText) {
    // The first part is joined with the next two, each padded to three digits: 1, 000, 019 gives
    // 1000019, and 1, 1000, 000 gives 11000000. A fourth part is ignored. Too few parts, a letter,
    // or a result beyond int such as 9999000000 gives 0.
    const std::pair<const char*, int> versions[]{{"1.0.19", 1000019},    {"1.0.5.9", 1000005},
                                                 {"1.1000.0", 11000000}, {"1.0", 0},
                                                 {"1.a.0", 0},           {"9999.0.0", 0}};
    for (const auto& [text, number] : versions) EXPECT_EQ(Utils::ConvertVersionToInt(text), number) << text;

    EXPECT_EQ(ColorUtils::FromHex("FA4610"), Color::Hex(0xfa4610));
    // In the short form each digit is doubled: f803 reads as ff, 88, 00 and alpha 33, which is 51
    // / 255 = 0.2.
    EXPECT_EQ(ColorUtils::FromHex("f803"), Color::Hex(0xff8800, 0.2f));
    // The last text has eight characters but starts with a sign, which a lenient number parser
    // would accept.
    for (const char* bad : {"", "red", "12345", "-1234567"})
        EXPECT_EQ(ColorUtils::FromHex(bad), Colors::clear) << bad;
}

TEST_F(HelpersTest, Arithmetic) {
    // Halves go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
    EXPECT_EQ(Round_(Vec2(2.5f, 3.5f), 0), Vec2(2, 4));
    EXPECT_EQ(ColorUtils::FromHSV(120, 1, 1, 1), Colors::green);
    EXPECT_EQ(ColorUtils::Lighten({0, 0, 0, 0.5f}, 2), Colors::white);

    float t = 0;
    Vec3 point;
    // The sphere's centre lies 5 ahead and its radius is 1, so the near hit is at 4. The same
    // sphere behind the origin must not count as a hit.
    EXPECT_TRUE(GeometryUtils::IntersectRaySphere({}, {0, 0, 5}, 1, t, point));
    EXPECT_THAT(point, IsNear({0, 0, 4}));
    EXPECT_FALSE(GeometryUtils::IntersectRaySphere({}, {0, 0, -5}, 1, t, point));

    Screen::Set(2000, 1500, 100.0f);
    EXPECT_EQ(UtilsOld::GetScreenTouchMultiplier(), 0.5f);
    Screen::Set(2000, 1500, 326.0f);
    EXPECT_NEAR(UtilsOld::GetScreenTouchLimit(true, 60), 150 / 1.66, 0.01);
    EXPECT_EQ(UtilsOld::GetScreenTouchLimit(true, 240), 75.0f);

    RectTransform& rect = RectTransform::Of(GameObject::Create<RectTransform>("Rect"));
    rect.SetLocalScale(Vec3(2.0f));
    // Taken before the pivot changes: SetPivot has to move the position along so that the
    // rectangle stays put, and the scale of 2 exposes a shift computed without it.
    const Vec3 corner = rect.GetWorldCorners()[0];
    RectTransformUtils::SetPivot(rect, Anchor::topLeft);
    EXPECT_THAT(rect.GetWorldCorners()[0], IsNear(corner));
}

TEST_F(HelpersTest, ContactsAreKeptOnePerColliderAndOutliveNoObject) {
    auto& floor = Spawn<BoxCollider>("Floor");
    floor.GetGameObject().SetLayer(Layers::TerrainStatic);
    floor.GetGameObject().tag = "Slippery";
    Collision contact;
    contact.collider = floor;
    contact.gameObject = floor.GetGameObject();
    ActiveCollisions contacts;
    EXPECT_TRUE(contacts.TryToAddCollision(contact, false));
    // Marks the second contact, so that the velocity read below tells which of the two was kept.
    // The flag decides: false refuses a collider already listed, true replaces its entry.
    contact.relativeVelocity.x = 1;
    EXPECT_FALSE(contacts.TryToAddCollision(contact, false));
    EXPECT_TRUE(contacts.TryToAddCollision(contact, true));

    std::vector<Collision> ground;
    contacts.GetCollisionsWithLayerMask(Layers::Ground, ground);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0].relativeVelocity.x, 1);
    EXPECT_TRUE(contacts.HasCollisionWithTag("Slippery"));

    // The entry stays in the list after its object is gone, but queries skip it. The vector passed
    // in still holds the old result, so the query must empty it first.
    Scene::DestroyImmediate(contact.gameObject);
    contacts.GetCollisionsWithLayerMask(Layers::Ground, ground);
    EXPECT_TRUE(ground.empty());
    EXPECT_FALSE(contacts.HasCollisionWithTag("Slippery"));
    // Removal still finds the entry by its dead collider, so an exit reported after the
    // destruction can clean up.
    EXPECT_TRUE(contacts.TryToRemoveCollision(contact));
}

// Deriving from RequireComponent ties Motor to a rotator on the same object, which then cannot be
// removed while Motor is there.
struct Motor : Component, RequireComponent<SceneObjectRotator> {};
struct Lonely : Singleton<Lonely> {};

TEST_F(HelpersTest, ARequiredComponentGoesOnlyAfterWhatRequiresIt) {
    GameObject& object = Spawn<SceneObjectRotator>().GetGameObject();
    object.AddComponent<Motor>();
    ExpectError("Test: Cannot destroy component 'SceneObjectRotator'");
    // Motor is spared by the filter and still needs the rotator, so the rotator is refused with
    // the expected error and all three components remain.
    Utils::DestroyAllComponents(object, true, {IsKindOf<Motor>});
    EXPECT_EQ(object.Components().size(), 3u);
    // Without the filter Motor goes as well, which frees the rotator. The frames are needed
    // because this removal is not immediate.
    Utils::DestroyAllComponents(object, false);
    RunFrames();
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(HelpersTest, ASingletonIsLookedForUntilItExists) {
    ExpectError("is needed in the scene, but there is none.");
    EXPECT_FALSE(Lonely::Instance());
    Lonely& lonely = Spawn<Lonely>();
    // The failed lookup above must not be remembered, or the component spawned since would stay
    // unseen.
    EXPECT_EQ(Lonely::Instance().Get(), &lonely);
}

TEST_F(HelpersTest, ListsFoldersBeforeFiles) {
    ASSERT_TRUE(Files::Write(dataFolder / "top/a", std::string(1500, 'x')) &&
                Files::Write(dataFolder / "top/sub/b", ""));
    // A megabyte is a million bytes here, so 1500 bytes print as 0.0015. The subfolder comes
    // before "a" in spite of its name, and its depth adds one tab.
    EXPECT_EQ(DebugUtils::ListDirectory(dataFolder / "top"),
              "\ttop : files size = 0.0015 MB\n\t\tsub : files size = 0.0000 MB\n\t\t\tb : size = 0.0000 "
              "MB\n\t\ta : size = 0.0015 MB\n");
}

TEST_F(HelpersTest, BinaryDatesAreMeasuredFromTheSimulatedClock) {
    const DateTime start = DateTime::FromCalendar(2026, 5, 1);
    TimeHack::Init(start);
    TimeHack::active = true;
    TimeHack::AdvanceTime(3725.25f);
    // Bit 62 lies above the ticks and marks the date as universal. It has to be stripped before
    // subtracting, or the difference would be off by that huge amount.
    const std::int64_t universal = start.ticks | std::int64_t{1} << 62;
    // The stored date is now 3725.25 s in the past, so the remaining time is negative and the
    // passed time positive: one hour, two minutes and 5.25 seconds.
    EXPECT_EQ(TimeUtils::GetRemainingTimeInSeconds(universal), -3725.25f);
    EXPECT_EQ(TimeUtils::GetTimeString(TimeUtils::GetPassedTimeInSeconds(universal), true, true, true),
              "1:02:05.25");
}

TEST_F(HelpersTest, TheHashTakesWordsAndTheTail) {
    // Fifteen bytes do not divide into whole words, so the tail is hashed too, and a closing 255
    // shows whether its bytes are taken as unsigned.
    const std::uint8_t bytes[]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 255};
    EXPECT_EQ(TamselUtilsTools::MakeHashValue(bytes, 7), 0xe95c25fdd423bad1u);
}

TEST_F(HelpersTest, CameraGeometry) {
    Screen::Set(2000, 1000);
    Camera& camera = Spawn<Camera>();
    camera.fieldOfView = 90.0f;
    // The screen is twice as wide as high, so 90 degrees of height become 2 * atan(2 * tan 45°) =
    // 126.87 degrees of width.
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(camera, true), 126.87f, 0.01f);
    camera.GetTransform().SetPosition({0, 0, -2});
    Transform& target = GameObject::Create("Target").GetTransform();
    target.SetPosition({1, 0, 0});
    // The target is 2 ahead of the camera and 1 to the side. On the plane at z = 4, which is 6
    // ahead, the same line of sight passes 3 to the side.
    EXPECT_THAT(GeometryUtils::WorldPositionForRectTransform(target, camera, 4), IsNear({3, 0, 4}));
}

TEST_F(HelpersTest, HousekeepingComponentsDoTheirOneJob) {
    // Held through a Ref, which turns false once the object is destroyed; a plain reference would
    // dangle after the frames below.
    const Ref<GameObject> doomed = Spawn<DestroyOnAwake>().GetGameObject();
    GameObject& moved = GameObject::Create("Moved");
    moved.GetTransform().SetPosition({1, 2, 3});
    moved.AddComponent<ResetTransformOnAwake>();
    moved.AddComponent<SceneObjectRotator>().speed = {0, 90, 0};
    // One second at 90 degrees a second turns forward to the right. The wide tolerance leaves room
    // for the rotation being added in frame steps.
    RunSeconds(1.0);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(moved.GetComponent<ResetTransformOnAwake>());
    EXPECT_EQ(moved.GetTransform().GetPosition(), Vec3(0.0f));
    EXPECT_THAT(moved.GetTransform().Forward(), IsNear(Dir::right, 0.03f));

    std::string heard;
    EventManager::OnTest.Add(this, [&](const std::string& a, const std::string& b) { heard = a + b; });
    EventManager::FireTest("a", "b");
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace Brimo
