/*
 * Describes a surface's friction, bounce and combining rules as named fields, the form in which
 * assets are stored.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Fields.h"

namespace Brimo {

void PhysicMaterial::DescribeFields(Fields& fields) {
    fields("dynamicFriction", dynamicFriction);
    fields("staticFriction", staticFriction);
    fields("bounciness", bounciness);
    fields("frictionCombine", frictionCombine);
    fields("bounceCombine", bounceCombine);
}

}  // namespace Brimo
