/*
 * Checks the meshes generated for terrain blocks, their end caps and links, and box-shaped
 * platforms. Most tests pass a result through CheckSolid, which finds holes and flipped triangles
 * and returns a volume to compare with a hand calculation, an older generator or the collider of
 * the same shape. The fixture holds one mesh and two slices that successive calls overwrite, so a
 * slice needed later has to be copied first.
 */
#include "engine/core/DataError.h"
#include "engine/render/Mesh.h"
#include "geometry/generators/GeneratorTerrain.h"
#include "geometry/generators/GeneratorTerrainEdge.h"
#include "geometry/generators/GeneratorTerrainLink.h"
#include "geometry/generators/OldGenerators.h"
#include "geometry/generators/boxes/GeneratorBalancePlatform.h"
#include "geometry/generators/boxes/GeneratorMovingPlatform.h"
#include "geometry/generators/boxes/GeneratorPushBox.h"
#include "geometry/mesh/ShapeFactory2D.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

/// Checks that a mesh is finite, faces the way its normals do and has no holes but `openings`, the sum of
/// their areas along their normals. Gives its volume, if the openings pass through the origin.
float CheckSolid(const Mesh& mesh, Vec3 openings = {}) {
    EXPECT_TRUE(mesh.IsWellFormed());
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        EXPECT_TRUE(Math::IsFinite(mesh.vertices[i]) && Math::IsFinite(mesh.normals[i]) &&
                    Math::IsFinite(mesh.uv[i]))
            << i;
    }
    // The area vectors of a closed surface add up to zero, so a hole shows as a remainder.
    // Openings that are meant to be there are added at the start to cancel theirs.
    Vec3 area = openings;
    float volume = 0.0f;
    const std::vector<int> indices = mesh.AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[indices[i]];
        const Vec3 facing =
            Math::Cross(mesh.vertices[indices[i + 1]] - a, mesh.vertices[indices[i + 2]] - a) * 0.5f;
        const Vec3 normal =
            mesh.normals[indices[i]] + mesh.normals[indices[i + 1]] + mesh.normals[indices[i + 2]];
        EXPECT_GE(Math::Dot(facing, normal), -1e-4f) << "triangle " << i / 3;
        area += facing;
        // This adds up signed tetrahedra from the origin to each triangle. A missing face whose
        // plane holds the origin would have added 0, which is why such openings do not spoil the
        // volume.
        volume += Math::Dot(a, facing) / 3.0f;
    }
    EXPECT_THAT(area, IsNear(Vec3(0.0f), 2e-3f));
    return volume;
}

class GeneratorsTest : public EngineTest {
protected:
    Mesh mesh;
    Slice3D rear, front;
    Backbone backbone;
    const Slice2D shape = ShapeFactory2D::GetTerrainMesh();
};

TEST_F(GeneratorsTest, ABentBlockWithLidsIsClosedInEveryTriangulation) {
    backbone.xWave = WaveType::CircleCos;
    backbone.zWave = WaveType::CircleSin;
    backbone.xScale = backbone.zScale = 20;
    backbone.arcDegrees = 90;
    backbone.widthWave = WaveType::Sine;
    backbone.widthScale = 2;
    GeneratorTerrain generator;
    generator.fadeRearBottom = generator.fadeFrontBottom = generator.fadeFrontMarginLeft = true;
    // A quarter circle of radius 10 is 5 pi long; with a mean width of 5 and a thickness of 0.4
    // that makes about 31.4.
    const float slabVolume = 5 * Math::pi * 5 * 0.4f;
    int previousIndices = 0;
    // The order matters: the count is compared with that of the previous round, and has to grow
    // from None through ZigZag to XCross.
    for (const Triangulation triangulation :
         {Triangulation::None, Triangulation::ZigZag, Triangulation::XCross}) {
        generator.triangulation = triangulation;
        const MeshStats stats = generator.GenerateMesh(backbone, ShapeFactory2D::GetTerrainCollider(), mesh);
        EXPECT_NEAR(CheckSolid(mesh), slabVolume, 0.1f);
        EXPECT_GT(stats.triangles, std::exchange(previousIndices, stats.triangles));
        generator.GenerateMesh(backbone, shape, mesh, rear, front);
        EXPECT_GT(CheckSolid(mesh), slabVolume + 2.0f) << "the keel adds to it";
    }
    const auto marginWidth = [](const Slice3D& slice) {
        return slice.edges[ShapeFactory2D::leftMargin].length;
    };
    // Of the two left margins, the front one was set to fade, so it shrinks to 0 while the rear
    // one keeps its 0.4.
    EXPECT_NEAR(marginWidth(rear), 0.4f, 1e-5);
    EXPECT_NEAR(marginWidth(front), 0.0f, 1e-5);
}

