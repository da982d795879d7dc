/*
 * Turns a string with inline tags into a flat list of items that each carry their finished look,
 * so that layout needs no knowledge of tags. One pass eats the text from the front: an accepted
 * tag changes a stack of open values or adds an item, and each character is stamped with the tops
 * of the stacks. A refused tag is no error; it shows up as plain text. Each kind of tag has its
 * own stack, so different kinds may overlap without proper nesting.
 */
#include "engine/canvas/text/Markup.h"

#include <charconv>
#include <memory_resource>

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"

namespace Brimo {

namespace {

constexpr float italicSlant = 0.2f;
constexpr float largestSize = 4096.0f;
/// Beside a sprite, in fractions of the font size.
constexpr float spriteGap = 0.18f;
/// The bounds of a sprite that is as high as the font size: a native size of 64.
constexpr float fullSpriteHeight = 0.64f;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", Colors::white},   {"black", Colors::black},         {"grey", Colors::grey},
    {"red", Colors::red},       {"green", Colors::green},         {"blue", Colors::blue},
    {"yellow", Colors::yellow}, {"orange", Color::Hex(0xff8000)},
};

// Drops whatever follows the closing quote, which cuts a sprite's sheet off from the name behind
// it. Without a closing quote the rest of the value is taken.
std::string_view Unquoted(std::string_view value) {
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : value;
}

// Takes a listed name in exactly that spelling, or # with six or eight hex digits, the last two of
// eight being alpha: #ff800080 gives 0xff8000 with alpha 128 / 255, about 0.5.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : namedColors) {
        if (value == name) return color;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t digits = 0;
    const char* const end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return {};
    return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 0xff) / 255.0f);
}

/// The values of the open tags of one kind, over the value that holds outside them all.
template <class T>
class TagStack {
public:
    explicit TagStack(std::pmr::memory_resource& memory, T outside = {})
        : values({std::move(outside)}, &memory) {}

    const T& Top() const { return values.back(); }
    /// Opens or closes a tag. False for an opening tag without a usable value.
    bool Apply(bool isClosing, std::optional<T> value) {
        // The bottom value is never popped, so `Top` has something to return. A stray closing tag
        // changes nothing but still counts as read, and so vanishes from the text.
        if (isClosing && values.size() > 1) values.pop_back();
        if (!isClosing && value) values.push_back(std::move(*value));
        return isClosing || value;
    }

private:
    std::pmr::vector<T> values;
};

class Parser {
public:
    Parser(const TextStyle& style, MarkedText& result) : style(style), result(result) {}

    void Read(std::string_view text) {
        result.items.clear();
        result.links.clear();
        result.blank = StyledItem();
        while (!text.empty()) {
            // A further '<' before the '>' shows that this one is plain text. Then, as after a
            // refused tag, only the '<' is consumed and reading goes on right behind it.
            const std::size_t end =
                style.readsMarkup && text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                AddCharacter(Strings::TakeCharacter(text));
            }
        }
    }

