/*
 * Fits a gate to its width by rewriting copies of two template meshes and leaving the templates as
 * they are. A refresh asks the subclass for its parts and measures, rebuilds the three meshes,
 * sets the trigger's scale, moves the end pieces to the joints, and then places the item.
 */
#include "level/items/LevelGateItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "geometry/mesh/EditableMesh.h"

namespace Brimo {

namespace {

constexpr float repeatsPerUnit = 2.0f;

void StretchMiddle(const Mesh& original, float joint, Mesh& result) {
    EditableMesh mesh(original);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Only the sign of x counts: with joint 2.86, a vertex at x = 0.4 moves to 2.86 and gets u
        // = 5.72.
        mesh.vertices[i].x = Math::Sign(mesh.vertices[i].x) * joint;
        mesh.uvs.at(i).x = repeatsPerUnit * mesh.vertices[i].x;
    }
    mesh.ExportTo(result);
}

void FitEnd(const Mesh& original, float joint, float sign, Mesh& result) {
    EditableMesh mesh(original);
    // A vertex shared by triangles comes up repeatedly, which is harmless because u is computed
    // from x alone. With sign +1 and joint 2.86, x = 0 gets u = -5.72, the same as the bar's left
    // end.
    for (const int i : mesh.triangles.at(1))
        mesh.uvs.at(i).x = sign * repeatsPerUnit * (mesh.vertices[i].x - joint);
    mesh.ExportTo(result);
}

}  // namespace

void LevelGateItem::Init() {
    // Tested before the base sets the flag, so the refresh below runs only on the first
    // initialisation.
    if (!IsAuthoring() || levelItemInitialized) return;
    LevelItem::Init();
    Refresh();
}

void LevelGateItem::Refresh() {
    RefreshShape();
    RefreshLocation();
}

void LevelGateItem::RefreshShape() {
    if (!originalMeshMiddle || !originalMeshSide) Scene::DestroyImmediate(LevelObject());
    if (!LevelObject()) {
        Log::Error("{}  LevelObject not created", GetName());
        return;
    }
    const Shape shape = GetShape();
    RefreshMeshes(shape);
    shape.trigger.GetTransform().SetLocalScale({shape.triggerWidth, 1.0f, 1.0f});
    shape.left.GetTransform().SetLocalPosition(Dir::left * shape.joint);
    shape.right.GetTransform().SetLocalPosition(Dir::right * shape.joint);
}

void LevelGateItem::RefreshMeshes(const Shape& shape) {
    if (!originalMeshMiddle || !originalMeshSide) return;
    StretchMiddle(*originalMeshMiddle, shape.joint, MeshOfPart(shape.middle, meshForMiddle, "_middle"));
    FitEnd(*originalMeshSide, shape.joint, shape.leftTextureSign,
           MeshOfPart(shape.left, meshForLeft, "_left"));
    FitEnd(*originalMeshSide, shape.joint, -shape.leftTextureSign,
           MeshOfPart(shape.right, meshForRight, "_right"));
}

Mesh& LevelGateItem::MeshOfPart(GameObject& part, std::shared_ptr<Mesh>& mesh, std::string_view suffix) {
    if (!mesh) mesh = Mesh::Create(GetName() + std::string(suffix));
    part.GetComponent<MeshFilter>()->sharedMesh = mesh;
    return *mesh;
}

void LevelGateItem::DescribeFields(Fields& fields) {
    LevelItem::DescribeFields(fields);
    fields("originalMeshMiddle", originalMeshMiddle);
    fields("originalMeshSide", originalMeshSide);
}

}  // namespace Brimo