TEST_F(GeneratorsTest, NeighboursContinueTheTexture) {
    GeneratorTerrain().GenerateMesh(backbone, shape, mesh, rear, front);
    // It has to be a copy: the calls below overwrite front, while the generators keep pointing at
    // joint.
    const Slice3D joint = front;
    const auto expectJoined = [&](const Slice3D& slice) {
        for (std::size_t i = 0; i < joint.edges.size(); ++i) {
            for (std::size_t j = 0; j < joint.edges[i].points.size(); ++j) {
                EXPECT_THAT(slice.edges.at(i).points.at(j).uv, IsNear(joint.edges[i].points[j].uv, 1e-5f))
                    << i;
            }
        }
    };
    const auto topUV = [](const Slice3D& slice) { return slice.edges[ShapeFactory2D::top].points[0].uv; };
    EXPECT_THAT(topUV(joint), IsNear(Vec2(0.1f, 1.0f), 1e-4f));

    GeneratorTerrain block;
    block.connectSlice = &joint;
    block.GenerateMesh(backbone, shape, mesh, rear, front);
    expectJoined(rear);
    GeneratorTerrainEdge{{&joint}, 4}.GenerateMesh(false, mesh, rear);
    expectJoined(rear);
    GeneratorTerrainLink{{&joint}, 4, 1, 0.5f}.GenerateMesh(false, mesh, rear, front);
    expectJoined(rear);

    block.stripAdvanceForward = false;
    block.inverseConnect = true;
    block.connectDisplacement = 2;
    block.GenerateMesh(backbone, shape, mesh, rear, front);
    // Connected in reverse, the block meets the joint with its front: v is 1 there, as at the
    // joint, and runs back to 0 at the rear. The displacement of 2 moves u from 0.1 to -1.4.
    EXPECT_THAT(topUV(front), IsNear(Vec2(-1.4f, 1.0f), 1e-4f));
    EXPECT_THAT(topUV(rear), IsNear(Vec2(-1.4f, 0.0f), 1e-4f));
}

TEST_F(GeneratorsTest, CapsAndLinksAreOpenOnlyAtTheirJoints) {
    for (const bool isCollider : {false, true}) {
        // A width of 2 leaves no front face between the corners.
        for (const float width : {8.0f, 2.0f}) {
            // For width 8 this gives (6 + 1.5) * 0.4 = 3, and for width 2, where the corners are
            // all there is, 1.5 * 0.4 = 0.6.
            const float volume = (width - 2 + 1.5f) * 0.4f;
            GeneratorTerrainEdge{{}, width}.GenerateMesh(isCollider, mesh, rear);
            EXPECT_NEAR(CheckSolid(mesh, Dir::back * width * 0.4f), volume, 1e-3);
            GeneratorTerrainEdge_Old{.width = width}.GenerateMesh(mesh, isCollider);
            EXPECT_NEAR(CheckSolid(mesh, Dir::back * width * 0.4f), volume, 1e-3);
        }
        GeneratorTerrainLink{{}, 9, 1}.GenerateMesh(isCollider, mesh, rear, front);
        // The rear opening is 9 wide and the front one 1, facing opposite ways, so 8 * 0.4
        // remains. The volume serves just to compare the two generators, and need not be the true
        // one.
        const float volume = CheckSolid(mesh, Dir::back * 8.0f * 0.4f);
        GeneratorTerrainLink_Old{.widthIn = 9, .widthOut = 1}.GenerateMesh(mesh, isCollider);
        EXPECT_NEAR(CheckSolid(mesh, Dir::back * 8.0f * 0.4f), volume, 1e-3);
    }
}

