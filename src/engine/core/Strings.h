#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text and numbers as text, the same in every locale.
namespace Brimo::Strings {

/// Takes one character off the front of a text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
std::size_t CharacterCount(std::string_view text);
/// The first `count` characters.
std::string_view Left(std::string_view text, std::size_t count);
/// Enough of a text from outside to tell what it was.
inline constexpr std::size_t excerptCharacters = 200;
/// The first `count` characters, for a log line or a message that may be given megabytes of anything; when
/// they are not the whole, followed by how long the whole is. Control characters are written as escapes, so
/// that the text can neither start a line of its own nor steer a terminal.
std::string Excerpt(std::string_view text, std::size_t count = excerptCharacters);

std::string_view Trim(std::string_view text);
/// Every piece between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These two change only the ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Fills {0}, {1}, ... of a pattern that is data, such as a translation. Other braces stay as they are.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The whole text, blanks round it aside, must be a number that fits. Floats may be NaN or infinite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Brimo::Strings
