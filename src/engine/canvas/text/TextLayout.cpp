/*
 * Breaks the items into lines and places the lines below each other. For each line the end is
 * searched first, then the blanks at a wrap are cut off, and last the line is measured and
 * appended. Lines must be added from top to bottom, because each baseline is reckoned from the
 * line before.
 */
#include "engine/canvas/text/TextLayout.h"

namespace Brimo {

namespace {

/// Lets a text fit a rectangle that was given its own preferred width.
constexpr float widthTolerance = 0.01f;

bool IsIdeograph(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

// The ban on `after` goes first, so a full stop stays with the ideograph before it. Blanks are
// banned too, which puts the break behind the last blank of a run.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ,.!?:;)，。、！？：；）》」”…";
    if (neverFirst.find(after) != neverFirst.npos) return false;
    return before == ' ' || before == '-' || IsIdeograph(before) || IsIdeograph(after);
}

/// The end of the line that begins at `first`.
std::size_t FindLineEnd(const std::vector<TextItem>& items, std::size_t first, float wrapWidth) {
    float width = 0.0f;
    std::size_t lastBreak = first;
    std::size_t i = first;
    for (; i < items.size() && items[i].character != '\n'; ++i) {
        if (i > first && MayBreakBetween(items[i - 1].character, items[i].character)) lastBreak = i;
        width += items[i].advance;
        // Blanks may hang over the edge, as they are trimmed later. The test against `first`
        // leaves at least one item on a line, without which a very narrow width would loop for
        // ever. With items 3 wide and a width of 10, "ab cd" overflows at c and breaks there.
        if (width > wrapWidth + widthTolerance && i > first && items[i].character != ' ')
            return lastBreak > first ? lastBreak : i;
    }
    return i;
}

}  // namespace

void TextLayout::Arrange(const MarkedText& text, float lineSpacing, float wrapWidth) {
    lines.clear();
    size = {};
    const std::vector<TextItem>& items = text.items;
    // Runs for `first` equal to the size as well, which gives an empty text its one line and a
    // final line feed an empty line after it.
    for (std::size_t first = 0; first <= items.size();) {
        const std::size_t end = FindLineEnd(items, first, wrapWidth);
        const bool isWrapped = end < items.size() && items[end].character != '\n';
        std::size_t inkEnd = end;
        while (isWrapped && inkEnd > first && items[inkEnd - 1].character == ' ') --inkEnd;
        AddLine(text, first, inkEnd, lineSpacing);
        first = isWrapped ? end : end + 1;
    }
}

void TextLayout::AddLine(const MarkedText& text, std::size_t first, std::size_t end, float lineSpacing) {
    Line line{first, end};
    const auto include = [&line](const TextItem& item) {
        line.width += item.advance;
        line.ascent = std::max(line.ascent, item.metrics.ascent * item.size);
        line.descent = std::max(line.descent, item.metrics.descent * item.size);
        line.capHeight = std::max(line.capHeight, item.metrics.capHeight * item.size);
    };
    if (first == end) include(text.blank);
    for (std::size_t i = first; i < end; ++i) include(text.items[i]);
    // Spacing leaves the first line alone. With ascent 8, descent 2 and spacing 1.5 the baselines
    // are 8 and 23, and the height is 25.
    line.baseline = lines.empty()
                        ? line.ascent
                        : lines.back().baseline + (lines.back().descent + line.ascent) * lineSpacing;
    size = {std::max(size.x, line.width), line.baseline + line.descent};
    lines.push_back(line);
}

}  // namespace Brimo
