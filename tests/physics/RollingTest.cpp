/*
 * Rolls balls and slides boxes over tracks made of separate meshes, and checks that joins, banks
 * and ramps neither lift, slow nor trap them, while walls, kerbs and edges still act. Further
 * tests demand that a simulation repeats bit for bit, whatever the frame rate and whatever happens
 * far away. Most follow one pattern: lay the track, launch a body, step, and keep the worst
 * deviation or check it in every step.
 */
#include "physics/PhysicsTest.h"

namespace Brimo {
namespace {

using RollingTest = PhysicsTest;

/// How far the ball's surface is from the track below it.
float Clearance(const Rigidbody& ball) {
    const auto hit = Physics::Raycast(ball.GetPosition(), Dir::down, 5.0f);
    // The ray is vertical, so the normal's height turns its length into the distance from the
    // slope. On a slope of 20 degrees a touching ball measures 0.532, and 0.532 * 0.940 - 0.5 is
    // 0. A ball with nothing below it gets 5, which fails the limits used here.
    return hit ? hit->distance * hit->normal.y - 0.5f : 5.0f;
}

TEST_F(RollingTest, JoinsAreImperceptibleAtEverySpeed) {
    // Far out and askew, where rounding is at its worst.
    const Vec3 origin(400, 30, -600);
    const Quat heading = Math::Euler(0, 37, 0);
    LayTrack([&](float along) { return std::pair(origin + heading * Dir::forward * along, heading); }, 9);
    Rigidbody& ball = AddBall({});
    for (float speed = 1.0f; speed <= 30.0f; speed += 0.5f) {
        // Launch sets place, velocity and spin anew, so one ball and one track serve all speeds.
        // The ball starts at 3, one unit before the first join.
        Launch(ball, origin + heading * Vec3(0.3f, 0.5f, 3.0f), heading * Dir::forward * speed);
        float hop = 0.0f;
        for (int step = 0; step < 100; ++step) {
            RunSteps();
            // The track is level, so any departure from the resting height counts, whether upwards
            // or downwards.
            hop = std::max(hop, std::abs(ball.GetPosition().y - origin.y - 0.5f));
        }
        EXPECT_LT(hop, 0.005f) << "at " << speed;
        EXPECT_NEAR(Math::Length(ball.GetVelocity()), speed, speed * 0.005f);
    }
}

TEST_F(RollingTest, ABankingTrackIsNoWashboard) {
    // Level up to 0, then banking by one degree per unit of length, so that each stretch between
    // rings is slightly twisted.
    LayTrack(
        [](float along) { return std::pair(Dir::forward * along, Math::Euler(0, 0, std::max(along, 0.0f))); },
        4);
    Rigidbody& ball = AddBall({0, 0.5f, -2}, {0, 0, 22});
    float hop = 0.0f;
    while (ball.GetPosition().z < 22.0f) {
        ball.AddForce(Dir::down * 20.0f, ForceMode::Acceleration);
        RunSteps();
        hop = std::max(hop, Clearance(ball));
    }
    EXPECT_LT(hop, 0.005f);
    // The bank turns part of its spin, which holds 2/7 of its momentum, away from rolling.
    EXPECT_GT(ball.GetVelocity().z, 22.0f * (5.0f + 2.0f * std::cos(22.0f * Math::degToRad)) / 7.0f);
}

TEST_F(RollingTest, ACurvedRampTradesSpeedForHeightAndNothingElse) {
    constexpr float radius = 25.0f;
    LayTrack(
        [](float along) {
            // Length over radius is the angle in radians, so 25 units along the ramp turn it by
            // 57.3 degrees. The negative sign makes it climb.
            const Quat turn = Math::Euler(-std::max(along, 0.0f) / radius * Math::radToDeg, 0, 0);
            // The centre of the arc lies one radius above the origin, so at 0 the curve starts
            // exactly where the straight part ends.
            return along < 0 ? Straight(along)
                             : std::pair(Dir::up * radius + turn * Dir::down * radius, turn);
        },
        4);
    Rigidbody& ball = AddBall({0, 0.5f, -2}, {0, 0, 20});
    const auto energy = [&] {
        // Energy per unit of mass: 0.5 of the squared speed for the motion and 0.2 for the spin of
        // a solid rolling ball. At the start it is 280 + 4.9.
        return 0.7f * Math::SqrLength(ball.GetVelocity()) + 9.81f * ball.GetPosition().y;
    };
    const float before = energy();
    for (int step = 0; step < 55; ++step) {
        RunSteps();
        ASSERT_NEAR(Clearance(ball), 0.0f, 0.015f) << "in step " << step;
    }
    // Shows that the ball did climb, as a ball still on the flat would keep its energy too.
    EXPECT_GT(ball.GetPosition().y, 6.0f);
    EXPECT_NEAR(energy(), before, before * 0.03f);
}

TEST_F(RollingTest, WallsAndKerbsStillStopItAndEdgesLetItFall) {
    LayTrack(Straight, 1);
    // The near face is at 2.975, so the ball's centre must stop near 2.475. At a speed of 30 it
    // would cross the wall's thickness in under 2 ms.
    BoxCollider& wall = AddBox({0, 0, 3}, {5, 4, 0.05f});
    Rigidbody& ball = AddBall({0, 0.5f, 0}, {0, 0, 30});
    for (int step = 0; step < 20; ++step) {
        RunSteps();
        ASSERT_LT(ball.GetPosition().z, 2.49f);
    }

    // The same box becomes a kerb 0.2 high with its near face at 2.75. The ball meets its edge
    // with the centre at about 2.35, and at a speed of 1 it has too little energy to climb.
    wall.SetSize({5, 0.4f, 0.5f});
    Launch(ball, {0, 0.5f, 1}, {0, 0, 1});
    RunSeconds(2);
    EXPECT_LT(ball.GetPosition().z, 2.5f);

    // The edge is at 2.5, one second away at this speed, which leaves two seconds for the fall.
    Launch(ball, {2, 0.5f, 0}, {0.5f, 0, 0});
    RunSeconds(3);
    EXPECT_LT(ball.GetPosition().y, -2.0f);
}

TEST_F(RollingTest, NothingFallsThroughAFloorWithoutThickness) {
    const auto sheet = Mesh::Create();
    sheet->vertices = {{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}};
    sheet->subMeshes = {{0, 1, 2, 0, 2, 3}};
    Spawn<MeshCollider>().SetSharedMesh(sheet);
    Rigidbody& ball = AddBall({});
    for (int drop = 0; drop < 500; ++drop) {
        // The start rises from 1.0 to about 1.65 in small steps, so that the ball meets the sheet
        // at many different moments within a physics step.
        Launch(ball, {0, 1.0f + 0.0013f * static_cast<float>(drop), 0}, {0, -30, 0});
        RunSteps(4);
        ASSERT_NEAR(ball.GetPosition().y, 0.5f, 0.005f) << "in drop " << drop;
    }
}

TEST_F(RollingTest, ABallAtRestOnAJoinStaysThere) {
    LayTrack([](float along) { return std::pair(Vec3(700, 90, along), Quat()); }, 2);
    // Exactly above the join of the two pieces at 4, and 0.1 above its resting height.
    Rigidbody& ball = AddBall({700.3f, 90.6f, 4});
    RunSeconds(0.3);
    for (int step = 0; step < 200; ++step) {
        ball.AddForce(Dir::down);
        RunSteps();
        ASSERT_LT(Math::Length(ball.GetVelocity()), 0.001f);
    }
    // Speeds below the limit could still add up to a creep, so the place is checked as well.
    EXPECT_THAT(ball.GetPosition(), IsNear(Vec3(700.3f, 90.5f, 4), 0.002f));
}

TEST_F(RollingTest, ABallMovedOntoAnotherMeshRestsOnThatOne) {
    // Two floors with the same triangles at different heights in their own spaces.
    for (const float height : {0.0f, 0.3f}) {
        auto& floor = Spawn<MeshCollider>("Floor");
        // The floors stand at x = 0 and x = 30, with their tops at 0 and 0.3 through the vertices
        // alone.
        floor.GetTransform().SetPosition({height * 100.0f, 0, 0});
        const auto mesh = Mesh::Create();
        mesh->vertices = {{-3, height, -3}, {-3, height, 3}, {3, height, 3}, {3, height, -3}};
        mesh->subMeshes.push_back({0, 1, 2, 0, 2, 3});
        floor.SetSharedMesh(mesh);
    }
    Rigidbody& ball = AddBall({0, 0.5f, 0});
    RunSeconds(0.5);
    // Anything remembered of the first floor by triangle number alone would match here too and
    // hold the ball at 0.5.
    ball.SetPosition({30, 0.8f, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(ball.GetPosition().y, 0.8f, 0.01f);
}

TEST_F(RollingTest, BoxesSlideOverJoinsAndComeToRest) {
    LayTrack(Straight, 4);
    Rigidbody& box = AddBody(AddBox({0.2f, 0.5f, 0}, Vec3(1.5f, 1, 1.5f)));
    RunSeconds(2);
    EXPECT_TRUE(box.IsSleeping());
    box.SetVelocity({0, 0, 13});
    RunSeconds(4);
    // Friction alone stops it after v * v / (2 * 0.6 * g).
    EXPECT_THAT(box.GetPosition(), IsNear(Vec3(0.2f, 0.5f, 14.4f), 0.6f));
    EXPECT_TRUE(box.IsSleeping());

    AddBall(box.GetPosition() - Vec3(0, 0, 3), {0, 0, 8});
    RunSeconds(1);
    EXPECT_GT(box.GetPosition().z, 16.0f);
}

TEST_F(RollingTest, TheSameStartGivesTheSameBitsAtAnyFrameRate) {
    const auto play = [this](double frame) {
        Restart();
        LayTrack(Straight, 6);
        std::vector<Rigidbody*> bodies{&AddBall({0, 1, 0}, {0.1f, 0, 14})};
        for (const float along : {5.0f, 6.5f, 8.0f}) {
            bodies.push_back(&AddBody(AddBox({0.4f, 1, along}, Vec3(1))));
            bodies.push_back(&AddBall({-0.7f, along, along}));
        }
        while (Time::FixedNow() < 2.99) engine->RunFrame(frame);
        std::vector<Vec3> state;
        for (const Rigidbody* body : bodies)
            state.insert(state.end(), {body->GetPosition(), body->GetAngularVelocity()});
        return state;
    };
    const auto first = play(0.02);
    // The repeat at the same rate shows that a restart leaves no trace; only then does the other
    // rate tell something about frames.
    EXPECT_EQ(play(0.02), first);
    EXPECT_EQ(play(1.0 / 144.0), first);
}

TEST_F(RollingTest, AJostlingPileFarAwayChangesNoBitHere) {
    const auto play = [this](bool hasPile) {
        Restart();
        LayTrack(Straight, 3);
        Rigidbody& ball = AddBall({0, 1, 0}, {0.1f, 0, 8});
        AddBody(AddBox({0.4f, 1, 6}, Vec3(1)));
        if (hasPile) {
            AddBox({100, -0.5f, 0}, {20, 1, 20});
            // Each ball starts one diameter above the last and is shifted by 0.3 in turn, so the
            // column cannot stand and keeps tumbling.
            for (int i = 0; i < 12; ++i) AddBall({100.0f + 0.3f * static_cast<float>(i % 2), 0.5f + i, 0});
        }
        std::vector<Vec3> path;
        for (int step = 0; step < 100; ++step) {
            RunSteps();
            // Each step is recorded, so a difference that later evens out is found too.
            path.insert(path.end(), {ball.GetPosition(), ball.GetAngularVelocity()});
        }
        return path;
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace

}  // namespace Brimo