TEST_F(GeneratorsTest, BoxesAreClosedAndLaidOutForTheirTextures) {
    EXPECT_EQ((GeneratorBalancePlatform{.size = {3, 0.5f, 5}}.GenerateMesh(false, mesh)),
              (MeshStats{112, 156}));
    EXPECT_NEAR(CheckSolid(mesh), 3 * 5 * 0.75f - 0.155f, 0.01);
    EXPECT_THAT(mesh.vertices[1], IsNear(Vec3(-1.5f, -0.05f, -2.25f)));
    EXPECT_THAT(mesh.uv[64], IsNear(Vec2(0.275f, 0.625f), 1e-5f));

    EXPECT_EQ((GeneratorMovingPlatform{.size = {4, 0.4f, 4}}.GenerateMesh(false, mesh)),
              (MeshStats{144, 180}));
    // Four corners are cut off, 0.25 along either side: 4 * 0.25 * 0.25 / 2 = 0.125 of the 16. The
    // same cut puts a vertex at x = 2 - 0.25 = 1.75.
    EXPECT_NEAR(CheckSolid(mesh), (16 - 0.125f) * 0.4f, 1e-3);
    EXPECT_THAT(mesh.vertices[2], IsNear(Vec3(1.75f, -0.4f, -2)));
    // Multiplied by 1024, the expected v is 352 + 186.67 = 538.67, and the tolerance of 0.01 means
    // about 0.00001 in uv.
    EXPECT_THAT(mesh.uv[2] * 1024.0f, IsNear(Vec2(6, 352 + 320 * 0.35f / 0.6f), 0.01f));

    EXPECT_EQ(GeneratorPushBox().GenerateMesh(mesh), (MeshStats{288, 420}));
    EXPECT_THAT(mesh.vertices[1], IsNear(Vec3(0.4f, -0.5f, -0.2f)));
    EXPECT_THAT(mesh.uv[32], IsNear(Vec2(-2.625f, 3.625f), 1e-4f));
    EXPECT_THAT(mesh.vertices[36], IsNear(Vec3(0.5f, -0.4f, -0.4f)));
    // The normal of the slanted edge is expected with length 1.41, so scaling it to 1 would fail
    // here.
    EXPECT_THAT(mesh.normals[36], IsNear(Vec3(1, -1, 0)));
    GeneratorPushBox{{1, 2, 3}, 0.02f}.GenerateMesh(mesh);
    // Cutting 0.02 off some 24 units of edge removes 24 * 0.02 * 0.02 / 2, about 0.005, which fits
    // the tolerance.
    EXPECT_NEAR(CheckSolid(mesh), 6, 0.01);
}

TEST_F(GeneratorsTest, ImpossibleSettingsAreRefused) {
    GeneratorTerrain block;
    block.widthRezolution = 0;
    EXPECT_THROW(block.GenerateMesh(backbone, shape, mesh), DataError);
    backbone.zScale = 0;
    EXPECT_THROW(GeneratorTerrain().GenerateMesh(backbone, shape, mesh), DataError);
    EXPECT_THROW(GeneratorTerrainEdge{.cornerRezolution = 0}.GenerateMesh(false, mesh, rear), DataError);
    EXPECT_THROW(GeneratorBalancePlatform().GenerateMesh(false, mesh), DataError);
    EXPECT_THROW(GeneratorMovingPlatform().GenerateMesh(false, mesh), DataError);
    EXPECT_THROW(GeneratorPushBox{.cornerSize = 0}.GenerateMesh(mesh), DataError);
    // All seven calls share this mesh, so a generator has to refuse its settings before it writes
    // any vertex.
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(GeneratorsTest, ASlabsColliderIsItsSolidInOneSubmesh) {
    const auto check = [&](const auto& generator) {
        generator.GenerateMesh(false, mesh);
        const float volume = CheckSolid(mesh);
        generator.GenerateMesh(true, mesh);
        EXPECT_EQ(mesh.SubMeshCount(), 1);
        EXPECT_NEAR(CheckSolid(mesh), volume, 1e-4);
    };
    check(GeneratorBalancePlatform{.size = {3, 0.5f, 5}});
    check(GeneratorMovingPlatform{.size = {4, 0.4f, 4}});
}

TEST_F(GeneratorsTest, AResetForgetsTheNeighbourButNotTheSeesawsKeel) {
    GeneratorTerrain block;
    block.GenerateMesh(backbone, shape, mesh, rear, front);
    const Slice3D joint = front;
    block.connectSlice = &joint;
    block.ResetSettings();
    block.GenerateMesh(backbone, shape, mesh, rear, front);
    // Still connected, the rear would start at the joint's v of 1; after the reset it starts at 0
    // again.
    EXPECT_EQ(rear.GetEdge(0).GetPoint(0).uv.y, 0.0f);

    GeneratorBalancePlatform seesaw{Vec3(5.0f), 0.6f};
    seesaw.ResetSettings();
    EXPECT_EQ(seesaw.size, Vec3(1.0f));
    EXPECT_EQ(seesaw.middleHeight, 0.6f);
}

}  // namespace
}  // namespace Brimo
