/*
 * Builds a track piece by piece behind a moving cursor, made up of a position and a yaw. Advance
 * walks the cursor over a stretch and records a frame at each row boundary. Lay spans those frames
 * with a chequered slab and, if asked, rails. Meshes are built in the root's space, so their
 * objects need no position of their own, while Place gives an object the cursor's pose without
 * moving the cursor.
 */
#include "content/legacy/TiledTrack.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

namespace Brimo {
namespace {

constexpr float thickness = 0.6f;
constexpr float railHeight = 0.5f;

}  // namespace

GameObject& TiledTrack::Place(std::string name, Vec3 offset) const {
    GameObject& object = root.AddChild(std::move(name));
    // The offset is turned with the track: x points across it, z along it, and y stays vertical.
    const Quat facing = Math::Euler(0.0f, yaw, 0.0f);
    object.GetTransform().SetLocalPosition(position + facing * offset);
    object.GetTransform().SetLocalRotation(facing);
    return object;
}

MeshRenderer& TiledTrack::Show(GameObject& object, const MeshBuilder& mesh) {
    return MeshRenderer::AddTo(object, mesh.Build(object.name), {Resources::Load<Material>(paintMaterial)});
}

// Returns length + 1 frames, the first where the last stretch ended. It leaves the cursor on the
// last, so the next stretch joins on without a gap. The length must be at least 1, as it is
// divided by.
std::vector<Mat4> TiledTrack::Advance(const Stretch& stretch) {
    const float rows = static_cast<float>(stretch.length);
    const float base = position.y;
    std::vector<Mat4> joints;
    for (int joint = 0;; ++joint) {
        const float along = static_cast<float>(joint) / rows;
        // Computed from the base each time, so rounding does not add up. A ramp of length 4 and
        // rise 1 passes 0, 0.0625, 0.25, 0.5625 and 1, while the other curve is level at both
        // ends.
        position.y =
            base + stretch.rise * (stretch.isRamp ? along * along : Math::SmoothStep(0.0f, 1.0f, along));
        // The frames turn but do not tilt, so the ends of a slab stay upright and neighbouring
        // pieces meet flush.
        joints.push_back(Math::TRS(position, Math::Euler(0.0f, yaw, 0.0f), Vec3(1.0f)));
        if (joint == stretch.length) return joints;
        // Half the turn comes before the step and half after, so that each row is symmetrical.
        // With 90 degrees over 16 rows, a step goes 2.8125 degrees off the frame behind it and the
        // next frame turns as much again.
        yaw += stretch.turn / rows * 0.5f;
        Skip(Dir::forward);
        yaw += stretch.turn / rows * 0.5f;
    }
}

void TiledTrack::Lay(const Stretch& stretch) {
    const std::vector<Mat4> joints = Advance(stretch);
    const float edge = static_cast<float>(stretch.width) * 0.5f;
    const auto at = [&](int joint, float x, float y = 0.0f) {
        return Math::MultiplyPoint(joints[joint], {x, y, 0.0f});
    };

    MeshBuilder slab;
    for (int near = 0, far = 1; far <= stretch.length; ++near, ++far, ++rowsLaid) {
        for (int column = 0; column < stretch.width; ++column) {
            const float x = static_cast<float>(column) - edge;
            // rowsLaid runs on from stretch to stretch, so the pattern continues across joins.
            // Adding half the width keeps it aligned when the width changes: the tile right of the
            // centre line is column 2 of 4 or 3 of 6, and both sums are even.
            slab.Paint((rowsLaid + column + stretch.width / 2) % 2 == 0 ? stretch.light : stretch.dark)
                .Face({at(near, x), at(far, x), at(far, x + 1.0f), at(near, x + 1.0f)});
        }
        slab.Paint(slate)
            .Face({at(near, edge, -thickness), at(near, edge), at(far, edge), at(far, edge, -thickness)})
            .Face({at(far, -edge, -thickness), at(far, -edge), at(near, -edge), at(near, -edge, -thickness)})
            .Face({at(near, edge, -thickness), at(far, edge, -thickness), at(far, -edge, -thickness),
                   at(near, -edge, -thickness)});
    }
    // The two end faces. Negating the side reverses the order of the corners, which makes the far
    // end face forwards and the near end backwards.
    for (const auto& [joint, side] : {std::pair(0, edge), std::pair(stretch.length, -edge)})
        slab.Face(
            {at(joint, -side, -thickness), at(joint, -side), at(joint, side), at(joint, side, -thickness)});

    GameObject& object = root.AddChild("Track");
    object.SetLayer(stretch.layer);
    object.tag = stretch.tag;
    const std::shared_ptr<Mesh> mesh = slab.Build("Track");
    // Under so low a sun the track would only shade itself.
    MeshRenderer::AddTo(object, mesh, {Resources::Load<Material>(tileMaterial)}).castShadows = false;
    object.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    if (stretch.hasRails) AddRails(joints, edge);
}

// Draws detailed rails but collides with plain upright strips, one flat face per row and side,
// which the ball can roll along without catching on posts.
void TiledTrack::AddRails(const std::vector<Mat4>& joints, float halfWidth) {
    MeshBuilder rails;
    MeshBuilder walls;
    for (const float x : {-halfWidth, halfWidth}) {
        std::vector<Vec3> path;
        for (const Mat4& joint : joints) path.push_back(Math::MultiplyPoint(joint, {x, railHeight, 0.0f}));
        // Resets the pose, which the posts of the first side have moved. The path is already in
        // the root's space.
        rails.At(Vec3()).Paint(brass).Tube(path, 0.06f);
        for (std::size_t i = 0; i < path.size(); i += 2) {
            // The post is centred on the surface, reaching 0.5 up to the rail and 0.5 down into
            // the slab, which is 0.6 thick. Every second frame gets one, so an even length also
            // ends on a post.
            rails.At(path[i] + Dir::down * railHeight).Paint(slate).Cylinder(0.07f, 2.0f * railHeight, 8);
            rails.At(path[i]).Paint(brass).Sphere(0.13f, 10);
        }
        // The path runs at rail height, so this reach takes the wall from the surface to twice
        // that height, 1.0.
        const Vec3 reach = Dir::up * railHeight;
        for (std::size_t i = 1; i < path.size(); ++i)
            walls.Face({path[i - 1] - reach, path[i - 1] + reach, path[i] + reach, path[i] - reach});
    }
    GameObject& object = root.AddChild("Rails");
    object.SetLayer(BrimoOld::LayersOld::Obstacles);
    object.tag = BrimoOld::TagsOld::lowCollision;
    Show(object, rails);
    object.AddComponent<MeshCollider>().SetSharedMesh(walls.Build("Walls"));
}

}  // namespace Brimo