private:
    bool ReadTag(std::string_view tag) {
        const bool isClosing = tag.starts_with('/');
        if (isClosing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));
        if (tag == "b") return bolds.Apply(isClosing, 1);
        if (tag == "i") return italics.Apply(isClosing, 1);
        if (tag == "u") return underlines.Apply(isClosing, 1);
        if (name == "size") return sizes.Apply(isClosing, ParseSize(value));
        if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            // The stack holds optional colours, so an unreadable colour, wrapped once more, would
            // pass as a value. Hence the test before `Apply`.
            return (isClosing || color) && colors.Apply(isClosing, std::make_optional(color));
        }
        if (name == "font") {
            const auto font = isClosing ? nullptr : Resources::Load<Font>("Fonts/" + std::string(value));
            // When no font was loaded the current one is pushed again, so that the closing tag
            // pops this entry and not an outer one.
            return fonts.Apply(isClosing, font ? font : fonts.Top());
        }
        if (name == "link") {
            // Stored first, so that the size is this link's number counted from 1. The 0 at the
            // bottom of the stack means no link.
            if (!isClosing) result.links.emplace_back(value);
            return links.Apply(isClosing, result.links.size());
        }
        if (isClosing) return false;
        if (name == "sprite") return AddSprite(value, tag);
        if (tag == "lt") AddCharacter('<');
        return tag == "lt";
    }

    // A percentage is of the style's size, not of the enclosing tag's: with a style of 20, 150%
    // gives 30 even inside a tag that sets 40. Zero, negative numbers and NaN are refused.
    std::optional<float> ParseSize(std::string_view value) const {
        const bool isRelative = value.ends_with('%');
        const std::optional<float> number = Strings::ParseFloat(value.substr(0, value.size() - isRelative));
        if (!number || !(*number > 0.0f)) return {};
        return std::min(isRelative ? style.size * *number / 100.0f : *number, largestSize);
    }

    const Font& CurrentFont() const {
        static const Font standard;
        return fonts.Top() ? *fonts.Top() : standard;
    }

    GlyphAtlas::Typeface& Typeface() const {
        return GlyphAtlas::FindTypeface(CurrentFont().family,
                                        CurrentFont().isBold || style.isBold || bolds.Top());
    }

    TextItem StyledItem() const {
        TextItem item;
        item.metrics = GlyphAtlas::MetricsOf(Typeface());
        item.size = sizes.Top();
        item.slant = italics.Top() ? italicSlant : CurrentFont().slant;
        item.color = colors.Top();
        item.isUnderlined = underlines.Top();
        if (links.Top() > 0) item.link = links.Top() - 1;
        return item;
    }

    void AddCharacter(char32_t character) {
        TextItem& item = result.items.emplace_back(StyledItem());
        item.character = character == '\t' ? ' ' : character;
        // Control characters stay as items without glyph or width. The layout needs the line feed
        // among them to end a line.
        if (item.character < ' ') return;
        item.glyph = &GlyphAtlas::FindGlyph(Typeface(), item.character);
        item.advance = (item.glyph->advance + style.characterSpacing) * item.size;
    }

    bool AddSprite(std::string_view sheet, std::string_view tag) {
        constexpr std::string_view key = " name=";
        const std::size_t at = tag.find(key);
        if (at == tag.npos) return false;
        auto sprite = Resources::Load<Sprite>(
            fmt::format("Sprites/{}/{}", sheet, Unquoted(tag.substr(at + key.size()))));
        if (!sprite) return false;
        TextItem& item = result.items.emplace_back(StyledItem());
        // Bounds 0.64 high become 32 high at size 32. The metrics remain those of the font, so a
        // tall sprite does not make its line taller.
        item.spriteSize = Vec2(sprite->GetBounds().Size()) * (item.size / fullSpriteHeight);
        item.advance = item.spriteSize.x + spriteGap * item.size;
        item.sprite = std::move(sprite);
        return true;
    }

    const TextStyle& style;
    MarkedText& result;
    // The stacks draw on these 1024 bytes before they turn to the heap. Buffer and resource must
    // stay declared above the stacks, which are built from them and must be destroyed first.
    std::array<std::byte, 1024> buffer;
    std::pmr::monotonic_buffer_resource memory{buffer.data(), buffer.size()};
    TagStack<std::shared_ptr<Font>> fonts{memory, style.font};
    TagStack<float> sizes{memory, style.size};
    TagStack<std::optional<Color>> colors{memory};
    TagStack<int> bolds{memory};
    TagStack<int> italics{memory};
    TagStack<int> underlines{memory};
    TagStack<std::size_t> links{memory};  ///< Counted from 1.
};

}  // namespace

void MarkedText::Parse(std::string_view text, const TextStyle& style) {
    Parser(style, *this).Read(text);
}

}  // namespace Brimo
