#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"

/// Turns fields into JSON objects with the fields' names, and back. References and assets are left out.
namespace Brimo::Json {

using Value = nlohmann::ordered_json;

enum class Layout { Compact, Indented };

enum class Dialect {
    /// Saves and server messages: enumerations by number, unknown members ignored, null keeps the default.
    Record,
    /// Files that people write: enumerations by name, vectors as arrays (three numbers for a rotation are
    /// Euler angles), and anything unknown is an error.
    Authored,
};

/// Throws `DataError` for text that is not JSON, is nested absurdly deep, or would take more than its
/// `ParseAllowance` in memory at any moment. Costs time in proportion to the text.
Value Parse(std::string_view text);
/// The most that parsing a text of this length may take from the heap: six times its length, and 3 MB.
std::size_t ParseAllowance(std::size_t textBytes);
/// What the latest parse on this thread took from the heap, as its allowance counts it, whether it was
/// refused or not. Once its value is gone, the many small blocks that it took lie freed in the heap.
std::size_t LastParseBytes();
std::string Print(const Value& value, Layout layout = Layout::Compact);

Value WriteFields(const Fields& fields, Dialect dialect = Dialect::Record);
/// Overwrites the fields that `object` names. Throws `DataError` with the path of the first bad member.
void ReadFields(const Value& object, const Fields& fields, Dialect dialect = Dialect::Record);

std::string FieldsToText(const Fields& fields, Layout layout);
void FieldsFromText(std::string_view text, const Fields& fields, Dialect dialect);

template <Describable T>
std::string ToText(const T& record, Layout layout = Layout::Compact) {
    // Describing is the same for reading and writing, so it cannot be const.
    return FieldsToText(Fields::Of(const_cast<T&>(record)), layout);
}

/// Overwrites the members that `text` names. Throws `DataError`, possibly after writing some of them.
template <Describable T>
void Overwrite(std::string_view text, T& record, Dialect dialect = Dialect::Record) {
    FieldsFromText(text, Fields::Of(record), dialect);
}

/// A default record overwritten with `text`. Throws `DataError`.
template <Describable T>
T FromText(std::string_view text, Dialect dialect = Dialect::Record) {
    T record{};
    Overwrite(text, record, dialect);
    return record;
}

}  // namespace Brimo::Json
