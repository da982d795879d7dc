#pragma once

#include "engine/canvas/Graphic.h"

/// How the angled graphics hand their shape to their shaders, so that all of one kind share a draw call.
namespace Brimo::AngledChannels {

/// The canvas's scale over the graphic's own; 1 without a canvas, or when it is scaled to nothing.
float ScaleRatio(const Graphic& graphic);
/// Channel 0 gets the size and `shape`, 1 and 2 the values given, and 3 the vertex's place in `area`.
void Write(BatchList& mesh, const Rect& area, Vec2 shape, Vec4 channel1, Vec4 channel2 = {});

}  // namespace Brimo::AngledChannels
