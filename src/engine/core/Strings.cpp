/*
 * Reads and writes UTF-8 one character at a time and builds counting, cutting and excerpts on
 * that, beside plain byte-wise searching, replacing and number parsing. TakeCharacter consumes the
 * front of a view, so callers loop until the view is empty. Left, Trim and Split return views into
 * the caller's text, which must outlive them; the functions that change text return new strings.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Brimo::Strings {
namespace {

constexpr char32_t replacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early counts as failure, so "12a" gives nothing instead of 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // With 'A' and 'a', 'C' becomes 'C' - 'A' + 'a' = 'c'. Bytes of multi-byte characters lie
        // outside both letter ranges and pass unchanged.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

struct CharacterRange {
    char32_t first;
    char32_t last;
};

/// The characters that show nothing of themselves, or steer how the text around them is shown, laid out or
/// split into lines: controls, formats (text direction, zero widths, tags), and every separator but the
/// space; surrogates besides, which no well-formed text holds.
constexpr std::array<CharacterRange, 25> unseenCharacters{{
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},
    {0xD800, 0xDFFF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

bool IsUnseen(char32_t character) {
    return std::ranges::any_of(unseenCharacters, [character](const CharacterRange& range) {
        return character >= range.first && character <= range.last;
    });
}

/// Appends an unseen character as an escape that names it, and any other as it is.
void AppendVisibly(std::string& text, char32_t character) {
    constexpr std::array<std::pair<char32_t, char>, 3> named{{{'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}}};
    constexpr std::string_view digits = "0123456789abcdef";
    if (!IsUnseen(character)) return AppendCharacter(text, character);
    const auto name = std::ranges::find(named, character, &std::pair<char32_t, char>::first);
    text += '\\';
    if (name != named.end()) {
        text += name->second;
        return;
    }
    // \xNN, \uNNNN or \UNNNNNNNN, as wide as the character needs.
    const int hexDigits = character < 0x100 ? 2 : character < 0x10000 ? 4 : 8;
    text += hexDigits == 2 ? 'x' : hexDigits == 4 ? 'u' : 'U';
    for (int shift = 4 * (hexDigits - 1); shift >= 0; shift -= 4) text += digits[character >> shift & 0xf];
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010,
    // three ones, hence two followers. A stray continuation byte has a single one, gives 0 and is
    // refused below.
    const std::size_t followers = std::countl_one(lead) - 1;
    if (followers < 1 || followers > 3 || followers > text.size()) return replacementCharacter;
    // Keeps the payload bits of the lead byte: with two followers the mask is 0x0f.
    char32_t character = lead & (0x3f >> followers);
    for (const char byte : text.substr(0, followers)) {
        // Only the lead byte is gone by now, so the next call resumes right after it and a loop
        // over broken text still ends.
        if ((byte & 0xc0) != 0x80) return replacementCharacter;
        character = character << 6 | (byte & 0x3f);
    }
    text.remove_prefix(followers);
    return character <= 0x10ffff ? character : replacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr std::array<unsigned, 4> leads{0x00, 0xc0, 0xe0, 0xf0};
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // U+20AC has two followers: 0xe0 | 0x2 gives E2, then six bits at a time give 82 and AC.
    text += static_cast<char>(leads[followers] | character >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view Left(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // The length is what the loop consumed, so the cut never falls inside a well-formed character.
    return text.substr(0, text.size() - rest.size());
}

std::string Excerpt(std::string_view text, std::size_t count) {
    std::string excerpt;
    std::string_view rest = text;
    // `count` limits the characters read, not those written, so escapes can make the excerpt
    // longer.
    for (; count > 0 && !rest.empty(); --count) AppendVisibly(excerpt, TakeCharacter(rest));
    if (rest.empty()) return excerpt;
    return excerpt + "... (" + std::to_string(text.size()) + " bytes in all)";
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? text.substr(0, 0)
                              : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece, from the push after the
    // loop.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever without advancing, so it leaves the text as it
    // is. Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    while (!pattern.empty()) {
        // A character below '0' turns into a huge unsigned number and fails the size test. Slots
        // have a single character, so "{10}" stays as written.
        const bool isSlot = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                            static_cast<std::size_t>(pattern[1] - '0') < values.size();
        // Values go straight to the result, so a "{1}" inside a value is not filled.
        result += isSlot ? values.begin()[pattern[1] - '0'] : pattern.substr(0, 1);
        pattern.remove_prefix(isSlot ? 3 : 1);
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace Brimo::Strings
