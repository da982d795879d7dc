/*
 * Drives a ball at speed over generated tracks of four shapes, each in three triangulations, and
 * fails if a gap of 0.01 or more opens beneath it. WidestGap restarts the world, builds the mesh,
 * then alternates between steering, stepping and measuring with a ray, so its runs share nothing
 * but the backbone passed in.
 */
#include "geometry/generators/GeneratorTerrain.h"
#include "geometry/mesh/ShapeFactory2D.h"
#include "physics/PhysicsTest.h"

namespace Brimo {
namespace {

class GeneratedTrackTest : public PhysicsTest {
protected:
    /// Steers a ball along the track at full speed, pressed down as the player's sphere is, and gives the
    /// widest gap that opens under it.
    float WidestGap(Backbone& backbone, Triangulation triangulation, float offside) {
        Restart();
        GeneratorTerrain generator;
        generator.triangulation = triangulation;
        const auto mesh = Mesh::Create();
        generator.GenerateMesh(backbone, ShapeFactory2D::GetTerrainCollider(), *mesh);
        Spawn<MeshCollider>().SetSharedMesh(mesh);

        constexpr float speed = 22.0f;
        const std::vector<BackboneNode> nodes = backbone.GetNodes(0.1f);
        const auto lineAt = [&](std::size_t i) {
            // Half a unit above the surface is where the centre of a resting ball lies.
            return nodes[i].position + nodes[i].rotation * Vec3(offside, 0.5f, 0);
        };
        Rigidbody& ball = AddBall(lineAt(5), nodes[5].rotation * Dir::forward * speed);
        float widest = 0.0f;
        // The margin of 40 keeps the look-ahead of 30 nodes inside the list. It is added to i
        // because subtracting it from an unsigned size could wrap on a short list.
        for (std::size_t i = 5; i + 40 < nodes.size();) {
            const Vec3 up = nodes[i].rotation * Dir::up;
            const Vec3 wanted = Math::Normalized(lineAt(i + 30) - ball.GetPosition()) * speed;
            // The steering is flattened onto the track's plane so that it neither lifts nor
            // presses the ball; only the fixed pull of 20 does that.
            ball.AddForce(Math::ProjectOnPlane(wanted - ball.GetVelocity(), up) * 12.0f + Dir::down * 20.0f,
                          ForceMode::Acceleration);
            RunSteps();
            // A positive product means the ball is ahead of node i. One step can pass several
            // nodes, so the bound is tested again for each.
            while (i + 40 < nodes.size() &&
                   Math::Dot(ball.GetPosition() - lineAt(i), nodes[i].rotation * Dir::forward) > 0.0f)
                ++i;
            const auto hit = Physics::Raycast(ball.GetPosition(), -up, 2.0f);
            // Nothing below within reach counts as a gap far over the limit.
            if (!hit) return 2.0f;
            // The product turns the ray's length into the distance from the plane that was hit. On
            // a facet tilted by 10 degrees a touching ball measures 0.508, and 0.508 * 0.985 - 0.5
            // is 0.
            widest = std::max(widest, hit->distance * Math::Dot(hit->normal, up) - 0.5f);
        }
        return widest;
    }
};

TEST_F(GeneratedTrackTest, TheSphereStaysPlantedThroughBanksAndHills) {
    Backbone bend;
    bend.xWave = WaveType::CircleCos;
    bend.zWave = WaveType::CircleSin;
    bend.xScale = bend.zScale = 60;
    bend.arcDegrees = 90;
    bend.widthInitial = 6;
    // The banked bend and the spiral start as copies, so the bend must be complete before this
    // line.
    Backbone bankedBend = bend;
    bankedBend.twistWave = WaveType::Sine;
    bankedBend.twistScale = -20;
    bankedBend.twistFinish = 1;
    Backbone spiral = bend;
    spiral.yWave = WaveType::Linear;
    spiral.yScale = -10;
    Backbone hill;
    hill.zScale = 50;
    hill.yWave = WaveType::Sine;
    hill.yScale = 3;
    hill.yFinish = 1;

    const std::pair<const char*, Backbone*> tracks[] = {
        {"bend", &bend}, {"banked bend", &bankedBend}, {"spiral", &spiral}, {"hill", &hill}};
    for (const auto& [name, backbone] : tracks) {
        for (const auto triangulation : {Triangulation::None, Triangulation::ZigZag, Triangulation::XCross}) {
            // Whether an edge trips the sphere depends on just where it passes, hence the many lines.
            for (float offside = -1.5f; offside < 1.5f; offside += 0.2f) {
                EXPECT_LT(WidestGap(*backbone, triangulation, offside), 0.01f)
                    << name << ", " << EnumName(triangulation) << ", " << offside;
            }
        }
    }
}

}  // namespace

}  // namespace Brimo
