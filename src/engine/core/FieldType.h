/*
 * Describes C++ types at compile time as tables of constants and function pointers that work on
 * untyped addresses. Code that holds a value's address and its `FieldType` can read, write and
 * walk the value without knowing its type. Templates choose the table from the static type, and
 * lists and optionals point to the table of their element, so nested types form a chain. The
 * addresses are not checked: each must belong to a value of exactly the type that the table was
 * made for.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Shapes.h"

namespace Brimo {

class Fields;

/// How to reach into a value of one C++ type, so that readers and writers need no templates of their own.
struct FieldType {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Floats,
        Reference,
        Asset,
        Record,
        List,
        Optional
    };

    // Tells which of the members below are set. Look at it before calling through a pointer, since
    // those of other kinds are null.
    Kind kind;
    /// The size of a value that is nothing but bytes, any of which are valid; otherwise 0.
    std::size_t plainSize = 0;

    // Integer, which takes in enumerations. Setting fails for a number that does not fit.
    std::int64_t (*getInteger)(const void*) = nullptr;
    bool (*setInteger)(void*, std::int64_t) = nullptr;
    // Null for a plain integer, which tells it from an enumeration.
    const EnumNames* enumNames = nullptr;

    // Floats: one letter for each, in memory order.
    std::string_view axes;
    // Tells a quaternion from a vector of four, which has the same axes and size.
    bool isRotation = false;

    // Reference and Asset. Setting fails for a target of the wrong type.
    Object* (*getObject)(const void*) = nullptr;
    bool (*setObject)(void*, Object*) = nullptr;
    std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
    bool (*setAsset)(void*, const std::shared_ptr<Asset>&) = nullptr;

    // Record.
    void (*describe)(void*, Fields&) = nullptr;

    // List and Optional. Resizing resets every element, and fails for a size that the type cannot take.
    const FieldType* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    bool (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
};

/// Holds the `type` of each C++ type that can be a field.
template <class T>
struct FieldTypeOf;

// `bool` is integral too, but this full specialization wins over the one for integers. It has no
// plain size, because not every byte is a valid `bool`.
template <>
struct FieldTypeOf<bool> {
    static constexpr FieldType type{.kind = FieldType::Kind::Bool};
};
template <>
struct FieldTypeOf<float> {
    static constexpr FieldType type{.kind = FieldType::Kind::Float, .plainSize = sizeof(float)};
};
template <>
struct FieldTypeOf<double> {
    static constexpr FieldType type{.kind = FieldType::Kind::Double, .plainSize = sizeof(double)};
};
template <>
struct FieldTypeOf<std::string> {
    static constexpr FieldType type{.kind = FieldType::Kind::String};
};

// The size follows from the letters: "rgba" makes 16 bytes. The type must therefore consist of
// just these floats, without padding.
constexpr FieldType FloatsFieldType(std::string_view axes, bool isRotation = false) {
    return {.kind = FieldType::Kind::Floats,
            .plainSize = axes.size() * sizeof(float),
            .axes = axes,
            .isRotation = isRotation};
}
template <glm::length_t N>
struct FieldTypeOf<glm::vec<N, float>> {
    // Takes the first N letters, so a vector of two gets "xy" and 8 bytes.
    static constexpr FieldType type = FloatsFieldType({"xyzw", N});
};
template <>
struct FieldTypeOf<Quat> {
    static constexpr FieldType type = FloatsFieldType("xyzw", true);
};
template <>
struct FieldTypeOf<Color> {
    static constexpr FieldType type = FloatsFieldType("rgba");
};
template <>
struct FieldTypeOf<Rect> {
    static constexpr FieldType type = FloatsFieldType("xywh");
};

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct FieldTypeOf<T> {
    static constexpr const EnumNames* Names() {
        if constexpr (std::is_enum_v<T>) return &enumNames<T>;
        return nullptr;
    }
    static constexpr FieldType type{
        .kind = FieldType::Kind::Integer,
        .plainSize = sizeof(T),
        .getInteger =
            [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); },
        .setInteger =
            [](void* value, std::int64_t number) {
                // A number fits if it survives the way to T and back: 300 becomes 44 in an
                // unsigned byte and is refused, leaving the old value. For a scoped enumeration
                // only the underlying type sets the limit, so numbers without an enumerator pass.
                const bool fits = static_cast<std::int64_t>(static_cast<T>(number)) == number;
                if (fits) *static_cast<T*>(value) = static_cast<T>(number);
                return fits;
            },
        .enumNames = Names()};
};

template <class T>
struct FieldTypeOf<Ref<T>> {
    static constexpr FieldType type{
        .kind = FieldType::Kind::Reference,
        .getObject =
            [](const void* value) { return dynamic_cast<Object*>(static_cast<const Ref<T>*>(value)->Get()); },
        .setObject =
            [](void* value, Object* object) {
                // Null empties the reference and succeeds. An object of another type fails, but
                // the field has been overwritten with null by then, unlike a refused integer.
                T* const target = dynamic_cast<T*>(object);
                *static_cast<Ref<T>*>(value) = target;
                return target || !object;
            }};
};

template <std::derived_from<Asset> T>
struct FieldTypeOf<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;
    static constexpr FieldType type{
        .kind = FieldType::Kind::Asset,
        .getAsset = [](const void* value) -> std::shared_ptr<Asset> {
            return *static_cast<const Pointer*>(value);
        },
        .setAsset =
            [](void* value, const std::shared_ptr<Asset>& asset) {
                // The assignment comes first and its result is tested, so an asset of the wrong
                // type leaves the field empty and fails, while a null asset clears it and
                // succeeds.
                return (*static_cast<Pointer*>(value) = std::dynamic_pointer_cast<T>(asset)) || !asset;
            }};
};

// The method alone makes a type a record; no base class is needed.
template <class T>
concept Describable = requires(T& record, Fields& fields) {
    record.DescribeFields(fields);
};

template <Describable T>
struct FieldTypeOf<T> {
    static constexpr FieldType type{
        .kind = FieldType::Kind::Record,
        .describe = [](void* value, Fields& fields) { static_cast<T*>(value)->DescribeFields(fields); }};
};

template <class List>
constexpr FieldType ListFieldType(bool (*resize)(void*, std::size_t)) {
    // `at` does not check the index, which must be below `size`. For a vector of arrays of floats,
    // `element` leads to another list, and from there to the float.
    return {.kind = FieldType::Kind::List,
            .element = &FieldTypeOf<typename List::value_type>::type,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .resize = resize,
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}
template <class T>
struct FieldTypeOf<std::vector<T>> {
    // Assigns a new vector instead of resizing the old one, so that no element keeps its former
    // value. Pointers from `at` are stale afterwards.
    static constexpr FieldType type = ListFieldType<std::vector<T>>([](void* list, std::size_t size) {
        *static_cast<std::vector<T>*>(list) = std::vector<T>(size);
        return true;
    });
};
template <class T, std::size_t N>
struct FieldTypeOf<std::array<T, N>> {
    // The length is part of the type, so this only compares: for an array of three, 3 succeeds and
    // 2 fails.
    static constexpr FieldType type =
        ListFieldType<std::array<T, N>>([](void*, std::size_t size) { return size == N; });
};

template <class T>
struct FieldTypeOf<std::optional<T>> {
    using Optional = std::optional<T>;
    static constexpr FieldType type{
        .kind = FieldType::Kind::Optional,
        .element = &FieldTypeOf<T>::type,
        .size = [](const void* value) -> std::size_t {
            return static_cast<const Optional*>(value)->has_value();
        },
        .resize =
            [](void* value, std::size_t size) {
                // An optional acts as a list of at most one element. The reset comes first, so
                // size 1 gives a fresh default value even if there was one, and size 2 fails with
                // the optional left empty. `at` ignores its index and needs a value to be present.
                static_cast<Optional*>(value)->reset();
                if (size == 1) static_cast<Optional*>(value)->emplace();
                return size <= 1;
            },
        .at = [](void* value, std::size_t) -> void* { return &**static_cast<Optional*>(value); }};
};

}  // namespace Brimo
