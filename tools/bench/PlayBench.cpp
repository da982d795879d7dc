#include <benchmark/benchmark.h>

#include "pilot/Practice.h"

namespace Brimo::Pilot {
namespace {

/// A whole run without a window, from the start to the finish. The CPU column also counts the loading.
void HeadlessPlay(benchmark::State& state) {
    const Circuit circuit(static_cast<int>(state.range()));
    const Plan plan = circuit.MakePlan(Practise(circuit).adjustments);
    double playedSeconds = 0.0;
    for (auto _ : state) {
        const Outcome run = circuit.Drive(plan);
        if (!run.finished) state.SkipWithError(run.cause.c_str());
        state.SetIterationTime(run.wallSeconds);
        playedSeconds += run.timeMs / 1000.0;
    }
    state.counters["timesRealTime"] = benchmark::Counter(playedSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(HeadlessPlay)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(900)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace Brimo::Pilot
