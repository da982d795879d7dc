#pragma once

#include <limits>
#include <vector>

#include "engine/canvas/text/Markup.h"

namespace Brimo {

/// A text broken into lines.
class TextLayout {
public:
    static constexpr float noWrap = std::numeric_limits<float>::infinity();

    struct Line {
        std::size_t firstItem = 0;
        std::size_t endItem = 0;
        /// Without the blanks at which it was wrapped.
        float width = 0.0f;
        float baseline = 0.0f;  ///< Below the top of the text.
        float ascent = 0.0f;
        float descent = 0.0f;
        float capHeight = 0.0f;
    };

    /// Never empty once laid out.
    std::vector<Line> lines;
    Vec2 size;

    /// Wraps at blanks and between Chinese characters, and inside a word that is too long for a line.
    void Arrange(const MarkedText& text, float lineSpacing, float wrapWidth = noWrap);

private:
    void AddLine(const MarkedText& text, std::size_t first, std::size_t end, float lineSpacing);
};

}  // namespace Brimo
