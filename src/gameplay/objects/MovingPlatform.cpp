/*
 * Turns the phase of a move into a pose on the path and hands it to the rigid body. A jump sets
 * the pose outright, while an ordinary step asks the body to move there. An empty path leaves the
 * body alone.
 */
#include "gameplay/objects/MovingPlatform.h"

namespace Brimo {

void MovingPlatform::DescribeFields(Fields& fields) {
    MovingObject::DescribeFields(fields);
    fields("rigidbody", rigidbody);
    fields("path", path);
}

OrientedPoint MovingPlatform::PoseAt(float t, int direction) const {
    if (path.empty()) return {};
    // Backwards runs from the path's end: an eased 0.2 becomes 0.8.
    const float progress = direction < 1 ? 1.0f - Progress(t, direction) : Progress(t, direction);
    // Five poses make four stretches, so progress 0.6 gives 2.4: 0.4 of the way from pose 2 to
    // pose 3. Progress 1 gives index 4, which has no successor, so the last pose is returned.
    const float stretches = progress * static_cast<float>(path.size() - 1);
    const auto index = static_cast<std::size_t>(stretches);
    return index + 1 < path.size()
               ? OrientedPoint::Lerp(path[index], path[index + 1], stretches - static_cast<float>(index))
               : path.back();
}

void MovingPlatform::UpdateObject(float t, int direction) {
    if (path.empty()) return;
    const OrientedPoint pose = PoseAt(t, direction);
    if (IsJumping()) {
        rigidbody->SetPosition(pose.position);
        rigidbody->SetRotation(pose.rotation);
    } else {
        rigidbody->MovePosition(pose.position);
        rigidbody->MoveRotation(pose.rotation);
    }
}

}  // namespace Brimo
