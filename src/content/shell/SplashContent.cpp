/*
 * Paints the splash picture in code and builds the screen that shows it. `MakePicture` works from
 * back to front: sky, track, darkened borders, then sphere and title. Its coordinates are pixels
 * with y upwards, and sky and track share the `horizon`. `BuildSplashScreen` sets up a camera with
 * a layer of its own, side panels and a loading bar, and hands them to the `SplashScreen`
 * component. The picture is registered as a baked asset, apart from the template.
 */
#include "content/shell/SplashContent.h"

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "foundation/shell/SplashScreen.h"

namespace Brimo {

namespace {

constexpr int width = 1600;
constexpr int height = 900;
constexpr float horizon = 400.0f;
/// No other camera draws this layer.
constexpr int splashLayer = layerCount - 1;

constexpr Color night = Color::Hex(0x070b1e);
constexpr Color dusk = Color::Hex(0x1f6fc4);
constexpr Color cyan = Color::Hex(0x35e0ff);
constexpr Color orange = Color::Hex(0xff8a1f);

void PaintSky(Painter& picture) {
    // The gradient is centred on the horizon, so the fifth of the nine colours, the brightest,
    // falls on it. Its upper end, 400 + 500, is the top of the picture.
    picture.Fill(Brush::Linear({0, horizon - 500}, {0, horizon + 500},
                               {night, Color::Hex(0x0a1236), Color::Hex(0x0f1c50), Color::Hex(0x15337e), dusk,
                                Color::Hex(0x183a8a), Color::Hex(0x141f5c), Color::Hex(0x0d1340), night}));
    // Position and brightness are hashed from the star's index, so the sky comes out the same each
    // time.
    for (int i = 0; i < 260; ++i) {
        const Vec2 place(Noise::Hash(i, 0) * width,
                         Math::Lerp(horizon + 30.0f, 1.0f * height, Noise::Hash(i, 1)));
        // The product of two values makes faint stars common and bright ones rare: two halves give
        // just 0.25.
        const float brightness = Noise::Hash(i, 2) * Noise::Hash(i, 3);
        picture.Fill(Figure::Circle(place, 0.7f + 1.5f * brightness),
                     Colors::white.WithAlpha(0.25f + 0.7f * brightness));
    }
    // An ellipse of light round (930, 400), the point the track runs to. The cube keeps it tight:
    // halfway out, 0.125 of the strength is left.
    picture.Lighten(Figure::Box({0, horizon - 160, width, 320}), [](Vec2 p) {
        const float nearness = Math::Clamp01(1.0f - Math::Length((p - Vec2(930, horizon)) / Vec2(760, 160)));
        return Color::Hex(0x8fd8ff, nearness * nearness * nearness * 0.85f);
    });
}

/// A winding track in perspective: each row of pixels is one depth.
Color TrackColor(Vec2 p) {
    // 1 at the bottom of the picture and 0 at the horizon, so y = 200 gives a scale of 0.5 and a
    // depth of 2. A point must lie below the horizon, or the division and the logarithm fail.
    const float scale = (horizon - p.y) / horizon;
    const float depth = 1.0f / scale;
    // The bends shrink with the square root of the scale and the width with the scale itself, so
    // distant curves remain visible. Towards the horizon the middle tends to x = 930.
    const float middle = 930.0f - 330.0f * scale +
                         420.0f * std::sqrt(scale) *
                             std::sin(4.6f * std::log(depth) / (1.0f + 0.45f * std::log(depth)) - 0.9f) *
                             0.6f;
    const float halfWidth = 400.0f * scale;
    // Pixels beyond the edge of the track, negative on it. `within` turns this into a soft edge: 1
    // from -2 down, 0 from 2 up.
    const float outside = std::abs(p.x - middle) - halfWidth;
    const auto within = [](float distance) { return Math::Clamp01(0.5f - distance / 4.0f); };

    // The contrast falls with the square of the scale. Near stripes have hard edges, while far
    // ones, too thin for the pixels, blend into an even tone.
    const float stripe = Math::Clamp01(0.5f + std::sin(depth * 14.0f) * 14.0f * scale * scale);
    Color color = Math::Lerp(Color::Hex(0xe9f1fb), Color::Hex(0xd2e0f4), stripe);
    // The outer 11 percent of each half stays cyan. So does everything outside the track, which
    // gives the glow below its colour.
    color = Math::Lerp(cyan, color, within(outside + 0.11f * halfWidth));
    color = Math::Lerp(Color::Hex(0x86ccff), color, scale * 2.6f);
    const float glow = 0.3f * std::exp(-std::max(outside, 0.0f) / (50.0f * scale + 2.0f));
    // Past the edge the glow takes over from the solid track. The last factor fades the track out
    // near the horizon, where the scale is under 1/22.
    return color.WithAlpha(std::max(within(outside), glow) * Math::Clamp01(scale * 22.0f));
}

// The soft shadow goes first, so that the sphere covers its upper part.
void PaintSphere(Painter& picture, Vec2 center, float radius) {
    picture.Fill(
        Figure::Box({center.x - radius * 0.6f, center.y - radius * 1.08f, radius * 1.5f, radius * 0.26f},
                    radius * 0.13f),
        night.WithAlpha(0.55f), 12.0f);
    picture.Fill(Figure::Circle(center, radius), [=](Vec2 p) {
        // Pixels on the soft rim can lie just outside the circle. Without the clamp, the root in
        // the next line would be taken of a negative number.
        const Vec2 flat = Math::ClampLength((p - center) / radius, 0.999f);
        const Vec3 normal(flat, -std::sqrt(1.0f - Math::SqrLength(flat)));
        // Distance from a tilted plane through the centre. Below 0.3 lies the dark tread, and the
        // strip from 0.24 to 0.3 becomes its cyan border.
        const float fromTread = std::abs(Math::Dot(normal, Vec3(0.9f, -0.25f, 0.36f)));
        const auto band = [&](float edge) { return Math::Clamp01((edge - fromTread) * radius * 0.7f); };
        const float light = std::max(Math::Dot(normal, Vec3(-0.45f, 0.7f, -0.55f)), 0.0f);

        Color color = Math::Lerp(orange, Color::Hex(0x222a40), band(0.3f)) * (0.45f + 0.7f * light);
        color = Math::Lerp(color, cyan, band(0.3f) - band(0.24f));
        // The normal's z is -1 where the sphere faces the viewer and near 0 at its outline, so the
        // blue light gathers at the rim.
        const float rim = std::pow(1.0f + normal.z, 3.0f);
        return (color + Colors::white * (0.7f * std::pow(light, 60.0f)) + dusk * (0.6f * rim))
            .WithAlpha(1.0f);
    });
}

/// Letters are strokes on a grid six units high.
Figure Word(std::string_view text, Vec2 center, float unit, float spacing) {
    using Strokes = std::vector<std::vector<Vec2>>;
    // Holds the letters of the two title words. Any other character makes `at` throw, and the text
    // must not be empty, since `word` would then have no value.
    static const std::map<char, Strokes> letters{
        {'A', {{{0, 0}, {0, 4.6f}, {1.4f, 6}, {3.6f, 6}, {5, 4.6f}, {5, 0}}, {{0, 2.2f}, {5, 2.2f}}}},
        {'B',
         {{{0, 3},
           {0, 6},
           {3.7f, 6},
           {4.7f, 5},
           {4.7f, 4},
           {3.7f, 3},
           {4, 3},
           {5, 2},
           {5, 1},
           {4, 0},
           {0, 0},
           {0, 3},
           {4, 3}}}},
        {'I', {{{0, 0}, {0, 6}}}},
        {'L', {{{0, 6}, {0, 0}, {4.4f, 0}}}},
        {'M', {{{0, 0}, {0, 6}, {0.4f, 6}, {3.2f, 2}, {6, 6}, {6.4f, 6}, {6.4f, 0}}}},
        {'O',
         {{{1.2f, 0},
           {0, 1.2f},
           {0, 4.8f},
           {1.2f, 6},
           {4.2f, 6},
           {5.4f, 4.8f},
           {5.4f, 1.2f},
           {4.2f, 0},
           {1.2f, 0}}}},
        {'R',
         {{{0, 0}, {0, 6}, {3.9f, 6}, {5, 4.9f}, {5, 3.7f}, {3.9f, 2.6f}, {0, 2.6f}}, {{3, 2.6f}, {5, 0}}}},
        {'T', {{{0, 6}, {5, 6}}, {{2.5f, 6}, {2.5f, 0}}}},
    };
    constexpr float slant = 0.24f;
    std::optional<Figure> word;
    float pen = 0.0f;
    for (const char letter : text) {
        const float start = pen;
        // Copied on purpose: the points are moved in place, and the shared table must stay as it
        // is.
        for (std::vector<Vec2> stroke : letters.at(letter)) {
            for (Vec2& point : stroke) {
                // A letter is as wide as its rightmost point. With a spacing of 2.3, a B of width
                // 5 puts the next letter at 7.3. The slant is left out, as it shifts all letters
                // alike.
                pen = std::max(pen, start + point.x + spacing);
                point = Vec2(start + point.x + slant * point.y, point.y) * unit;
            }
            const Figure line = Figure::Line(stroke, 1.35f * unit);
            // Joined into one figure, so that crossing strokes do not add up where the paint is
            // translucent.
            word = word ? *word | line : line;
        }
    }
    return word->Moved(center - (word->min + word->max) * 0.5f);
}

void PaintTitle(Painter& picture) {
    const Figure brimo = Word("BRIMO", {800, 690}, 21.0f, 2.3f);
    picture.Fill(brimo, dusk.WithAlpha(0.6f), 30.0f);
    picture.Fill(brimo, Brush::Linear({0, 610}, {0, 720}, {Color::Hex(0xa8dcff), Colors::white}));
    picture.Fill(Word("TRAIL", {955, 545}, 9.5f, 3.6f),
                 Brush::Linear({0, 510}, {0, 580}, {orange, Color::Hex(0xffc93c)}));
    // Three streaks that fade in from the left and stop before the second word. Each is 22 higher
    // than the last, 70 shorter, and ends 5 further right, which follows the slant of the letters.
    for (int i = 0; i < 3; ++i) {
        const Vec2 end(755.0f + 5.0f * i, 523.0f + 22.0f * i);
        const Vec2 start = end - Vec2(400.0f - 70.0f * i, 0.0f);
        picture.Fill(Figure::Line({start, end}, 7.0f),
                     Brush::Linear(start, end, {cyan.WithAlpha(0.0f), cyan}));
    }
}

std::shared_ptr<Sprite> MakePicture() {
    Painter picture(width, height, night);
    PaintSky(picture);
    // Ends at y = 394, short of the horizon, so the scale in `TrackColor` stays above 0.
    picture.Fill(Figure::Box({0, -2, width, horizon - 4}), TrackColor);
    // The picture ends in the colour of the panels beside it, and is dark under the loading bar.
    picture.Shade([](Vec2 p, Color color) {
        // 0 at the left and right edges and up to y = 30, and 1 from 420 pixels inwards and y =
        // 160. The sphere and title are painted later and keep their full colour.
        const float fromEdge = std::min(std::min(p.x, width - p.x) / 420.0f, (p.y - 30.0f) / 130.0f);
        return Math::Lerp(night, color, Math::SmoothStep(0.0f, 1.0f, fromEdge));
    });
    PaintSphere(picture, {925, 250}, 78.0f);
    PaintTitle(picture);

    // 900 pixels to the unit make the picture 1 high and about 1.78 wide.
    auto sprite = picture.ToSprite(height);
    sprite->texture->hasMipMaps = false;
    return sprite;
}

SpriteRenderer& AddPanel(GameObject& root, std::string name, Color color, Vec2 center, Vec2 size) {
    GameObject& object = root.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition({center, 0.0f});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    // One white pixel is made `size.x` wide, and the scale then corrects the height alone. The x
    // scale thus starts at 1, whatever the width of the panel.
    renderer.sprite = Painter(1, 1, Colors::white).ToSprite(1.0f / size.x);
    object.GetTransform().SetLocalScale({1.0f, size.y / size.x, 1.0f});
    renderer.color = color;
    // Counts the children so far, this one included, so each panel is drawn over those added
    // before it. The loading bar therefore has to follow its background.
    renderer.sortingOrder = root.GetTransform().ChildCount();
    return renderer;
}

/// The picture is one unit high, and fills the screen's height.
void BuildSplashScreen(GameObject& root) {
    root.SetLayer(splashLayer);
    SplashScreen& screen = root.AddComponent<SplashScreen>();

    Camera& camera = root.AddChild("Camera").AddComponent<Camera>();
    camera.GetTransform().SetLocalPosition(Dir::back);
    camera.orthographic = true;
    // Half the height of the view, which therefore shows exactly one unit.
    camera.orthographicSize = 0.5f;
    // Clears depth but not colour, so what other cameras have drawn stays visible wherever the
    // splash does not cover it.
    camera.clearFlags = ClearFlags::Depth;
    camera.cullingMask = MaskOfLayer(splashLayer);
    camera.depth = 100.0f;
    screen.loadCamera = camera;
    screen.splash = root.AddChild("Splash").AddComponent<SpriteRenderer>();

    constexpr Vec2 sidePanel(20.0f, 1.0f);
    // Places the inner edge of each panel at the border of the picture: 10.89 - 10 = 0.89, half of
    // 1.78. Wider screens then show the night colour at the sides.
    constexpr float sideX = 0.5f * (static_cast<float>(width) / height + sidePanel.x);
    screen.splashGreyLeft = AddPanel(root, "Left", night, {-sideX, 0.0f}, sidePanel);
    screen.splashGreyRight = AddPanel(root, "Right", night, {sideX, 0.0f}, sidePanel);

    // `emptyBarX` is the left end of a bar centred on 0, hence the factor -2.
    constexpr Vec2 bar(-2.0f * SplashScreen::emptyBarX, 0.008f);
    constexpr float barY = -0.455f;
    screen.loadingBG = AddPanel(root, "LoadingBG", Color::Hex(0x26345e), {0.0f, barY}, bar);
    // Starts centred on the left end of the bar, at a width that an x scale of `fullBarScale`
    // stretches to the whole of it.
    screen.loading = AddPanel(root, "Loading", orange, {SplashScreen::emptyBarX, barY},
                              {bar.x / SplashScreen::fullBarScale, bar.y});
}

}  // namespace

void RegisterSplashContent() {
    // The baked picture is a sprite that holds a texture, so both types are registered for
    // storage.
    StoredTypes::Register<Sprite, Texture>();
    Resources::AddBakedAsset("Splash/Splash", MakePicture);
    Resources::AddTemplate(splashScreenTemplate, BuildSplashScreen);
}

}  // namespace Brimo
