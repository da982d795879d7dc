/*
 * Paints into an array of float colours and converts it to a texture or sprite at the end. The
 * figure calls go through Apply, which turns a figure's signed distance into coverage and hands
 * it, with the brush's colour, to one of three blend functions. SetExtent and Tile change state
 * that later calls read, so they belong before the painting they should affect.
 */
#include "content/kit/Painter.h"

namespace Brimo {

namespace {

Color Gradient(const std::vector<Color>& colors, float t) {
    // Three colours at t = 0.75 give place 1.5: index 1, halfway to index 2. At t = 1 the index is
    // already the last, so the next one is clamped. The list needs at least one colour.
    const float place = Math::Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Math::Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                      place - static_cast<float>(index));
}

/// Clear pixels take the paint's colour, so that filtering draws no dark fringe round a figure.
Color Over(Color below, Color paint, float coverage) {
    const float share = paint.a * coverage;
    // Half-transparent paint on an opaque pixel: share 0.5, alpha 0.5 + 1 * 0.5 = 1, so the
    // colours mix evenly.
    const float alpha = share + below.a * (1.0f - share);
    return Math::Lerp(below, paint, alpha > 0.0f ? share / alpha : 1.0f).WithAlpha(alpha);
}

Color Added(Color below, Color paint, float coverage) {
    const float share = paint.a * coverage;
    const float alpha = std::min(below.a + share, 1.0f);
    // Colours are weighted by their alpha before adding, then divided by the resulting alpha,
    // because pixels hold colours that are not premultiplied.
    return (alpha > 0.0f ? (below * below.a + paint * share) * (1.0f / alpha) : paint).WithAlpha(alpha);
}

}  // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
    // Dividing by the squared length makes the dot product run from 0 at `from` to 1 at `to`: from
    // (0, 0) to (0, 128), y = 64 gives 0.5. The two points must differ.
    const Vec2 slope = (to - from) / Math::SqrLength(to - from);
    return [=](Vec2 p) { return Gradient(colors, Math::Dot(p - from, slope)); };
}

Brush Brush::Radial(Vec2 center, float radius, std::vector<Color> colors) {
    return [=](Vec2 p) { return Gradient(colors, Math::Distance(p, center) / radius); };
}

Painter::Painter(int width, int height, Color background)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, background) {}

Painter& Painter::SetExtent(Vec2 size) {
    pixelSize = size / Vec2(width, height);
    return *this;
}

Painter& Painter::Tile() {
    isTiled = true;
    return *this;
}

Painter& Painter::Fill(const Brush& brush) {
    return Shade([&](Vec2 place, Color below) { return Over(below, brush.colorAt(place), 1.0f); });
}

Painter& Painter::Fill(const Figure& figure, const Brush& brush, float blur) {
    return Apply(figure, brush, blur, Over);
}

Painter& Painter::Lighten(const Figure& figure, const Brush& brush, float blur) {
    return Apply(figure, brush, blur, Added);
}

Painter& Painter::Replace(const Figure& figure, const Brush& brush, float blur) {
    return Apply(figure, brush, blur,
                 [](Color below, Color paint, float t) { return Math::Lerp(below, paint, t); });
}

Painter& Painter::Apply(const Figure& figure, const Brush& brush, float blur, Blend blend) {
    // Extra pixels round the figure, where coverage is zero but clear pixels still pick up the
    // paint's colour.
    constexpr int fringe = 4;
    // With pixels of size 1 and no blur this is 0.7, so coverage falls from 1 to 0 over 1.4 pixels
    // and is one half on the outline.
    const float edge = 0.35f * (pixelSize.x + pixelSize.y) + blur;
    glm::ivec2 low = glm::ivec2(glm::floor((figure.min - edge) / pixelSize)) - fringe;
    glm::ivec2 high = glm::ivec2(glm::ceil((figure.max + edge) / pixelSize)) + fringe;
    // A tiled picture keeps the full range, and the pixels beyond its borders are wrapped when
    // they are looked up.
    if (!isTiled) {
        low = glm::max(low, 0);
        high = glm::min(high, {width, height});
    }
    const auto wrap = [](int value, int size) { return (value % size + size) % size; };
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            // Taken before wrapping, so the part of a figure that sticks out is measured where it
            // really lies.
            const Vec2 place = PlaceOf(x, y);
            const float coverage = 1.0f - glm::smoothstep(-edge, edge, figure.distance(place));
            Color& pixel = pixels[wrap(y, height) * width + wrap(x, width)];
            if (coverage > 0.0f || pixel.a == 0.0f) pixel = blend(pixel, brush.colorAt(place), coverage);
        }
    }
    return *this;
}

Painter& Painter::Shade(const std::function<Color(Vec2, Color)>& shade) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[y * width + x] = shade(PlaceOf(x, y), pixels[y * width + x]);
    }
    return *this;
}

std::shared_ptr<Texture> Painter::ToTexture(WrapMode wrapMode) const {
    const std::vector<Color32> packed(pixels.begin(), pixels.end());
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetRegion(
        0, 0, width, height,
        {reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size() * sizeof(Color32)});
    texture->wrapMode = wrapMode;
    return texture;
}

std::shared_ptr<Sprite> Painter::ToSprite(float pixelsPerUnit) const {
    return Sprite::Create(ToTexture(WrapMode::Clamp), pixelsPerUnit);
}

std::shared_ptr<Sprite> Painter::ToWhiteSprite(float pixelsPerUnit) const {
    std::vector<std::uint8_t> alphas;
    alphas.reserve(pixels.size());
    for (const Color& pixel : pixels) {
        const Color32 packed(pixel);
        // Tested after packing to bytes, as that is the precision a texture would have kept.
        // Transparent pixels are tested too, so their hidden colour must also be white.
        if (packed.r != 255 || packed.g != 255 || packed.b != 255)
            throw std::logic_error("only a white picture can keep its alpha alone");
        alphas.push_back(packed.a);
    }
    auto texture = std::make_shared<Texture>(width, height, TextureFormat::Alpha);
    texture->SetRegion(0, 0, width, height, alphas);
    texture->wrapMode = WrapMode::Clamp;
    return Sprite::Create(std::move(texture), pixelsPerUnit);
}

}  // namespace Brimo
