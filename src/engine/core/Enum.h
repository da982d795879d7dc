#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Brimo {

/// The names of a scoped enumeration, read from the compiler. Only values -4..59 have names.
struct EnumNames {
    static constexpr int lowest = -4;
    static constexpr int count = 64;

    std::array<std::string_view, count> names;

    /// Empty for a value without a name.
    constexpr std::string_view NameOf(long value) const {
        return value >= lowest && value < lowest + count ? names[value - lowest] : std::string_view();
    }

    constexpr std::optional<int> ValueOf(std::string_view name) const {
        for (int i = 0; i < count && !name.empty(); ++i) {
            if (names[i] == name) return i + lowest;
        }
        return std::nullopt;
    }

    template <class E>
    static constexpr EnumNames Of() {
        return []<int... i>(std::integer_sequence<int, i...>) {
            return EnumNames{{Parse(Signature<static_cast<E>(i + lowest)>())...}};
        }
        (std::make_integer_sequence<int, count>());
    }

private:
    template <auto value>
    static constexpr const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    /// The signature ends in "Type::Name]", or in "(Type)7]" for a value without a name.
    static constexpr std::string_view Parse(std::string_view signature) {
        signature.remove_suffix(1);
        const std::size_t separator = signature.find_last_of(":)");
        return signature[separator] == ':' ? signature.substr(separator + 1) : std::string_view();
    }
};

template <class E>
inline constexpr EnumNames enumNames = EnumNames::Of<E>();

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const std::string_view name = enumNames<E>.NameOf(static_cast<long>(value));
    return name.empty() ? std::to_string(static_cast<long>(value)) : std::string(name);
}

template <class E>
bool IsEnumDefined(E value) {
    return !enumNames<E>.NameOf(static_cast<long>(value)).empty();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = enumNames<E>.ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Brimo
