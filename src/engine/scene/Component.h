#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Brimo {

class Collider;
class Component;
class Fields;
class GameObject;
class Transform;
struct Collision;

/// What the scene knows of a component's class.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;
    bool hasCollisionStay;  ///< Lets the many contacts that go on skip those that nothing hears.

    template <class T>
    static const ComponentType& Of();
};

/// A piece of behaviour or data on a scene object. Include "engine/scene/GameObject.h" to write one.
///
/// It wakes when its object first becomes active, starts before its first update, and is updated while it
/// is enabled on an active object, in the order in which components became so.
class Component : public Object {
public:
    /// These two stay usable to the end of the frame in which the component is destroyed.
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& GetName() const;
    const ComponentType& GetComponentType() const { return *componentType; }

    bool IsEnabled() const { return life.isEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return life.isRunning; }
    bool IsAwake() const { return life.isAwake; }

    /// A resting component gets no fixed updates, updates or late updates, and costs nothing in a frame, but
    /// keeps its place in their order; events, contacts and triggers still reach it. Resting ends with
    /// `SetResting(false)` or when the component is disabled.
    void SetResting(bool resting);
    bool IsResting() const { return life.isResting; }

    /// As on `GameObject`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the routine's first step now. It ends when the object is deactivated or the component
    /// destroyed; on an inactive object it does not start.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopAllRoutines();

    /// Lists what a clone or a bundle keeps. An override calls its base first.
    virtual void DescribeFields(Fields&) {}
    /// Whether the component gets its callbacks in edit mode too.
    virtual bool RunsInEditMode() const { return false; }

    // The engine's callbacks. Override them privately; only the engine calls them.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionEnd(const Collision&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Scheduler;

    /// Brings the callbacks that it has had in line with the state of its object.
    void CatchUp();
    bool MayRun() const;
    /// Disables it and calls OnDestroy.
    void Retire();

    GameObject* owner = nullptr;
    const ComponentType* componentType = nullptr;
    struct {
        bool isEnabled = true;
        bool isAwake = false;
        bool isRunning = false;
        bool isStarted = false;
        bool isRetired = false;
        bool hasRoutines = false;
        bool isResting = false;
        /// Counts the times it was enabled, which tells the scheduler's current entries from stale ones.
        unsigned spell = 0;
        /// Its turn among the components that the scheduler calls: later for those scheduled later.
        std::uint64_t place = 0;
    } life;
};

template <class T>
const ComponentType& ComponentType::Of() {
    // An override, accessible or not, makes the member something other than Component's own.
    using Inherited = void (Component::*)();
    using InheritedStay = void (Component::*)(const Collision&);
    static constexpr ComponentType type{
        typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        !requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnCollisionStay), InheritedStay>;
}
,
};  // namespace Brimo
return type;
}

}  // namespace Brimo
