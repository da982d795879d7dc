/*
 * Draws each sphere model into a sprite in plain code and loads those sprites again by model.
 * MakePortrait joins the model's parts into one turned mesh, DrawTriangle keeps the nearest
 * surface for each sample, Shade lights it, and PixelAt merges the samples into pixels.
 * Registering and loading both take their path from PathOf, so the two stay in step.
 */
#include "content/spheres/SpherePortraits.h"

#include "content/spheres/SphereBuilder.h"
#include "content/spheres/SphereModels.h"
#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "gameplay/visual/DuravOdadidDetails.h"

namespace Brimo {
namespace {

constexpr int pictureSize = 256;
/// Samples along each side of a pixel.
constexpr int oversampling = 3;
constexpr int sampleCount = pictureSize * oversampling;
/// How much of the world the picture spans: the ball and a little air.
constexpr float viewSize = 1.1f;

// A fresh sample is infinitely far for practical purposes and fully clear, so the first triangle
// to cover it wins and an uncovered one adds nothing to its pixel.
struct Sample {
    float depth = std::numeric_limits<float>::max();
    Color color = Colors::clear;
};

std::string PathOf(DuravOdadidModels model) {
    return "Sprites/spheres/" + EnumName(model);
}

/// Studio light, seen along z. Paint with a low alpha shines by itself.
Color Shade(Color paint, Vec3 normal) {
    const Vec3 toLight = Math::Normalized(Vec3(-0.45f, 0.7f, -0.6f));
    const float diffuse = std::max(Math::Dot(normal, toLight), 0.0f);
    const float gloss =
        std::pow(std::max(Math::Dot(normal, Math::Normalized(toLight + Dir::back)), 0.0f), 40.0f);
    const float rim = std::pow(1.0f - Math::Clamp01(-normal.z), 3.0f);
    const Color lit = paint * (0.5f + 0.65f * diffuse) + Colors::white * (0.4f * gloss) +
                      Color::Hex(0x70b8ff) * (0.3f * rim);
    // Paint with alpha 1 takes the full light and with alpha 0 keeps its own colour. The result is
    // made opaque because PixelAt counts covered samples by their alpha.
    return Math::Lerp(paint, lit, paint.a).WithAlpha(1.0f);
}

void DrawTriangle(const Mesh& mesh, const int* corners, std::vector<Sample>& samples) {
    const auto onPicture = [&](int i) {
        // The view is flat, without perspective: the origin lands at 384 of 768 samples, and x =
        // 0.5 at about 733.
        return (Vec2(mesh.vertices[corners[i]]) / viewSize + 0.5f) * float{sampleCount};
    };
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const Vec2 a = onPicture(0), b = onPicture(1), c = onPicture(2);
    const float whole = area(a, b, c);
    // Triangles that face the viewer have a negative area here. Leaving out the rest drops back
    // faces and also keeps edge-on ones from causing a division by zero below.
    if (whole >= 0.0f) return;

    const glm::ivec2 low(glm::max(glm::min(a, glm::min(b, c)), Vec2(0.0f)));
    const glm::ivec2 high(glm::min(glm::max(a, glm::max(b, c)), Vec2(sampleCount - 1)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const Vec3 share = Vec3(area(point, b, c), area(a, point, c), area(a, b, point)) / whole;
            // A negative share means that the point lies outside. A point right on an edge counts
            // as inside, so triangles that meet leave no crack.
            if (std::min({share.x, share.y, share.z}) < 0.0f) continue;
            const auto blend = [&](const std::vector<Vec3>& of) {
                return of[corners[0]] * share.x + of[corners[1]] * share.y + of[corners[2]] * share.z;
            };
            Sample& sample = samples[y * sampleCount + x];
            // At equal depth the triangle drawn first stays.
            if (const float depth = blend(mesh.vertices).z; depth < sample.depth) {
                sample = {depth,
                          Shade(mesh.colors[corners[0]].ToColor(), Math::Normalized(blend(mesh.normals)))};
            }
        }
    }
}

Color PixelAt(const std::vector<Sample>& samples, int x, int y) {
    Color sum = Colors::clear;
    for (int i = 0; i < oversampling * oversampling; ++i) {
        sum =
            sum +
            samples[(y * oversampling + i / oversampling) * sampleCount + x * oversampling + i % oversampling]
                .color;
    }
    // The colour is divided by the covered samples only, so edges do not darken: with 3 of 9
    // covered it is the mean of those 3, and alpha is a third. The lower limit of 1 avoids a
    // division by zero in empty pixels.
    return (sum * (1.0f / std::max(sum.a, 1.0f))).WithAlpha(sum.a / (oversampling * oversampling));
}

std::shared_ptr<Sprite> MakePortrait(const SphereModel& model) {
    MeshBuilder posed;
    posed.At({}, {16.0f, 140.0f, 0.0f});
    for (const SphereModel::Shape shape : {model.tire, model.innerTire, model.body, model.core}) {
        SphereBuilder part;
        // A model without an inner tire leaves this builder empty.
        if (shape) shape(part);
        posed.Add(*part.Build());
    }
    const std::shared_ptr<Mesh> mesh = posed.Build();
    const std::vector<int> triangles = mesh->AllTriangles();
    std::vector<Sample> samples(sampleCount * sampleCount);
    for (std::size_t i = 0; i < triangles.size(); i += 3) DrawTriangle(*mesh, &triangles[i], samples);

    const auto texture = std::make_shared<Texture>(pictureSize, pictureSize);
    texture->wrapMode = WrapMode::Clamp;
    for (int y = 0; y < pictureSize; ++y) {
        for (int x = 0; x < pictureSize; ++x) texture->SetPixel(x, y, PixelAt(samples, x, y));
    }
    return Sprite::Create(texture);
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> SpherePortraits() {
    std::vector<std::shared_ptr<Sprite>> portraits;
    // The place in the list is the enum's number, so callers can index it by model.
    for (int model = 0; model < DuravOdadidDetails::detailsCount; ++model) {
        portraits.push_back(Resources::Load<Sprite>(PathOf(static_cast<DuravOdadidModels>(model))));
    }
    return portraits;
}

void RegisterSpherePortraits() {
    for (const SphereModel& model : SphereModel::All()) {
        // The reference is to an entry of the static model table, not to a loop copy, so it still
        // holds if the picture is made later.
        Resources::AddBakedAsset(PathOf(model.model), [&model] { return MakePortrait(model); });
    }
}

}  // namespace Brimo
