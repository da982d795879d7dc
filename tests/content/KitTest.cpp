/*
 * Checks the kit that makes meshes, pictures and noise against values known from geometry. Solids
 * are built, mirrored and combined, and their volume is summed from their triangles; figures are
 * painted and their area is summed from the pixels. The noise must give the same value one whole
 * unit away.
 */
#include "content/kit/MeshBuilder.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

/// Right only for a closed mesh whose triangles all face outwards. Also checks normals against faces.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · ((b - a) × (c
    // - a)) / 6. For corners at 1 on each axis the cross product is (1, 1, 1) and the share 1/6.
    // Shares of faces turned away from the origin add and the others subtract, so what lies
    // outside the solid cancels. A mesh turned inside out gives a negative volume.
    const std::vector<int> indices = mesh.AllTriangles();
    float volume = 0.0f;
    int wrongNormals = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[indices[i]];
        const Vec3 area = Math::Cross(mesh.vertices[indices[i + 1]] - a, mesh.vertices[indices[i + 2]] - a);
        volume += Math::Dot(a, area) / 6.0f;
        // Smooth normals lean away from the flat face, so up to 30 degrees is allowed. The first
        // corner of each triangle is the one tested.
        if (Math::Angle(area, mesh.normals[indices[i]]) > 30.0f) ++wrongNormals;
    }
    EXPECT_EQ(wrongNormals, 0);
    return volume;
}

TEST(KitTest, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
    constexpr float pi = Math::pi;
    // The bevelled box is cut flat: a core of 1.6³ = 4.096, six slabs of 0.512, twelve edges of
    // 0.032 and eight corners of 0.0013 make about 7.56. The torus is 2π² · 2 · 0.5² = π², and the
    // L-shaped prism has an area of 3 and a depth of 2. With 64 segments the round solids fall
    // short of their formulas by less than the 1% allowed.
    const std::pair<MeshBuilder, float> solids[] = {
        {MeshBuilder().Box({1, 2, 3}), 6.0f},
        {MeshBuilder().Box({2, 2, 2}, 0.2f), 7.56f},
        {MeshBuilder().Sphere(1, 64), 4.0f / 3.0f * pi},
        {MeshBuilder().Cylinder(1, 2, 64), 2.0f * pi},
        {MeshBuilder().Cone(1, 3, 64), pi},
        {MeshBuilder().Torus(2, 0.5f, 64, 64), pi * pi},
        {MeshBuilder().Tube({{0, 0, 0}, {0, -1, 0}, {0, -3, 0}}, 1, 64), 3.0f * pi},
        {MeshBuilder().Prism({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6.0f},
    };
    for (const auto& [solid, volume] : solids) {
        SCOPED_TRACE(volume);
        const auto mesh = solid.Build();
        // A scale of -1 on one axis reverses the winding of each triangle. Unless At and Combine
        // turn the triangles back, the volume comes out negative.
        const CombineEntry mirrored{mesh.get(), 0, Math::TRS({3, 2, 1}, Math::Euler(10, 20, 30), {-1, 1, 1})};
        for (const auto& variant : {mesh, MeshBuilder().At(mirrored.matrix).Add(*mesh).Build(),
                                    Mesh::Combine({&mirrored, 1}, true)})
            EXPECT_NEAR(Volume(*variant), volume, volume * 0.01f);
    }
}

TEST(KitTest, FiguresCoverTheirAreaWithoutDarkFringes) {
    // Half the disc of radius 20 is cut away, which leaves 200π. The triangle is 30 · 30 / 2 =
    // 450, and turning it changes nothing. The circle at the corner has its full 100π because Tile
    // wraps the other three quarters round to the opposite edges.
    const std::pair<Figure, float> figures[] = {
        {Figure::Circle({32, 32}, 20) - Figure::Box({0, 0, 32, 64}), 200.0f * Math::pi},
        {Figure::Polygon({{10, 10}, {40, 10}, {10, 40}}).Rotated({25, 25}, 30), 450.0f},
        {Figure::Arc({32, 32}, 20, 30, 300, 4), 124.0f * Math::pi},
        {Figure::Circle({0, 0}, 10), 100.0f * Math::pi},
    };
    for (const auto& [figure, area] : figures) {
        const auto picture = Painter(64, 64).Tile().Fill(figure, Colors::white).ToTexture();
        float covered = 0.0f;
        for (int i = 0; i < 64 * 64; ++i) {
            const Color pixel = picture->GetPixel(i % 64, i / 64).ToColor();
            // Alpha times red: a white edge pixel that had darkened towards its transparent
            // surroundings would count for less than its coverage, and the sum would fall short.
            covered += pixel.a * pixel.r;
        }
        EXPECT_NEAR(covered, area, area * 0.015f);
    }
}

TEST(KitTest, AWhiteSilhouetteKeepsOnlyItsAlphaAndReadsTheSame) {
    // The ground is transparent white, so edge pixels have no other colour that an alpha-only
    // texture would lose.
    Painter painter(32, 32, Colors::white.WithAlpha(0.0f));
    painter.Fill(Figure::Ring({16, 16}, 12, 3), Colors::white);
    const auto colour = painter.ToTexture();
    const auto alpha = painter.ToWhiteSprite()->texture;
    EXPECT_EQ(alpha->Format(), TextureFormat::Alpha);
    // One byte for each pixel where the colour texture has four.
    EXPECT_EQ(alpha->Bytes().size(), colour->Bytes().size() / 4);
    int mismatches = 0;
    for (int i = 0; i < 32 * 32; ++i)
        mismatches += alpha->GetPixel(i % 32, i / 32) != colour->GetPixel(i % 32, i / 32);
    EXPECT_EQ(mismatches, 0);
    // Its colour would be lost.
    EXPECT_THROW(Painter(4, 4).Fill(Figure::Circle({2, 2}, 1), Colors::red).ToWhiteSprite(),
                 std::logic_error);
}

TEST(KitTest, NoiseRepeats) {
    // One less on both axes is (-0.7, -0.05), so the match also covers negative coordinates, where
    // rounding towards zero instead of down would pick another cell.
    const Vec2 place(0.3f, 0.95f);
    EXPECT_NEAR(Noise::Fractal(place, {3, 5}), Noise::Fractal(place - 1.0f, {3, 5}), 1e-4f);
    EXPECT_NEAR(Noise::Cells(place, 4).toEdge, Noise::Cells(place - 1.0f, 4).toEdge, 1e-4f);
}

}  // namespace
}  // namespace Brimo
