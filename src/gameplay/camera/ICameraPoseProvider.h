#pragma once

#include "geometry/OrientedPoint.h"

namespace Brimo {

/// Decides where a camera stands.
class ICameraPoseProvider {
public:
    virtual ~ICameraPoseProvider() = default;

    /// Advances by one frame.
    virtual OrientedPoint GetPose() = 0;
    /// Back to its first view of its target.
    virtual void Reset() = 0;
};

}  // namespace Brimo
