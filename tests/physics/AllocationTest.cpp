/*
 * Counts heap allocations to show that steady play makes none. The replaced operator new raises a
 * counter, and each test compares its value before and after 500 steps. A few steps run before the
 * first reading, so that setup and first-time growth of buffers stay out of the count.
 */
#include <cstdlib>

#include "foundation/input/GeneralInput.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/visual/SphereManager.h"
#include "physics/PhysicsTest.h"

namespace {
// One counter for each thread, so a test sees just what its own thread allocates.
thread_local int allocations = 0;
}

// Replaced for this whole program, which is why the physics tests have one of their own.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Has to be free, since the memory comes from malloc in the operators here.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}

namespace Brimo {

TEST_F(PhysicsTest, RollingAllocatesNothing) {
    LayTrack(Straight, 30);
    // At 20 a second the five uncounted steps cover about 2 units, so the ball meets this trigger
    // inside the counted loop.
    AddBox({0, 0, 50}, Vec3(3)).isTrigger = true;
    Rigidbody& ball = AddBall({0, 0.5f, 0}, {0, 0, 20});
    RunSteps(5);
    const int before = allocations;
    int stepsOnGround = 0;
    for (int step = 0; step < 500; ++step) {
        RunSteps();
        // The query runs inside the counted loop too, so it may not allocate either.
        stepsOnGround += Physics::CheckSphere(ball.GetPosition(), 0.525f, allLayers);
    }
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(stepsOnGround, 500);
}

TEST_F(GameplayTest, SteeringFollowingAndRecordingTheSphereAllocateNothing) {
    InputConfig::useKeyboardInput = true;
    game->SetInputType(1);
    game->SetVisualSphereGameController(
        SphereManager::PrepareForGame(SphereManager::CreateVisualSphere(DuravOdadidModels::Ovi, false)));
    GameRecorder::Init().SetBrimoTarget(target);
    GameRecorder::Init().StartRecording();
    InputFeed::SetKey(KeyCode::UpArrow, true);
    RunSteps(5);
    const int before = allocations;
    RunSteps(500);
    EXPECT_EQ(allocations, before);
    // Guards against a count that stays level because the sphere never got going.
    EXPECT_GT(target->velocityMagnitude, 14.0f);
}

}  // namespace Brimo
