/*
 * Finds installed faces through Fontconfig, reads them with FreeType and packs distance fields of
 * their letters onto texture pages. `FindTypeface` comes first, then `FindGlyph`, which settles
 * face and advance, and `Paint` adds the picture, so text that is only measured takes no room on a
 * page. Everything lives in one library, made on first use and dropped by the static reset.
 * Typefaces, glyphs and the material are handed out as references into it and must not outlive it.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>

#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text/DistanceField.h"
#include "engine/core/StaticReset.h"

namespace Brimo::GlyphAtlas {
namespace {

constexpr int emPixels = 64;
/// assets/shaders/UI/Text.glsl counts on these two.
constexpr int spreadPixels = 8;
constexpr int pageSize = 1024;
// Without hinting, outlines and advances scale evenly to any size. Embedded bitmaps are refused
// because `Flatten` needs an outline.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
/// Asked before any other face for what a font lacks.
constexpr const char* fallbackFamily = "Droid Sans Fallback";

// The release function is part of the type, so the pointer carries no deleter of its own.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct StoredGlyph : Glyph {
    // Null until the glyph has been looked up. `index` holds for this face only, which may be the
    // fallback's.
    FT_Face face = nullptr;
    FT_UInt index = 0;
    bool isPainted = false;
};

const FcChar8* ToFc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// Read once a process, and released at its end, which Fontconfig's own default never is.
FcConfig* InstalledFonts() {
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return config.get();
}

float ToEm(FT_Pos sixtyFourths) {
    // FreeType counts in 64ths of a pixel, so 2048 is 32 pixels, or 0.5 em.
    return static_cast<float>(sixtyFourths) / (64.0f * emPixels);
}

}  // namespace

class Typeface {
public:
    FT_Face face = nullptr;
    bool isBold = false;
    Metrics metrics;
    // Growing this map does not move its elements, so references from `FindGlyph` stay good while
    // the typeface lives.
    std::unordered_map<char32_t, StoredGlyph> glyphs;
};

namespace {

class Library {
public:
    std::map<std::pair<std::string, bool>, Typeface> typefaces;
    Material material{"UI/Text"};
    Glyph solid;

    Library() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType cannot start");
        freeType.reset(opened);
    }

    /// The closest installed face, among those with `character` if there are any. Null when it cannot be
    /// read.
    FT_Face Match(const char* family, bool isBold, char32_t character) {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        // A wish, not a condition: Fontconfig may still answer with a face that lacks the
        // character, so `FindGlyph` checks again.
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddString(wanted.get(), FC_FAMILY, ToFc(family));
        FcPatternAddString(wanted.get(), FC_FONTFORMAT, ToFc("TrueType"));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        // Fontconfig expects both substitutions before a match. They bring in the configured
        // aliases and fill in what the pattern leaves open.
        FcConfigSubstitute(InstalledFonts(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(InstalledFonts(), wanted.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        // `file` belongs to the pattern `found`. `Open` takes it as a string of its own, so it may
        // outlast the pattern.
        return Open(reinterpret_cast<const char*>(file), index);
    }

    /// Puts a picture, lowest row first, on a page, and tells the glyph where.
    void Store(Glyph& glyph, int width, int height, std::span<const std::uint8_t> pixels) {
        // Pages fill in rows. A picture that does not fit beside the last starts a new row past
        // the tallest of this one. Neither side may exceed `pageSize`, which callers see to.
        if (cursor.x + width > pageSize) {
            cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
        }
        // Must come before the upload, as a new page resets the cursor. Earlier pages are kept for
        // their glyphs but get no more pictures.
        if (pages.empty() || cursor.y + height > pageSize) AddPage();
        pages.back()->SetRegion(cursor.x, cursor.y, width, height, pixels);
        constexpr float texel = 1.0f / pageSize;
        glyph.texture = pages.back().get();
        glyph.uv = {cursor.x * texel, cursor.y * texel, width * texel, height * texel};
        // The spare texel keeps bilinear filtering from mixing in the neighbour: after a picture
        // 40 wide at 0, the next starts at 41.
        cursor.x += width + 1;
        rowHeight = std::max(rowHeight, height + 1);
    }

private:
    FT_Face Open(const std::string& file, int index) {
        // Typefaces that match the same file share one face, and with it FreeType's single glyph
        // slot. What a load leaves there must be used before the next load.
        FT_Face& face = faces[{file, index}];
        if (!face && FT_New_Face(freeType.get(), file.c_str(), index, &face) == 0)
            FT_Set_Pixel_Sizes(face, 0, emPixels);
        return face;
    }

    void AddPage() {
        Texture& page =
            *pages.emplace_back(std::make_unique<Texture>(pageSize, pageSize, TextureFormat::Alpha));
        page.filterMode = FilterMode::Bilinear;
        page.wrapMode = WrapMode::Clamp;
        page.hasMipMaps = false;
        page.anisoLevel = 1;
        cursor = {};
        rowHeight = 0;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    /// FreeType owns them.
    std::map<std::pair<std::string, int>, FT_Face> faces;
    // Held by pointer, since glyphs keep the addresses of their textures while this list grows.
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

constinit std::unique_ptr<Library> library;
const StaticReset reset([] { library.reset(); });

Library& TheLibrary() {
    if (!library) library = std::make_unique<Library>();
    return *library;
}

/// Follows an outline and cuts its curves into straight edges.
struct Pen {
    // Where the next edge starts. FreeType closes each contour with a line back to its start, so
    // the edges form closed loops, as the distance field needs.
    Vec2 position;
    std::vector<DistanceField::Edge> edges;

    static Pen& At(void* pen) { return *static_cast<Pen*>(pen); }
    static Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    static int MoveTo(const FT_Vector* to, void* pen) {
        At(pen).position = ToPixels(to);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* pen) {
        At(pen).AddLine(ToPixels(to));
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* pen) {
        // A quadratic curve is exactly a cubic one whose controls lie two thirds of the way from
        // each end to the single control.
        const auto toward = [&](Vec2 end) { return Math::Lerp(end, ToPixels(control), 2.0f / 3.0f); };
        At(pen).AddCurve(toward(At(pen).position), toward(ToPixels(to)), ToPixels(to));
        return 0;
    }
    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
        At(pen).AddCurve(ToPixels(first), ToPixels(second), ToPixels(to));
        return 0;
    }

    void AddLine(Vec2 to) { edges.push_back({std::exchange(position, to), to}); }
    void AddCurve(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = position;
        // About one edge for every 3 pixels between the ends, plus two: 30 pixels give 12. Even a
        // curve that ends where it starts gets two.
        const int steps = 2 + static_cast<int>(Math::Distance(from, to) / 3.0f);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float u = 1.0f - t;
            AddLine(u * u * u * from + 3.0f * u * t * (u * first + t * second) + t * t * t * to);
        }
        // The end is added as given, not computed, so rounding leaves no gap before the next edge.
        AddLine(to);
    }
};

std::vector<DistanceField::Edge> Flatten(FT_Outline& outline) {
    // The two zeros leave the coordinates unshifted.
    constexpr FT_Outline_Funcs moves{Pen::MoveTo, Pen::LineTo, Pen::ConicTo, Pen::CubicTo, 0, 0};
    Pen pen;
    if (FT_Outline_Decompose(&outline, &moves, &pen) != 0) return {};
    return std::move(pen.edges);
}

Metrics Measure(FT_Face face) {
    const auto em = static_cast<float>(face->units_per_EM);
    // FreeType's descender is negative below the baseline, so it is negated. The 0.7 stays if the
    // H cannot be loaded.
    Metrics metrics{face->ascender / em, -face->descender / em, 0.7f};
    if (FT_Load_Char(face, 'H', loadFlags) == 0) metrics.capHeight = ToEm(face->glyph->metrics.horiBearingY);
    return metrics;
}

}  // namespace

Typeface& FindTypeface(const std::string& family, bool isBold) {
    Typeface& typeface = TheLibrary().typefaces[{family, isBold}];
    // A failed search leaves an entry without a face, so the next call tries again.
    if (typeface.face) return typeface;
    typeface.face = TheLibrary().Match(family.c_str(), isBold, 'H');
    if (!typeface.face) throw std::runtime_error("No font is installed for '" + family + "'");
    typeface.isBold = isBold;
    typeface.metrics = Measure(typeface.face);
    return typeface;
}

const Metrics& MetricsOf(const Typeface& typeface) {
    return typeface.metrics;
}

Glyph& FindGlyph(Typeface& typeface, char32_t character) {
    StoredGlyph& glyph = typeface.glyphs[character];
    if (glyph.face) return glyph;
    glyph.face = typeface.face;
    // Index 0 is the face's sign for a missing character. If the fallback has no outline for it
    // either, the typeface's own sign is shown.
    if (FT_Get_Char_Index(glyph.face, character) == 0) {
        const FT_Face other = TheLibrary().Match(fallbackFamily, typeface.isBold, character);
        if (other && FT_IS_SCALABLE(other) && FT_Get_Char_Index(other, character) != 0) glyph.face = other;
    }
    glyph.index = FT_Get_Char_Index(glyph.face, character);
    // Bold was asked for, but the face found is not bold.
    glyph.needsThickening = typeface.isBold && (glyph.face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
    if (FT_Load_Glyph(glyph.face, glyph.index, loadFlags) == 0)
        glyph.advance = ToEm(glyph.face->glyph->advance.x);
    return glyph;
}

std::vector<std::uint8_t> FileOf(const Typeface& typeface) {
    FT_ULong size = 0;
    // Tag 0 means the whole file. Without a buffer this call only reports the length, which stays
    // 0 if it fails.
    FT_Load_Sfnt_Table(typeface.face, 0, 0, nullptr, &size);
    std::vector<std::uint8_t> file(size);
    if (size == 0 || FT_Load_Sfnt_Table(typeface.face, 0, 0, file.data(), &size) != 0)
        throw std::runtime_error("A font file cannot be read");
    return file;
}

void Paint(Glyph& found) {
    // Holds only for glyphs from `FindGlyph`. The one behind `Solid` is a plain `Glyph`.
    auto& glyph = static_cast<StoredGlyph&>(found);
    // Marked before the work, so a glyph that fails or is blank is not tried at every call.
    if (std::exchange(glyph.isPainted, true)) return;
    if (FT_Load_Glyph(glyph.face, glyph.index, loadFlags) != 0) return;
    const DistanceField field = DistanceField::Of(Flatten(glyph.face->glyph->outline), spreadPixels);
    // A space has no outline and ends here, with its advance but no picture.
    if (field.pixels.empty() || field.size.x > pageSize || field.size.y > pageSize) return;
    TheLibrary().Store(glyph, field.size.x, field.size.y, field.pixels);
    constexpr float pixel = 1.0f / emPixels;
    // In ems from the glyph's origin, margin included: a corner at -8 pixels becomes -0.125.
    glyph.area = {field.corner.x * pixel, field.corner.y * pixel, field.size.x * pixel, field.size.y * pixel};
}

const Glyph& Solid() {
    Glyph& solid = TheLibrary().solid;
    if (!solid.texture) {
        constexpr int side = 4;
        TheLibrary().Store(solid, side, side, std::vector<std::uint8_t>(side * side, 255));
        // Shrinks the area to the middle of the block, so that filtering meets full texels only.
        solid.uv = {solid.uv.Center().x, solid.uv.Center().y, 0.0f, 0.0f};
    }
    return solid;
}

const Material& TextMaterial() {
    return TheLibrary().material;
}

}  // namespace Brimo::GlyphAtlas
