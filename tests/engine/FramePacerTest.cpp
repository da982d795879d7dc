#include "engine/platform/FramePacer.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// A wall clock that moves only while a frame works or the pacer sleeps.
class FramePacerTest : public EngineTest {
protected:
    /// Runs one frame that takes `work`, and gives the seconds that the pacer let it count for.
    double RunFrame(Clock::duration work) {
        const double delta = pacer.WaitForNextFrame();
        starts.push_back(now);
        now += work;
        return delta;
    }

    static double Seconds(Clock::duration duration) {
        return std::chrono::duration<double>(duration).count();
    }

    Clock::time_point now{};
    std::vector<Clock::time_point> starts;
    int sleeps = 0;
    /// How late a sleeper wakes.
    Clock::duration lateness{};
    FramePacer pacer{{.now = [this] { return now; },
                      .sleepUntil =
                          [this](Clock::time_point due) {
                              ++sleeps;
                              now = std::max(now, due + lateness);
                          }}};
};

TEST_F(FramePacerTest, KeepsToTheRateTheGameAsksForNowBySleeping) {
    struct Case {
        int rate;
        Clock::duration work;
        Clock::duration lateness;
    };
    Screen::SetRefreshRate(240);
    RunFrame(1ms);
    for (const Case& c :
         {Case{60, 2ms, 0ms}, Case{200, 1ms, 0ms}, Case{30, 5ms, 300us}, Case{144, 1ms, 100us}}) {
        SCOPED_TRACE(c.rate);
        Application::targetFrameRate = c.rate;
        lateness = c.lateness;
        sleeps = 0;
        const std::size_t first = starts.size();
        for (int frame = 0; frame <= c.rate; ++frame) EXPECT_NEAR(RunFrame(c.work), 1.0 / c.rate, 1e-9);
        EXPECT_EQ(sleeps, c.rate + 1);
        // A second holds the rate's frames, however late the sleeper wakes.
        EXPECT_NEAR(Seconds(starts.back() - starts[first]), 1.0, 1e-6);
    }
}

// Where vsync does not hold, nothing else keeps a window from drawing frames that no display shows.
TEST_F(FramePacerTest, ItKeepsToTheDisplaysRefreshWhereThatIsLowerAnd60WhereUnknown) {
    struct Case {
        int wished;
        int refresh;
        int held;
    };
    RunFrame(1ms);
    for (const Case& c : {Case{200, 144, 144}, Case{200, 0, 60}, Case{144, 75, 75}, Case{30, 144, 30},
                          Case{0, 144, 144}, Case{-1, 0, 60}, Case{200, -5, 60}, Case{60, 60, 60}}) {
        SCOPED_TRACE(testing::Message() << c.wished << " wished, " << c.refresh << " shown");
        Application::targetFrameRate = c.wished;
        Screen::SetRefreshRate(c.refresh);
        EXPECT_EQ(FramePacer::Rate(), c.held);
        sleeps = 0;
        const std::size_t first = starts.size();
        for (int frame = 0; frame < c.held; ++frame) EXPECT_NEAR(RunFrame(1ms), 1.0 / c.held, 1e-9);
        EXPECT_EQ(sleeps, c.held);
        EXPECT_NEAR(Seconds(starts.back() - starts[first]), (c.held - 1.0) / c.held, 1e-6);
    }
}

TEST_F(FramePacerTest, ALateFrameCountsForTheTimeItTookAndNoneIsLost) {
    Application::targetFrameRate = 200;
    Screen::SetRefreshRate(240);
    RunFrame(7ms);
    double counted = 0.0;
    // As a display slower than the rate paces them: no sleep, and each counts what the display took.
    for (int frame = 0; frame < 20; ++frame) {
        const double delta = RunFrame(7ms);
        EXPECT_NEAR(delta, 0.007, 1e-9);
        counted += delta;
    }
    EXPECT_EQ(sleeps, 0);
    for (const auto work : {2ms, 40ms, 2ms, 9ms, 1ms, 0ms}) counted += RunFrame(work);
    EXPECT_NEAR(counted, Seconds(starts.back() - starts.front()), 1e-9);
}

}  // namespace
}  // namespace Brimo
