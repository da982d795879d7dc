#include "engine/core/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/Strings.h"

namespace Brimo::Json {
namespace {

using Kind = FieldType::Kind;
using Floats = std::array<float, 4>;

constexpr int maxDepth = 64;
/// What a parse may take from the heap: so many bytes for each byte of the text, and some more, so that a
/// small text parses whatever its shape. A long text takes about one, the game's records, replies and levels
/// of some size up to five, an array of empty objects some twenty.
constexpr std::size_t maxBytesPerTextByte = 6;
constexpr std::size_t extraBytes = 3 << 20;

thread_local std::size_t lastParseBytes = 0;

bool IsStored(const FieldType& type) {
    return type.element ? IsStored(*type.element) : type.kind != Kind::Reference && type.kind != Kind::Asset;
}

/// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Widen(float value) {
    std::array<char, 32> digits;
    const char* const end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double wide = value;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

Value WriteFloats(const void* value, const FieldType& type, Dialect dialect) {
    Floats floats;
    std::memcpy(floats.data(), value, type.plainSize);
    Value written;
    for (std::size_t i = 0; i < type.axes.size(); ++i) {
        (dialect == Dialect::Authored ? written[i] : written[std::string(1, type.axes[i])]) =
            Widen(floats[i]);
    }
    return written;
}

Value Write(void* value, const FieldType& type, Dialect dialect) {
    switch (type.kind) {
        case Kind::Bool: return *static_cast<bool*>(value);
        case Kind::Float: return Widen(*static_cast<float*>(value));
        case Kind::Double: return *static_cast<double*>(value);
        case Kind::String: return *static_cast<std::string*>(value);
        case Kind::Floats: return WriteFloats(value, type, dialect);
        case Kind::Record: return WriteFields(Fields::Of(value, type), dialect);
        case Kind::Optional:
            return type.size(value) ? Write(type.at(value, 0), *type.element, dialect) : Value();
        case Kind::Integer: {
            const std::int64_t number = type.getInteger(value);
            const bool byName = dialect == Dialect::Authored && type.enumNames;
            const std::string_view name = byName ? type.enumNames->NameOf(number) : "";
            return name.empty() ? Value(number) : Value(name);
        }
        case Kind::List: {
            Value list = Value::array();
            for (std::size_t i = 0; i < type.size(value); ++i) {
                list.push_back(Write(type.at(value, i), *type.element, dialect));
            }
            return list;
        }
        case Kind::Reference:
        case Kind::Asset: break;
    }
    return {};
}

/// Reads one value, and knows the path that leads to it for its messages.
struct Reader {
    Dialect dialect;
    std::string path;

    void Require(bool condition, std::string_view complaint) const {
        if (!condition)
            throw DataError(
                fmt::format("{}{}{}", Strings::Excerpt(path), path.empty() ? "" : ": ", complaint));
    }

    void ReadObject(const Value& json, const Fields& fields) const {
        Require(json.is_object(), "expected an object");
        for (const auto& [name, member] : json.items()) {
            const Reader inner{dialect, path.empty() ? name : path + "." + name};
            if (const Field* field = fields.Find(name); field && IsStored(*field->type)) {
                inner.Read(member, field->value, *field->type);
            } else {
                inner.Require(dialect == Dialect::Record, "unknown field");
            }
        }
    }

    float ReadFloat(const Value& json) const {
        Require(json.is_number(), "expected a number");
        const float number = static_cast<float>(json.get<double>());
        Require(std::isfinite(number), "the number is not finite");
        return number;
    }

    std::int64_t ReadInteger(const Value& json, const EnumNames* names) const {
        if (names && (json.is_string() || dialect == Dialect::Authored)) {
            const auto number = names->ValueOf(json.is_string() ? json.get<std::string>() : "");
            Require(number.has_value(), "unknown name " + Strings::Excerpt(Print(json)));
            return *number;
        }
        if (json.is_number_float()) {
            const double number = json.get<double>();
            Require(number == std::trunc(number) && std::abs(number) < 1e15, "expected a whole number");
        }
        Require(json.is_number(), "expected a whole number");
        Require(!json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX, "out of range");
        return json.get<std::int64_t>();
    }

    void ReadFloats(const Value& json, void* value, const FieldType& type) const {
        if (type.isRotation && json.is_array() && json.size() == 3) {
            *static_cast<Quat*>(value) =
                Math::Euler(ReadFloat(json[0]), ReadFloat(json[1]), ReadFloat(json[2]));
            return;
        }
        Require(json.is_object() || (json.is_array() && json.size() == type.axes.size()),
                fmt::format("expected {} numbers", type.axes.size()));
        Floats floats;
        std::memcpy(floats.data(), value, type.plainSize);
        for (std::size_t i = 0; i < type.axes.size(); ++i) {
            const std::string axis(1, type.axes[i]);
            if (json.is_array() || json.contains(axis))
                floats[i] = ReadFloat(json.is_array() ? json[i] : json[axis]);
        }
        std::memcpy(value, floats.data(), type.plainSize);
    }

