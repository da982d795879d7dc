#pragma once

namespace Brimo {

/// The engine's handle on physics: what it calls round and within a frame's fixed steps.
class Simulation {
public:
    /// Gives the transforms their bodies' true poses, for the fixed updates to read.
    static void BeginStep();
    /// Moves the bodies by one fixed step, then delivers the contact and trigger callbacks.
    static void Solve();
    /// Gives the transforms the poses to draw in this frame.
    static void Interpolate();
};

}  // namespace Brimo
