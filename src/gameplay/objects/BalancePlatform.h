#pragma once

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/MovingObject.h"

namespace Brimo {

/// A see-saw: it rocks on a timetable, or tilts under its load and levels itself when left alone.
class BalancePlatform : public MovingObject {
public:
    Ref<Rigidbody> rigidbody;
    Ref<HingeJoint> platformHinge;  ///< Only without automatic movement.
    float platformAngle = 0.0f;     ///< The greatest tilt, in degrees.
    bool automaticMovement = false;

    void DescribeFields(Fields& fields) override;

private:
    void Advance() override;
    void UpdateObject(float t, int direction) override;
    OrientedPoint PoseAt(float t, int direction) const override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnCollisionBegin(const Collision&) override;
    void OnCollisionEnd(const Collision&) override;
    void Settle();

    int contacts = 0;
    int wait = 10;           ///< Steps since it was last left alone.
    bool activated = false;  ///< Something has landed since it last began to settle.
    Quat initialRotation;
};

}  // namespace Brimo
