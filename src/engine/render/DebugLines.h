#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Thin lines in the world that show what code is thinking. They exist only while `Application::IsEditor`.
namespace Brimo::DebugLines {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double endTime;
};

/// For `seconds` of game time, and at least for this frame.
void Draw(Vec3 from, Vec3 to, Color color = Colors::white, float seconds = 0.0f);
const std::vector<Line>& All();

/// Drops the lines whose time is up.
void BeginFrame();

}  // namespace Brimo::DebugLines
