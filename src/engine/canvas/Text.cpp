/*
 * Turns a label's marked-up string into quads and tells where its characters lie. The work runs in
 * stages held by the cache: parse and lay out unwrapped, wrap to the rectangle's width, then
 * shrink to its size. Each stage first brings the one before it up to date and compares its inputs
 * with those it last used, so the public fields can be written with no call to announce a change.
 * Drawing, link search and carets read the last layout and its scale; preferred sizes stop at the
 * earlier stages.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Strings.h"

namespace Brimo {

namespace {

/// In units of the distance field.
constexpr float thickening = 0.045f;
constexpr float shadowThickening = 0.06f;
constexpr float shadowBlur = 0.45f;
/// In fractions of the font size.
constexpr float underlineDrop = 0.16f;
constexpr float underlineThickness = 0.06f;
constexpr float shrinkStep = 0.96f;

/// An item where it is drawn, in the label's own space.
struct PlacedItem {
    // Both references point into the cache, so a placed item must not be kept after the visit.
    const TextItem& item;
    const TextLayout::Line& line;
    Vec2 origin;  ///< On the baseline.
    float scale;
};

void AddGlyph(BatchList& mesh, const PlacedItem& placed, const Glyph& glyph, const Rect& area, Color32 color,
              Vec4 edge) {
    if (!glyph.texture) return;
    const float size = placed.item.size * placed.scale;
    const auto at = [&](Vec2 corner) {
        Vec2 offset = area.Min() + area.Size() * corner;
        // The slant shifts each corner by its height above half the capital height, so capitals
        // lean about their middle and do not drift sideways.
        offset.x += (offset.y - 0.5f * placed.item.metrics.capHeight) * placed.item.slant;
        return BatchVertex{Vec3(placed.origin + offset * size, 0.0f),
                           color,
                           glyph.uv.Min() + glyph.uv.Size() * corner,
                           {edge}};
    };
    mesh.Use(&GlyphAtlas::TextMaterial(), glyph.texture);
    mesh.AddQuad(at(Anchor::bottomLeft), at(Anchor::topLeft), at(Anchor::topRight), at(Anchor::bottomRight));
}

void AddCharacter(BatchList& mesh, const PlacedItem& placed, Color32 color, Vec4 edge) {
    const TextItem& item = placed.item;
    if (!item.glyph) return;
    GlyphAtlas::Paint(*item.glyph);
    if (item.glyph->needsThickening) edge.x += thickening;
    AddGlyph(mesh, placed, *item.glyph, item.glyph->area, color, edge);
    if (item.isUnderlined)
        AddGlyph(mesh, placed, GlyphAtlas::Solid(),
                 {0.0f, -underlineDrop, item.glyph->advance, underlineThickness}, color, {});
}

}  // namespace

/// What has been worked out for the label's fields as they last were. Each stage is redone when its own
/// inputs have changed.
struct Text::Cache {
    struct Fit {
        Vec2 room;
        bool wraps = false;
        float minScale = 1.0f;

        bool operator==(const Fit&) const = default;
    };

    std::string text;
    std::optional<TextStyle> style;
    MarkedText marked;
    TextLayout unwrapped;

    std::optional<float> wrapWidth;
    TextLayout wrapped;

    std::optional<Fit> fit;
    TextLayout fitted;
    float scale = 1.0f;

    static TextStyle StyleOf(const Text& label) {
        return {label.font,     label.fontSize,         label.bold,
                label.richText, label.characterSpacing, label.lineSpacing};
    }

    // The optional style starts empty, so the first call parses even an empty text. A new parse
    // replaces the items that all three layouts index, so the two later stages are reset with it.
    const TextLayout& Unwrapped(const Text& label) {
        if (TextStyle wanted = StyleOf(label); style != wanted || text != label.text) {
            marked.Parse(label.text, wanted);
            unwrapped.Arrange(marked, label.lineSpacing);
            text = label.text;
            style = std::move(wanted);
            wrapWidth.reset();
            fit.reset();
        }
        return unwrapped;
    }

    const TextLayout& Wrapped(const Text& label) {
        if (Unwrapped(label); !label.wordWrap) return unwrapped;
        const float width = label.GetRectTransform().Width();
        if (std::exchange(wrapWidth, width) != width) wrapped.Arrange(marked, label.lineSpacing, width);
        return wrapped;
    }

    // Lays out at full size, then finds a scale to draw at. With a font size of 28 and a minimum
    // of 10, the scale falls from 1 to 0.96, 0.9216 and so on, but not below 10/28, about 0.357,
    // which takes at most 26 steps. What still overflows there is drawn at that scale.
    const TextLayout& Fitted(const Text& label) {
        const TextLayout& fullSize = Wrapped(label);
        const bool mayShrink = label.shrinkToFit && label.fontSize > label.minFontSize;
        const Fit wanted{label.GetRectTransform().GetSize(), label.wordWrap,
                         mayShrink ? std::max(label.minFontSize, 1.0f) / label.fontSize : 1.0f};
        // `fit` is stored before the loop because Overflows reads the room from it.
        if (std::exchange(fit, wanted) == wanted) return fitted;
        fitted = fullSize;
        for (scale = 1.0f; scale > wanted.minScale && Overflows();) {
            scale = std::max(scale * shrinkStep, wanted.minScale);
            // Layouts are measured at full size, so a room 200 wide at scale 0.8 holds lines of
            // 250.
            if (wanted.wraps) fitted.Arrange(marked, label.lineSpacing, wanted.room.x / scale);
        }
        return fitted;
    }

    /// A single line may be taller than its rectangle: most of its height is air.
    bool Overflows() const {
        const Vec2 excess = fitted.size * scale - fit->room;
        return excess.x > 0.5f || (fitted.lines.size() > 1 && excess.y > 0.5f);
    }

    /// Where a line begins. `Fitted` must be current.
    Vec2 LineOrigin(const Text& label, const Rect& area, const TextLayout::Line& line) const {
        // This relies on the order of the enum: Right is 5, so row 1 and column 2, and column 2
        // puts all the spare width on the left.
        const int column = static_cast<int>(label.alignment) % 3;
        const int row = static_cast<int>(label.alignment) / 3;
        const TextLayout::Line& first = fitted.lines.front();
        // Baselines count down from the top of the layout. At scale 1, one line with its baseline
        // at 24 and capitals 20 high gives 14; the baseline then lands 10 below the centre and the
        // capitals reach 10 above it.
        const float middle = 0.5f * (first.baseline - first.capHeight + fitted.lines.back().baseline);
        const float top = row == 0   ? area.Max().y
                          : row == 1 ? area.Center().y + middle * scale
                                     : area.y + fitted.size.y * scale;
        return {area.x + (area.width - line.width * scale) * 0.5f * column, top - line.baseline * scale};
    }

    template <class Visitor>
    void ForEachItem(const Text& label, Visitor visit) {
        const Rect area = label.GetRectTransform().GetRect();
        for (const TextLayout::Line& line : Fitted(label).lines) {
            Vec2 origin = LineOrigin(label, area, line);
            for (std::size_t i = line.firstItem; i < line.endItem; ++i) {
                visit(PlacedItem{marked.items[i], line, origin, scale});
                origin.x += marked.items[i].advance * scale;
            }
        }
    }
};

Text::Text() : cache(std::make_unique<Cache>()) {
    raycastTarget = false;
}

Text::~Text() = default;

std::string Text::Escape(std::string_view plainText) {
    return Strings::Replace(plainText, "<", "<lt>");
}

float Text::PreferredWidth() const {
    return cache->Unwrapped(*this).size.x;
}

float Text::PreferredHeight() const {
    return cache->Wrapped(*this).size.y;
}

Vec2 Text::Measure(std::string_view otherText) const {
    MarkedText marked;
    marked.Parse(otherText, Cache::StyleOf(*this));
    TextLayout layout;
    layout.Arrange(marked, lineSpacing);
    return layout.size;
}

std::optional<std::string> Text::FindLinkAt(Vec2 screenPoint, const Camera* camera) const {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocalPoint(screenPoint, camera);
    std::optional<std::string> link;
    cache->ForEachItem(*this, [&](const PlacedItem& placed) {
        if (!point || !placed.item.link) return;
        const Rect cell{0.0f, -placed.line.descent, placed.item.advance,
                        placed.line.ascent + placed.line.descent};
        // The cell is at full size, so the point is brought to that size too: 30 from the origin
        // at scale 0.5 becomes 60.
        if (cell.Contains((*point - placed.origin) / placed.scale))
            link = cache->marked.links[*placed.item.link];
    });
    return link;
}

// The result holds one more entry than there are items: three items 10 wide from x = -50 give -50,
// -40, -30 and -20.
std::vector<float> Text::CaretPositions() const {
    const TextLayout::Line& line = cache->Fitted(*this).lines.front();
    std::vector<float> positions{cache->LineOrigin(*this, GetRectTransform().GetRect(), line).x};
    for (const TextItem& item : cache->marked.items)
        positions.push_back(positions.back() + item.advance * cache->scale);
    return positions;
}

void Text::BuildMesh(BatchList& mesh) {
    const Color base = DrawnColor();
    const auto colorOf = [&](const TextItem& item) {
        // A colour from markup replaces the label's but still fades with it: alpha 0.5 in a label
        // at 0.5 draws at 0.25.
        return item.color ? item.color->WithAlpha(item.color->a * base.a) : base;
    };
    if (shadowColor.a > 0.0f) {
        // All shadows are added before the first character, so none is laid over a neighbouring
        // letter. The visitor takes a copy, whose origin it can shift.
        cache->ForEachItem(*this, [&](PlacedItem placed) {
            placed.origin += shadowOffset;
            AddCharacter(mesh, placed, shadowColor.WithAlpha(shadowColor.a * colorOf(placed.item).a),
                         {shadowThickening, shadowBlur, 0.0f, 0.0f});
        });
    }
    cache->ForEachItem(
        *this, [&](const PlacedItem& placed) { AddCharacter(mesh, placed, colorOf(placed.item), {}); });
    cache->ForEachItem(*this, [&](const PlacedItem& placed) {
        const Sprite* const sprite = placed.item.sprite.get();
        if (!sprite) return;
        const Vec2 cell(placed.item.advance, placed.item.metrics.capHeight * placed.item.size);
        const Vec2 size = placed.item.spriteSize * placed.scale;
        // Centres the sprite on the capitals: at scale 1, one 28 high beside capitals of 20 starts
        // 4 below the baseline.
        const Vec2 corner = placed.origin + 0.5f * (cell * placed.scale - size);
        mesh.Use(nullptr, sprite->texture.get());
        AddRect(mesh, {corner.x, corner.y, size.x, size.y}, sprite->UvRect(),
                Colors::white.WithAlpha(base.a));
    });
}

void Text::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("bold", bold);
    fields("alignment", alignment);
    fields("wordWrap", wordWrap);
    fields("richText", richText);
    fields("shrinkToFit", shrinkToFit);
    fields("minFontSize", minFontSize);
    fields("lineSpacing", lineSpacing);
    fields("characterSpacing", characterSpacing);
    fields("shadowColor", shadowColor);
    fields("shadowOffset", shadowOffset);
}

}  // namespace Brimo
