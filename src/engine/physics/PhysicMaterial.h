#pragma once

#include "engine/core/Asset.h"

namespace Brimo {

/// How the values of two touching materials make one. Of two different rules the later one holds.
enum class PhysicCombine { Average, Minimum, Multiply, Maximum };

/// The grip and bounce of a surface. A collider without one has these defaults.
class PhysicMaterial : public Asset {
public:
    float dynamicFriction = 0.6f;  ///< While the surfaces slide.
    float staticFriction = 0.6f;   ///< While they hold or roll.
    float bounciness = 0.0f;       ///< The share of the impact speed that comes back, 0..1.
    PhysicCombine frictionCombine = PhysicCombine::Average;
    PhysicCombine bounceCombine = PhysicCombine::Average;

    void DescribeFields(Fields& fields) override;
};

}  // namespace Brimo
