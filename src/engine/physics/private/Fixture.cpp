/*
 * Works out where a collider's shape sits and whether its geometry is due to be built anew.
 * `Measure` splits the collider's matrix into a rotation and position, kept in `mount`, and a
 * remaining linear part. `Rebuild` builds the shape from that part and remembers it, which lets a
 * later `Measure` tell a change of size from a mere move.
 */
#include "engine/physics/private/Fixture.h"

#include "engine/physics/private/Body.h"

namespace Brimo {

bool Fixture::Measure(const Transform* carrier) {
    const Transform& own = collider.GetTransform();
    Mat4 matrix = own.LocalToWorld();
    mount.rotation = own.GetRotation();
    if (carrier) {
        // From local poses alone, so that how the carrier lies leaves no trace in the last bits.
        matrix = Mat4(1.0f);
        mount.rotation = Quat();
        const Transform* link = &own;
        for (; link != carrier; link = link->GetParent()) {
            matrix =
                Math::TRS(link->GetLocalPosition(), link->GetLocalRotation(), link->GetLocalScale()) * matrix;
            mount.rotation = link->GetLocalRotation() * mount.rotation;
        }
        // From the carrier upwards only scale counts, which leaves `mount` in world units but free
        // of the carrier's own pose.
        for (; link; link = link->GetParent()) matrix = Math::TRS({}, {}, link->GetLocalScale()) * matrix;
    }
    mount.position = Vec3(matrix[3]);
    linear = glm::mat3_cast(Math::Inverse(mount.rotation)) * glm::mat3(matrix);
    // The flag is only ever raised here, so a change stays due until `Rebuild` clears it.
    for (int axis = 0; axis < 3; ++axis) isReshaped |= !Math::Approximately(linear[axis], builtLinear[axis]);
    placement = mount * shape.Offset();
    return isReshaped;
}

void Fixture::Rebuild() {
    isReshaped = false;
    builtLinear = linear;
    shape.Build(collider, linear);
    placement = mount * shape.Offset();
}

RigidPose Fixture::Pose() const {
    return body ? body->pose * placement : placement;
}

}  // namespace Brimo