    void ReadList(const Value& json, void* value, const FieldType& type) const {
        Require(json.is_array(), "expected a list");
        Require(type.resize(value, json.size()), "wrong number of entries");
        for (std::size_t i = 0; i < json.size(); ++i) {
            Reader{dialect, fmt::format("{}[{}]", path, i)}.Read(json[i], type.at(value, i), *type.element);
        }
    }

    void Read(const Value& json, void* value, const FieldType& type) const {
        if (json.is_null() && type.kind != Kind::Optional && dialect == Dialect::Record) return;
        switch (type.kind) {
            case Kind::Bool:
                Require(json.is_boolean(), "expected true or false");
                *static_cast<bool*>(value) = json.get<bool>();
                break;
            case Kind::Integer:
                Require(type.setInteger(value, ReadInteger(json, type.enumNames)), "out of range");
                break;
            case Kind::Float: *static_cast<float*>(value) = ReadFloat(json); break;
            case Kind::Double:
                Require(json.is_number(), "expected a number");
                *static_cast<double*>(value) = json.get<double>();
                break;
            case Kind::String:
                Require(json.is_string(), "expected a text");
                *static_cast<std::string*>(value) = json.get<std::string>();
                break;
            case Kind::Floats: ReadFloats(json, value, type); break;
            case Kind::Record: ReadObject(json, Fields::Of(value, type)); break;
            case Kind::List: ReadList(json, value, type); break;
            case Kind::Optional:
                type.resize(value, json.is_null() ? 0 : 1);
                if (!json.is_null()) Read(json, type.at(value, 0), *type.element);
                break;
            case Kind::Reference:
            case Kind::Asset: break;
        }
    }
};

/// Throws for arrays and objects nested deeper than `maxDepth`. One pass that skips the texts in the JSON:
/// the library's own depth callback would make the parse quadratic in the number of objects.
void LimitDepth(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (isInText) {
            if (letter == '\\') ++i;
            isInText = letter != '"';
        } else if (letter == '"') {
            isInText = true;
        } else if (letter == '[' || letter == '{') {
            if (++depth > maxDepth) throw DataError("the JSON is nested too deeply");
        } else if (letter == ']' || letter == '}') {
            // Text that closes more than it opened is the parser's to refuse.
            depth = std::max(depth - 1, 0);
        }
    }
}

/// Builds the value as the library's own parser does, a later member of the same name taking the earlier
/// one's value in its place, with two differences: once an object is wide its names are found through a
/// table, where the library looks through all the earlier members for each new one, and what the parse
/// takes from the heap is counted, so that it stops as soon as it takes more than its allowance.
class Builder {
public:
    Builder(Value& root, std::size_t allowance) : root(root), allowance(allowance) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Value::number_integer_t value) { return Add(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Add(value); }
    bool number_float(Value::number_float_t value, const std::string&) { return Add(value); }
    /// A string value has a block of its own, whatever its length, and one more for a long text.
    bool string(std::string& value) {
        return Take(sizeof(std::string) + blockCost + HeapOf(value)) && Add(value);
    }
    bool binary(Value::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Value::object()); }
    bool start_array(std::size_t) { return Open(Value::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name);
    bool parse_error(std::size_t, const std::string&, const Value::exception& error) {
        complaint = error.what();
        // Drops the library's "[json.exception...]" prefix.
        complaint.erase(0, complaint.find(' ') + 1);
        return false;
    }

    /// Why the parse stopped.
    const std::string& Complaint() const { return complaint; }
    std::size_t Taken() const { return taken; }

private:
    using Members = Value::object_t::Container;
    /// Below this many members, finding a name among them costs less than keeping a table.
    static constexpr std::size_t wideObject = 16;
    /// What the heap takes for itself with each block, besides what was asked for.
    static constexpr std::size_t blockCost = 16;
    /// The longest text that a string keeps inside itself.
    static constexpr std::size_t shortText = 15;

    struct Container {
        Value* value;
        /// Of a wide object: one more than the index of a member for each name, at the slot of its hash; 0
        /// for an empty slot. Twice as many slots as names, at the least.
        std::vector<std::uint32_t> names;
    };

    /// What a text takes besides the string that holds it.
    static std::size_t HeapOf(const std::string& text) {
        return text.size() <= shortText ? 0 : text.size() + 1 + blockCost;
    }

    bool Take(std::size_t bytes) {
        taken += bytes;
        if (taken <= allowance) return true;
        complaint = "the JSON would take too much memory for its size";
        return false;
    }

    /// Counts what a list's room grew by. The room it had before is given back once its values have moved,
    /// so for a moment the list holds both, and that is what must fit.
    template <class List>
    bool Grown(const List& list, std::size_t capacityBefore) {
        if (list.capacity() == capacityBefore) return true;
        const std::size_t before =
            capacityBefore == 0 ? 0 : capacityBefore * sizeof(typename List::value_type) + blockCost;
        if (!Take(list.capacity() * sizeof(typename List::value_type) + blockCost)) return false;
        taken -= before;
        return true;
    }

    Value* Place(Value&& value);
    bool Add(Value&& value) { return Place(std::move(value)) != nullptr; }
    bool Open(Value&& container) {
        Value* const placed = Take(sizeof(Members) + blockCost) ? Place(std::move(container)) : nullptr;
        if (placed) open.push_back({placed, {}});
        return placed != nullptr;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    /// The index of the member called `name`, if there is one.
    std::optional<std::size_t> Find(const Container& object, const Members& members,
                                    std::string_view name) const;
    bool Index(Container& object, const Members& members);
    static void Enter(std::vector<std::uint32_t>& names, std::string_view name, std::size_t index);

    Value& root;
    const std::size_t allowance;
    std::size_t taken = 0;
    std::vector<Container> open;
    /// Where the value of the member just named goes.
    Value* member = nullptr;
    std::string complaint;
};

Value* Builder::Place(Value&& value) {
    if (open.empty()) {
        root = std::move(value);
        return &root;
    }
    Value& container = *open.back().value;
    if (container.is_object()) {
        *member = std::move(value);
        return member;
    }
    auto& list = container.get_ref<Value::array_t&>();
    const std::size_t capacityBefore = list.capacity();
    list.push_back(std::move(value));
    return Grown(list, capacityBefore) ? &list.back() : nullptr;
}

void Builder::Enter(std::vector<std::uint32_t>& names, std::string_view name, std::size_t index) {
    const std::size_t mask = names.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(name) & mask;
    while (names[slot] != 0) slot = (slot + 1) & mask;
    names[slot] = static_cast<std::uint32_t>(index + 1);
}

std::optional<std::size_t> Builder::Find(const Container& object, const Members& members,
                                         std::string_view name) const {
    if (object.names.empty()) {
        const auto found = std::ranges::find(members, name, &Members::value_type::first);
        return found == members.end() ? std::nullopt : std::optional(found - members.begin());
    }
    const std::size_t mask = object.names.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(name) & mask; object.names[slot] != 0;
         slot = (slot + 1) & mask) {
        const std::size_t index = object.names[slot] - 1;
        if (members[index].first == name) return index;
    }
    return std::nullopt;
}

/// Makes sure that the table of a wide object has room for one more name.
bool Builder::Index(Container& object, const Members& members) {
    if (members.size() < wideObject || object.names.size() > 2 * (members.size() + 1)) return true;
    const std::size_t slots = std::bit_ceil(4 * (members.size() + 1));
    if (!Take(slots * sizeof(std::uint32_t) + blockCost)) return false;
    object.names.assign(slots, 0);
    for (std::size_t index = 0; index < members.size(); ++index)
        Enter(object.names, members[index].first, index);
    return true;
}

bool Builder::key(std::string& name) {
    Container& object = open.back();
    auto& members = static_cast<Members&>(object.value->get_ref<Value::object_t&>());
    if (const std::optional<std::size_t> index = Find(object, members, name)) {
        member = &members[*index].second;
        return true;
    }
    if (!Index(object, members) || !Take(HeapOf(name))) return false;
    const std::size_t capacityBefore = members.capacity();
    members.emplace_back(name, nullptr);
    member = &members.back().second;
    if (!object.names.empty()) Enter(object.names, name, members.size() - 1);
    return Grown(members, capacityBefore);
}

}  // namespace

