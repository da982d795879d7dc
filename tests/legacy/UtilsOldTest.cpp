/*
 * Checks the legacy helpers by exact result: file suffixes, number, colour and time texts,
 * touches, grid boxes and folder listings. Each test stands alone, with engine state such as the
 * screen size or the mouse set first and the helper asked afterwards. The input test must run
 * frames between feeding an event and reading it.
 */
#include "legacy/UtilsOld.h"

#include <fstream>

#include "engine/core/DataError.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Brimo::UtilsOld {
namespace {

using namespace std::chrono_literals;
using UtilsOldTest = EngineTest;

TEST_F(UtilsOldTest, FileSuffixesFollowTheScreen) {
    const std::tuple<int, int, const char*> screens[] = {{1136, 640, "~iphone5@2x"},
                                                         {1280, 800, ""},
                                                         {2048, 1536, "~ipad@2x"},
                                                         {1024, 768, "~ipad"},
                                                         {480, 320, "~iphone"}};
    for (const auto& [width, height, suffix] : screens) {
        Screen::Set(width, height);
        EXPECT_EQ(getFileNameDeviceSuffix(), suffix);
        EXPECT_EQ(stripFileNameDeviceSuffix(fmt::format("ball{}.png", suffix)), "ball.png");
    }
}

TEST_F(UtilsOldTest, NumbersSurviveTheirTexts) {
    // Both 0.125 and 0.375 are exact in binary, so these are true ties, and they go to the even
    // digit: 0.12 and 0.38.
    EXPECT_EQ(Vector3ToString({0.125f, 0.375f, -2}, 2), "0.12;0.38;-2.00");
    EXPECT_EQ(StringToQuaternion(QuaternionToString({0.5f, 0.25f, 0, 1}, 3)), Quat(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(StringToVector3("1;2"), Vec3(0.0f));
    // The last kept digit goes up: 314.159 hundredths become 315, where the nearest would be 314.
    EXPECT_FLOAT_EQ(roundZecimals(3.14159f, 2), 3.15f);
    EXPECT_EQ(ColorToHex(HexToColor("0a80Ff").value()), "0A80FF");
    EXPECT_FALSE(HexToColor("0a80"));
    EXPECT_EQ(roundZecimals(3.14f, 0), 3.14f);

    // 26 hours carry into one day and 2 hours, and 4500 ms into 4 s and 500 ms. In -90 s each part
    // has the sign, and the zero milliseconds are left out.
    const std::vector<TimeSpan> spans{26h + 3min + 4500ms, -90s};
    std::vector<TimeSpan> decoded;
    EXPECT_EQ(EncodeTimeSpanList(spans, '|'), "1,2,3,4,500|0,0,-1,-30");
    // The empty entry and "7,7" make the result false but add nothing, and the good entries around
    // them are still decoded in order.
    EXPECT_FALSE(DecodeTimeSpanList("1,2,3,4,500||7,7|0,0,-1,-30", decoded, '|'));
    EXPECT_EQ(decoded, spans);
    EXPECT_THROW(DecodeTimeSpan("1,2,x,4"), DataError);
}

TEST_F(UtilsOldTest, ColoursLightenShortOfWhiteAndPackIntoNumbers) {
    const Color color{0.5f, 0.0f, 1.0f, 0.25f};
    // Each channel moves half of its way to 1, so 0.5 becomes 0.75 and 0 becomes 0.5, while alpha
    // stays. An amount of 1.5 leaves the colour as it is.
    EXPECT_EQ(lightenColor(color, 0.5f), (Color{0.75f, 0.5f, 1.0f, 0.25f}));
    EXPECT_EQ(lightenColor(color, 1.5f), color);
    EXPECT_FLOAT_EQ(DesaturateColor(color, 1.0f).g, 0.25f);
    EXPECT_EQ(ColorFromHSV(90.0f, 1.0f, 1.0f, 1.0f), (Color{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(ColorToHex(IntToColor(0x0a80ff)), "0A80FF");
}

TEST_F(UtilsOldTest, TheMouseStandsInForAFinger) {
    InputFeed::MoveMouse({30, 40});
    RunFrames();
    EXPECT_EQ(getTouchPositionVector3(0), Vec3(0.0f));
    InputFeed::SetMouseButton(0, true);
    RunFrames();
    EXPECT_EQ(getTouchCount(), 1);
    EXPECT_EQ(getTouchPositionVector3(0), Vec3(30, 40, 0));

    InputFeed::SetMouseButton(0, false);
    RunFrames(2);
    InputFeed::FingerDown(7, {50, 60});
    RunFrames();
    EXPECT_EQ(getTouchPositionVector3(0), Vec3(50, 60, 0));
    EXPECT_TRUE(getTouchForFingerId(Input::Touches().front().fingerId));
    EXPECT_FALSE(getTouchForFingerId(99));
}

TEST_F(UtilsOldTest, BoxesTurnOnTheGridAndAlign) {
    const Bounds box{{-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}};
    const Bounds turned = Rotate90Bounds(box, {90, 0, 0});
    EXPECT_THAT(turned.Size(), IsNear(Vec3(1, 3, 2)));
    // The shift by half a unit keeps the faces on their grid lines: y now runs from -2 to 1 and z
    // from -1.5 to 0.5. Around the old centre, a height of 3 would end at 1.5, between the lines.
    EXPECT_THAT(turned.Center(), IsNear(Vec3(0, -0.5f, -0.5f)));
    // Left and out puts the box's upper face on the target's lower one, 4 - 1 = 3. Right and in
    // puts both upper faces together, 10 - 1.5 = 8.5.
    EXPECT_EQ(GetPositionAlignYLeftOut(box, {Vec3(4), Vec3(10)}), Vec3(0, 3, 0));
    EXPECT_EQ(GetPositionAlignZRightIn(box, {Vec3(4), Vec3(10)}), Vec3(0, 0, 8.5f));
}

TEST_F(UtilsOldTest, AListingHasFoldersBeforeFiles) {
    std::filesystem::create_directories(dataFolder / "top/inner");
    std::ofstream(dataFolder / "top/a.bin") << std::string(1500, 'x');
    // The link leads back to its own parent, so a listing that followed it would go round in
    // circles. It doesn't appear in the expected text either.
    std::filesystem::create_directory_symlink(dataFolder / "top", dataFolder / "top/loop");
    EXPECT_EQ(
        ListDirectory(dataFolder / "top"),
        "\ttop : files size = 0.0015 MB\n\t\tinner : files size = 0.0000 MB\n\t\ta.bin : size = 0.0015 MB\n");
}

}  // namespace
}  // namespace Brimo::UtilsOld
