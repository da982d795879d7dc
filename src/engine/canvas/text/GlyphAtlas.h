#pragma once

#include <memory>
#include <string>

#include "engine/core/Shapes.h"
#include "engine/render/Material.h"

namespace Brimo {

/// One character of one face. Lengths are fractions of the font size.
struct Glyph {
    float advance = 0.0f;
    /// Set for a bold character from a face that has no bold: it is thickened when drawn.
    bool needsThickening = false;

    /// These three are set by `GlyphAtlas::Paint`. A blank has no texture.
    const Texture* texture = nullptr;
    Rect area;
    Rect uv;
};

/// The installed fonts, and pictures of their characters as distance fields, which stay sharp at any size.
/// Measuring a character is cheap; it is painted only when first drawn. All lasts until the engine ends.
namespace GlyphAtlas {

class Typeface;

/// In fractions of the font size, all positive.
struct Metrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float capHeight = 0.0f;
};

/// Throws when the system has no font at all.
Typeface& FindTypeface(const std::string& family, bool isBold);
const Metrics& MetricsOf(const Typeface& typeface);
/// The whole font file.
std::vector<std::uint8_t> FileOf(const Typeface& typeface);
Glyph& FindGlyph(Typeface& typeface, char32_t character);
/// Makes sure that a glyph from `FindGlyph` has its picture.
void Paint(Glyph& glyph);
/// A glyph that is inked all over, for underlines.
const Glyph& Solid();
/// Reads `extra[0]` as (thickening, blur), in units of the distance field.
const Material& TextMaterial();

}  // namespace GlyphAtlas

}  // namespace Brimo
