/*
 * Defines what a container can hold: a pick-up with a type, and variants that differ in that type
 * or in how they show their group. The private overrides answer the Pickup base from the fields
 * declared here.
 */
#pragma once

#include "gameplay/objects/Pickup.h"
#include "geometry/CollectableGroups.h"

namespace Brimo {

class MeshRenderer;

/// A pick-up that a `CollectableContainer` holds.
class Collectable : public Pickup {
public:
    CollectableTypes type = CollectableTypes::dummy;
    Ref<Collider> trigger;
    Ref<GameObject> container;  ///< The visible part.
    float rotateSpeed = 90.0f;

    // Does nothing by default, so a caller can pass a group without knowing the kind.
    virtual void SetAppearanceForGroup(CollectableGroups) {}

    void DescribeFields(Fields& fields) override;

private:
    // Dereferenced unchecked, so the trigger must be set before the base asks for it.
    Collider& Trigger() const override { return *trigger; }
    GameObject& VisiblePart() const override { return *container; }
    float SpinRate() const override { return rotateSpeed; }
};

/// The placeholder, which shows its group's colour.
class CollectableDummy : public Collectable {
public:
    Ref<MeshRenderer> renderer;

    void SetAppearanceForGroup(CollectableGroups group) override;

    void DescribeFields(Fields& fields) override;
};

class CollectableCoin : public Collectable {
public:
    // The inherited default is dummy, so a real kind sets its own type.
    CollectableCoin() { type = CollectableTypes::coin; }
};

class CollectableEnergy : public Collectable {
public:
    CollectableEnergy() { type = CollectableTypes::energy; }
};

}  // namespace Brimo
