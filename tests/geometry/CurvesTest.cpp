/*
 * Checks the mathematics that level geometry is built on: poses, easing curves, waves and the
 * backbone, which turns waves into a row of oriented nodes. Expected values are worked out by hand
 * or, for slopes, from the curve itself. The backbone tests start from the default, a straight
 * line of length 4 along z, and change a few fields at a time.
 */
#include "engine/core/DataError.h"
#include "geometry/Backbone.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using CurvesTest = EngineTest;

TEST_F(CurvesTest, PosesTransformAndBlend) {
    const OrientedPoint pose{{1, 2, 3}, Math::Euler(0, 90, 0)};
    // Turned by 90 degrees, forward becomes (1, 0, 0), and adding the position gives (2, 2, 3).
    // Lerp holds its factor to 1, so 1.5 ends at the pose itself.
    EXPECT_THAT(pose.TransformPoint(Dir::forward), IsNear(Vec3(2, 2, 3)));
    EXPECT_THAT(pose.InverseTransformPoint({2, 2, 3}), IsNear(Dir::forward));
    EXPECT_THAT(OrientedPoint::Lerp({}, pose, 0.5f).Forward(), IsNear(Math::Normalized(Vec3(1, 0, 1))));
    EXPECT_EQ(OrientedPoint::Lerp({}, pose, 1.5f).position, pose.position);
    EXPECT_EQ(OrientedPoint::Zero().ToString(),
              "[OrientedPoint: position=(0.0, 0.0, 0.0), eulerAngles=(0.0, 0.0, 0.0)]");
}

TEST_F(CurvesTest, EveryEaseRunsFromZeroToOneAlongItsDerivative) {
    // The loop relies on the eases lying next to each other in the enum, from EaseInSine to
    // EaseInOutQuint.
    for (int i = static_cast<int>(CurveType::EaseInSine); i <= static_cast<int>(CurveType::EaseInOutQuint);
         ++i) {
        const auto type = static_cast<CurveType>(i);
        SCOPED_TRACE(EnumName(type));
        EXPECT_NEAR(Curve::GetValue(0, type), 0, 1e-6);
        EXPECT_NEAR(Curve::GetValue(1, type), 1, 1e-6);
        for (const float t : {0.2f, 0.5f, 0.7f}) {
            const float slope = (Curve::GetValue(t + 1e-3f, type) - Curve::GetValue(t - 1e-3f, type)) / 2e-3f;
            EXPECT_NEAR(Curve::GetDerivative(t, type), slope, 0.03);
        }
        EXPECT_EQ(Curve::GetTypeForLinearCurvesIndex(Curve::GetLinearCurvesIndexOf(type)), type);
    }
    // Values beyond 1 are not clamped: 2 squared is 4. EaseOutCubic gives 1 - 0.5^3 = 0.875, and
    // the slope 80t^4 at 0.25 is 0.3125.
    EXPECT_EQ(Curve::GetValue(2, CurveType::EaseInQuad), 4);
    EXPECT_EQ(Curve::GetValue(0.5f, CurveType::EaseOutCubic), 0.875f);
    EXPECT_EQ(Curve::GetDerivative(0.25f, CurveType::EaseInOutQuint), 0.3125f);
    EXPECT_NEAR(Curve::GetValue(1, CurveType::Cosine, -90), -1, 1e-6);
    EXPECT_EQ(Curve::GetAllCurvesIndexOf(CurveType::EaseInQuad), 6);
    EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(4), CurveType::Null);
    EXPECT_EQ(Curve::GetLinearCurvesIndexOf(CurveType::Cosine), -1);
}

TEST_F(CurvesTest, WavesPassThroughTheirLandmarks) {
    const struct {
        WaveType type;
        float t, start, finish, degrees, value;
    } cases[] = {{WaveType::Sine, 0.5f, 0, 0.5f, 0, 0.5f},     {WaveType::Quad, 0.5f, 0, 1, 0, 1},
                 {WaveType::Cubic, 1, -0.5f, 0, 0, -1},        {WaveType::Linear, 2, 3, 4, 0, 2},
                 {WaveType::CircleCos, 0.5f, 0, 0.5f, 360, 1}, {WaveType::CircleSin, 1, 0, 0.5f, -90, 0.5f},
                 {WaveType::ArcCos, 1, 0, 1, 90, 1},           {WaveType::ArcSin, 1, 0, 2, 90, 2}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Wave::GetValue(c.t, c.type, c.start, c.finish, c.degrees), c.value, 1e-5)
            << EnumName(c.type);
    }
    EXPECT_THAT(Wave::GetArcValue(1, 0, 1, 60, true), IsNear(Vec2(2, 0), 1e-5f));
}

TEST_F(CurvesTest, NodesAreEvenlySpacedWithExtrasNearTheEnds) {
    const auto distances = [](std::vector<BackboneNode> nodes) {
        std::vector<float> list;
        for (const BackboneNode& node : nodes) list.push_back(node.position.z);
        return list;
    };
    const auto are = [](std::vector<float> expected) {
        return testing::Pointwise(testing::FloatNear(2e-3f), expected);
    };
    Backbone backbone;
    // A spacing of 1.5 does not divide 4, so it is adjusted to three equal gaps of 4/3.
    EXPECT_THAT(distances(backbone.GetNodes(1.5f)), are({0, 4 / 3.0f, 8 / 3.0f, 4}));
    EXPECT_THAT(distances(backbone.GetNodes(1, 0.5f, 0.5f)), are({0, 0.5f, 1, 2, 3, 3.5f, 4}));
    // Extras 3 away from either end would fall on 3 and 1, where nodes already stand, and none is
    // doubled.
    EXPECT_THAT(distances(backbone.GetNodes(1, 3, 3)), are({0, 1, 2, 3, 4}));
    backbone.zScale = 2;
    EXPECT_THAT(distances(backbone.GetNodes(1)), are({0, 1, 2}));
    EXPECT_THROW(backbone.GetNodes(0), DataError);
    // An arc on one axis alone yields an empty list, where a zero spacing throws.
    backbone.xWave = WaveType::CircleCos;
    EXPECT_TRUE(backbone.GetNodes(1).empty());
}

TEST_F(CurvesTest, FramesTwistAndAreCarriedThroughALoop) {
    Backbone twisted;
    twisted.twistWave = WaveType::Linear;
    twisted.twistScale = 90;
    EXPECT_THAT(twisted.GetNodes(1).back().Up(), IsNear(Dir::left));

    Backbone loop;
    loop.yWave = WaveType::CircleCos;
    loop.zWave = WaveType::CircleSin;
    loop.yScale = loop.zScale = 10;
    loop.arcDegrees = 180;
    // The scale is a diameter: 10 gives radius 5, and half a circle is 5 pi long.
    EXPECT_NEAR(loop.Length(), 5 * Math::pi, 0.01);
    EXPECT_THAT(loop.GetNodes(1).back().Up(), IsNear(Dir::up));
    // Without the lock the frame turns with the path, so half a loop leaves it upside down.
    loop.upLock = false;
    EXPECT_THAT(loop.GetNodes(1).back().Up(), IsNear(Dir::down));
}

TEST(ArcLocksTest, AnArcNeedsExactlyTwoAxes) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((ArcLocks{true, false, true}.IsValidArc()));
    EXPECT_FALSE((ArcLocks{true, true, true}.IsValidArc()));
    EXPECT_TRUE((ArcLocks{false, true, false}.IsInvalidArc()));
}

}  // namespace
}  // namespace Brimo
