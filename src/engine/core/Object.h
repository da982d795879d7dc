#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brimo {

/// Names one object for as long as the process runs: a slot is reused, its generation never.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing.

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline constinit const std::uint32_t* generations = nullptr;
};

/// The base of whatever a `Ref` points at, or owns subscriptions, tweens and requests: scene objects and
/// components, and also plain objects such as states and services.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// False once the object is destroyed, even while its memory is still there.
    bool IsAlive() const { return id.IsAlive(); }

    /// Ends the object's life ahead of its memory: references test false and what it owns stops.
    void Expire();

private:
    ObjectId id;
};

/// A type's name as written in code, with its namespaces: "Brimo::Transform".
std::string QualifiedTypeName(const std::type_info& type);
/// The same without the outermost namespace: "Transform".
std::string TypeName(const std::type_info& type);

}  // namespace Brimo
