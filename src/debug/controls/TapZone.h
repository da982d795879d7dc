#pragma once

#include "engine/core/Math.h"

namespace Brimo {

/// Watches for taps that begin and end at the top centre of the screen: the mouse's in the editor, and
/// otherwise those of a single finger.
class TapZone {
public:
    enum class Outcome { Nothing, Tap, Miss };

    static bool IsTapPositionInTheZone(Vec2 position);
    /// Once a frame.
    Outcome Update();

private:
    Outcome Follow(Vec2 position, bool begins, bool ends);

    bool clickStartedInTheZone = false;
};

}  // namespace Brimo
