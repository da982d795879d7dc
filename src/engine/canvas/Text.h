#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/Font.h"

namespace Brimo {

/// The middle row centres the capital letters, not the line with its descenders.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A label, sharp at any scale. It catches no pointer unless `raycastTarget` is set. Its markup:
///
///     <b> <i> <u> <size=24> <size=80%> <color=#rrggbb> <color=#rrggbbaa> <color=red> <link="id">
///     <font="Name">                   the resource "Fonts/Name"
///     <sprite="sheet" name="icon">    the resource "Sprites/sheet/icon"; at a native size of 64, one em high
///     <lt>                            a "<"
///
/// Anything else between angle brackets is shown as it stands.
class Text : public Graphic {
public:
    std::string text;
    /// Null: the default face.
    std::shared_ptr<Font> font;
    float fontSize = 28.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = false;
    /// False shows markup as it stands: for text that comes from outside.
    bool richText = true;
    /// Draws smaller, down to `minFontSize`, what would not fit the rectangle. Preferred sizes ignore it.
    bool shrinkToFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    /// In fractions of the font size.
    float characterSpacing = 0.0f;
    /// A soft shadow, which keeps text readable over the world.
    Color shadowColor = Colors::clear;
    Vec2 shadowOffset{0.0f, -2.0f};

    Text();
    ~Text() override;

    /// Makes text from outside safe to put into markup.
    static std::string Escape(std::string_view plainText);

    // Measures are always current, even on an inactive object.
    /// Without wrapping.
    float PreferredWidth() const override;
    /// At its present width, if it wraps.
    float PreferredHeight() const override;
    Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    /// The size that another text would have in this label, without wrapping.
    Vec2 Measure(std::string_view otherText) const;

    /// The id of the link under a screen point. `camera` is the canvas's `EventCamera()`.
    std::optional<std::string> FindLinkAt(Vec2 screenPoint, const Camera* camera) const;
    /// For a single line: the x, in its own space, before each character and after the last.
    std::vector<float> CaretPositions() const;

    void BuildMesh(BatchList& mesh) override;
    void DescribeFields(Fields& fields) override;

private:
    struct Cache;

    std::unique_ptr<Cache> cache;
};

}  // namespace Brimo
