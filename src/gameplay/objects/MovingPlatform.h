#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/MovingObject.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

/// A platform that travels along a path, carrying what rests on it.
class MovingPlatform : public MovingObject {
public:
    Ref<Rigidbody> rigidbody;
    /// World poses. Every stretch between two takes the same share of a move, whatever its length.
    std::vector<OrientedPoint> path;

    void DescribeFields(Fields& fields) override;

private:
    void UpdateObject(float t, int direction) override;
    OrientedPoint PoseAt(float t, int direction) const override;
};

}  // namespace Brimo
