#pragma once

#include <ctime>
#include <span>

namespace Brimo {

class Engine;

namespace Bench {

double Milliseconds(clockid_t clock = CLOCK_MONOTONIC);

/// What one frame cost.
struct Frame {
    double ms = 0.0;     ///< On the wall clock, until the picture was finished.
    double cpuMs = 0.0;  ///< Scripts, physics, culling and batching: all but the calls to OpenGL.
    double allThreadsMs =
        0.0;  ///< Processor time, the rasteriser's included. Other programs hardly change it.
    double drawCalls = 0.0;
    double triangles = 0.0;
    double allocations = 0.0;
    double shadersCompiled = 0.0;
};

Frame MeasureFrame(Engine& engine, bool draws);

/// The value that `share` of the frames stay within: 0.5 gives the median, 1 the greatest. 0 without frames.
double Percentile(std::span<const Frame> frames, double Frame::*figure, double share);
double Total(std::span<const Frame> frames, double Frame::*figure);

}  // namespace Bench
}  // namespace Brimo
