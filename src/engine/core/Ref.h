#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Object.h"

namespace Brimo {

/// Thrown when a `Ref` is used while unset, or after its target was destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

/// A weak reference to an `Object`, or to an interface that an `Object` implements. It tests false once
/// its target is destroyed and throws if used then. `T` may be incomplete wherever a Ref is only held.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), id(object ? IdOf(*object) : ObjectId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    /// The target, or null once it is gone.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    ObjectId Id() const { return id; }

    T* operator->() const {
        if (!id.IsAlive()) ThrowDeadReference(typeid(T*), id.generation != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; unset when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// References to destroyed objects equal each other and null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    static ObjectId IdOf(U& object) {
        if constexpr (std::derived_from<U, Object>) {
            return object.Id();
        } else {
            return dynamic_cast<const Object&>(object).Id();
        }
    }

    T* target = nullptr;
    ObjectId id;
};

}  // namespace Brimo
