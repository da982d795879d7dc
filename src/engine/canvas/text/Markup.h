#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/Sprite.h"

namespace Brimo {

/// How a text looks where no tag says otherwise.
struct TextStyle {
    std::shared_ptr<Font> font;
    float size = 0.0f;
    bool isBold = false;
    bool readsMarkup = true;
    float characterSpacing = 0.0f;
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

/// A character or a sprite, with the look that the tags round it give it.
struct TextItem {
    char32_t character = 0;
    Glyph* glyph = nullptr;
    std::shared_ptr<Sprite> sprite;
    Vec2 spriteSize;
    GlyphAtlas::Metrics metrics;
    float size = 0.0f;
    float advance = 0.0f;
    float slant = 0.0f;
    std::optional<Color> color;
    bool isUnderlined = false;
    std::optional<std::size_t> link;  ///< Into `MarkedText::links`.
};

/// A text with its tags read. `Text` lists them.
struct MarkedText {
    std::vector<TextItem> items;
    std::vector<std::string> links;
    /// An item without width in the text's own style, which gives an empty line its height.
    TextItem blank;

    /// Replaces what it holds, in the same memory, since a clock's text changes with every frame.
    void Parse(std::string_view text, const TextStyle& style);
};

}  // namespace Brimo