std::size_t ParseAllowance(std::size_t textBytes) {
    return maxBytesPerTextByte * textBytes + extraBytes;
}

Value Parse(std::string_view text) {
    lastParseBytes = 0;
    LimitDepth(text);
    Value parsed;
    Builder builder(parsed, ParseAllowance(text.size()));
    const bool isParsed = Value::sax_parse(text, &builder);
    lastParseBytes = builder.Taken();
    if (!isParsed) throw DataError(Strings::Excerpt(builder.Complaint()));
    return parsed;
}

std::size_t LastParseBytes() {
    return lastParseBytes;
}

std::string Print(const Value& value, Layout layout) {
    return value.dump(layout == Layout::Indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

Value WriteFields(const Fields& fields, Dialect dialect) {
    Value object = Value::object();
    for (const Field& field : fields) {
        if (IsStored(*field.type)) object[std::string(field.name)] = Write(field.value, *field.type, dialect);
    }
    return object;
}

void ReadFields(const Value& object, const Fields& fields, Dialect dialect) {
    Reader{dialect, ""}.ReadObject(object, fields);
}

std::string FieldsToText(const Fields& fields, Layout layout) {
    return Print(WriteFields(fields), layout);
}

void FieldsFromText(std::string_view text, const Fields& fields, Dialect dialect) {
    ReadFields(Parse(text), fields, dialect);
}

}  // namespace Brimo::Json
