/*
 * Measures single engine frames and sums up the figures of many. `MeasureFrame` reads clocks and
 * an allocation counter before and after a frame, and the replaced global `operator new` feeds
 * that counter. `Percentile` and `Total` then work on one chosen field of the frames.
 */
#include "bench/FrameMeter.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

namespace {
// One counter per thread, so a frame's figure covers the allocations of the thread that measures.
thread_local std::size_t allocations = 0;
}

// The sanitizers bring their own, and count nothing.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Brimo::Bench {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Frame MeasureFrame(Engine& engine, bool draws) {
    double drawMs = 0.0;
    // Made before the counter is read, so that wrapping the lambda does not count as the frame's.
    const std::function<void()> draw = [&] {
        const double start = Milliseconds();
        Graphics::DrawFrame();
        Graphics::Finish();
        drawMs = Milliseconds() - start;
    };
    const std::size_t allocationsBefore = allocations;
    const double cpuStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = Milliseconds();
    draws ? engine.RunFrame(Engine::nominalFrame, draw) : engine.RunFrame();
    const double ms = Milliseconds() - start;

    const Graphics::Stats stats = draws ? Graphics::LastFrame() : Graphics::Stats{};
    // `cpuMs` takes drawing out and puts gathering back: 16 ms with 10 of drawing and 0.002 s of
    // gathering gives 8.
    return {.ms = ms,
            .cpuMs = ms - drawMs + stats.gatherSeconds * 1e3,
            .allThreadsMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart,
            .drawCalls = static_cast<double>(stats.drawCalls),
            .triangles = static_cast<double>(stats.triangles),
            .allocations = static_cast<double>(allocations - allocationsBefore),
            .shadersCompiled = static_cast<double>(stats.shadersCompiled)};
}

double Percentile(std::span<const Frame> frames, double Frame::*figure, double share) {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(frame.*figure);
    std::ranges::sort(values);
    // Takes the nearest rank: of ten values, a share of 0.95 gives 8.55, so index 9, the largest.
    // `share` must lie between 0 and 1.
    return values.empty() ? 0.0 : values[std::lround(share * static_cast<double>(values.size() - 1))];
}

double Total(std::span<const Frame> frames, double Frame::*figure) {
    double total = 0.0;
    for (const Frame& frame : frames) total += frame.*figure;
    return total;
}

}  // namespace Brimo::Bench
