#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldType.h"

namespace Brimo {

/// One member of an object, by name.
struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
};

/// The stored members of a type, which it lists once in `void DescribeFields(Fields&)`. That list drives
/// cloning, bundles, level files and JSON records.
///
/// A field is a bool, a number, a scoped enumeration, a string, a Vec2/3/4, Quat, Color or Rect, a `Ref`, a
/// `shared_ptr` to an asset, a type with its own `DescribeFields`, or a vector, array or optional of those.
/// `Ref` and asset targets must be complete types where they are listed.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        list.push_back({name, &value, &FieldTypeOf<T>::type});
    }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    std::size_t size() const { return list.size(); }
    const Field& operator[](std::size_t index) const { return list[index]; }

    /// Null when no field has that name.
    const Field* Find(std::string_view name) const {
        for (const Field& field : list) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

    /// The fields of a value whose type is of kind Record.
    static Fields Of(void* record, const FieldType& type) {
        Fields fields;
        type.describe(record, fields);
        return fields;
    }
    template <class T>
    static Fields Of(T& record) {
        Fields fields;
        record.DescribeFields(fields);
        return fields;
    }

private:
    std::vector<Field> list;
};

}  // namespace Brimo
