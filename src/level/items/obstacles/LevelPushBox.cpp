/*
 * Makes a crate whose mesh, collider and surfaces all come from `size`. `Refresh` names, shapes
 * and places it while authoring, and `PrepareForGame` hands the object over with the tag, body,
 * push behaviour and sound that it needs in play.
 */
#include "level/items/obstacles/LevelPushBox.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/Layers.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/PushObject.h"
#include "geometry/generators/boxes/GeneratorPushBox.h"

namespace Brimo {

Ref<GameObject> LevelPushBox::LevelObject() {
    // The object is created when it is missing, so the callers can dereference the result.
    return FindOrCreateLevelObject(Layers::Obstacle);
}

void LevelPushBox::Refresh() {
    SetNumberedName("Push Box ");
    RefreshShape();
    RefreshLocation();
}

void LevelPushBox::PrepareForGame() {
    GameObject& box = HandOverLevelObject("Push Box");
    box.tag = "PushBox";
    // A body that is already on the object is reused, and its mass and spin limit are overwritten.
    Rigidbody& body = GetOrAddComponent_<Rigidbody>(box);
    // A crate of 2 by 1 by 1 at a density of 3 has a mass of 6.
    body.mass = size.x * size.y * size.z * density;
    body.maxAngularVelocity = maxLooseSpin;
    GetOrAddComponent_<PushObject>(box);
    AddSoundEmitter(box, SoundEmitterType::PushBox);
    LevelItem::PrepareForGame();
}

void LevelPushBox::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("size", size);
    fields("edgeSize", edgeSize);
    fields("cornerSize", cornerSize);
}

std::vector<LevelObstacle::Surface> LevelPushBox::Surfaces() const {
    const auto face = [&](Vec3 outwards, Vec2 faceSize, Vec3 up = Dir::up) {
        // The product goes axis by axis, so a face lies half the size along its own axis: with a
        // size of (2, 1, 1) the right face is centred at (1, 0, 0).
        return Surface{outwards * size * 0.5f, -outwards, faceSize, up};
    };
    // The order here is the surface index, so `LineAcross` would run from bottom to top. Those two
    // faces give their own up direction because the default is parallel to their view.
    return {face(Dir::down, {size.x, size.z}, Dir::back), face(Dir::up, {size.x, size.z}, Dir::forward),
            face(Dir::forward, {size.x, size.y}),         face(Dir::back, {size.x, size.y}),
            face(Dir::right, {size.z, size.y}),           face(Dir::left, {size.z, size.y})};
}

MeshStats LevelPushBox::GenerateMesh(Mesh& mesh) const {
    return GeneratorPushBox{size, edgeSize, cornerSize}.GenerateMesh(mesh);
}

}  // namespace Brimo
