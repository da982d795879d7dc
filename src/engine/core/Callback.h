#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Brimo {

/// Code to call later, tied to the object that it needs. Calling an empty callback, or one whose owner is
/// gone, does nothing. Write `{this, &Door::Close}` or `{this, [this] { ... }}`; a plain function or a
/// lambda that captures nothing needs no owner.
template <class... Args>
class Callback {
public:
    constexpr Callback() = default;
    constexpr Callback(std::nullptr_t) {}

    template <std::convertible_to<void (*)(Args...)> Function>
    Callback(Function function) {
        void (*pointer)(Args...) = function;
        if (pointer) Bind({}, pointer, KeyOf(pointer));
    }

    /// `function` is a method of `owner`, or anything callable that may rely on `owner` being alive.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : Callback(Ref<Owner>(owner), std::move(function)) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) {
        Owner* const object = owner.Get();
        if (!object) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Bind(
                owner.Id(), [=](Args... args) { (object->*function)(std::forward<Args>(args)...); },
                KeyOf(function));
        } else {
            Bind(owner.Id(), std::move(function), {});
        }
    }

    /// Whether a call would run anything.
    explicit operator bool() const {
        return target && (target->owner == ObjectId{} || target->owner.IsAlive());
    }

    /// True for a plain function, which nothing can call off.
    bool IsOwnerless() const { return target && target->owner == ObjectId{}; }
    /// The object that the code relies on; none for an empty callback or a plain function.
    ObjectId Owner() const { return target ? target->owner : ObjectId{}; }

    void operator()(Args... args) const {
        if (!*this) return;
        // The code may overwrite the very callback that it was called through.
        const auto running = target;
        running->function(std::forward<Args>(args)...);
    }

    /// Equal for the same method of the same object. A capturing lambda equals only its own copies.
    bool operator==(const Callback& other) const {
        if (target == other.target) return true;
        return target && other.target && target->key != Key{} && target->key == other.target->key &&
               target->owner == other.target->owner;
    }

private:
    using Key = std::array<std::uintptr_t, 2>;

    struct Target {
        ObjectId owner;
        Key key;
        std::function<void(Args...)> function;
    };

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }

    void Bind(ObjectId owner, std::function<void(Args...)> function, Key key) {
        target = std::make_shared<const Target>(Target{owner, key, std::move(function)});
    }

    std::shared_ptr<const Target> target;
};

}  // namespace Brimo
