/*
 * Fits a conveyor to its width and length by rewriting copies of two source meshes and placing the
 * boxes and visual parts round them. The level object itself stays at scale 1, so the sizes live
 * in the vertices and in the parts' own transforms. Refresh builds the meshes before it places the
 * parts; both use the same inset of one visual step at each end, so belt and steps meet. For a
 * run, the speed and the collision settings go to the Conveyor component.
 */
#include "level/items/obstacles/LevelConveyor.h"

#include "engine/render/MeshFilter.h"
#include "foundation/Layers.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/Conveyor.h"
#include "geometry/mesh/EditableMesh.h"
#include "level/items/SelectParent.h"

namespace Brimo {
namespace {

constexpr float visualStepLength = 0.5f;
constexpr float repeatsPerUnit = 0.25f;
constexpr float beltUpperSideDepth = 0.1f;

// The boxes that the sphere touches. The steps overlap the body's ends and stand a little proud of it.
constexpr float bodyHeight = 0.72f;
// The body stops 0.33 short of each end while a step covers 0.55, so they overlap by 0.22. At
// length 4 the body ends at z = 1.67 and the front step runs from 1.45 to 2.
constexpr float bodyShortening = 0.66f;
// All boxes are centred at y = -0.36, so the body's top is at 0 and a step's at -0.36 + 0.375 =
// 0.015, the default of physicalStepHeight.
constexpr float stepHeight = 0.75f;
constexpr float stepLength = 0.55f;
constexpr float stepWidening = 0.06f;

/// Fills `mesh` with a copy of `original` in which `stretch` has changed each vertex and its uv.
template <class Stretch>
void StretchInto(Mesh& mesh, const Mesh& original, bool revertToOriginal, const Stretch& stretch) {
    // Each call starts from the source mesh, so repeated refreshes do not add one stretch to
    // another.
    EditableMesh editMesh(original);
    if (!revertToOriginal) {
        // A source mesh may have fewer uvs than vertices; the loop writes one for each vertex.
        editMesh.uvs.resize(editMesh.vertices.size());
        for (std::size_t i = 0; i < editMesh.vertices.size(); ++i)
            stretch(editMesh.vertices[i], editMesh.uvs[i]);
    }
    editMesh.ExportTo(mesh);
}

void PlaceBox(const GameObject& part, float z, Vec3 size) {
    part.GetTransform().SetLocalPosition({0.0f, -bodyHeight * 0.5f, z});
    part.GetTransform().SetLocalScale(size);
}

/// Parts at the front are those of the back, turned round.
void PlaceVisual(const GameObject& part, Vec3 position, bool isFront, bool isMirrored = false) {
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles({0.0f, isFront ? 180.0f : 0.0f, 0.0f});
    part.GetTransform().SetLocalScale({isMirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

}  // namespace

void LevelConveyor::Init() {
    if (IsAuthoring()) GetOrAddComponent_<SelectParent>(*LevelObject());
    LevelObstacle::Init();
}

void LevelConveyor::Refresh() {
    SetNumberedName("Conveyor");
    LevelObject()->GetTransform().SetLocalScale(Vec3(1.0f));
    RefreshMeshes();
    RefreshPartsLocation();
    RefreshLocation();
}

void LevelConveyor::PrepareForGame() {
    HandOverLevelObject("Conveyor");
    Conveyor& conveyor = GetConveyor();
    conveyor.speed = Math::Clamp(speed, 0.0f, MAX_SPEED);
    // The three boxes get the layer and tag, as they are what the sphere touches; the visual parts
    // are left alone.
    for (const Ref<GameObject>& part : {conveyor.mainBody, conveyor.frontStep, conveyor.backStep}) {
        part->SetLayer(Layers::TerrainDynamic);
        part->tag = "LowCollision";
    }
    LevelItem::PrepareForGame();
}

void LevelConveyor::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("width", width);
    fields("length", length);
    fields("speed", speed);
    fields("revertToOriginal", revertToOriginal);
    fields("physicalStepHeight", physicalStepHeight);
}

void LevelConveyor::DescribeFields(Fields& fields) {
    LevelItem::DescribeFields(fields);
    fields("originalMeshVisualStep", originalMeshVisualStep);
    fields("originalMeshVisualBelt", originalMeshVisualBelt);
}

void LevelConveyor::CheckSettings() {
    // At length 1.1 the two step boxes, 0.55 each, just meet in the middle. Anything shorter would
    // make them overlap, and below 1.0 the belt's half length would turn negative.
    Require(width > 0.0f && length >= MIN_LENGTH,
            "a conveyor needs a width above 0 and a length of at least 1.1");
}

std::vector<LevelObstacle::Surface> LevelConveyor::Surfaces() const {
    return {{{0, physicalStepHeight, -length * 0.5f}, Dir::forward, {width, 0}},
            {{0, physicalStepHeight, length * 0.5f}, Dir::back, {width, 0}},
            {{width * 0.5f, 0, 0}, Dir::left, {length, 0}},
            {{-width * 0.5f, 0, 0}, Dir::right, {length, 0}},
            {{0, 0, 0}, Dir::down, {width, length - 2.0f * visualStepLength}, Dir::forward}};
}

Conveyor& LevelConveyor::GetConveyor() {
    return *LevelObject()->GetComponent<Conveyor>();
}

void LevelConveyor::RefreshMeshes() {
    // Without the source meshes there is nothing to stretch. Refresh still goes on to place the
    // parts.
    if (!originalMeshVisualStep || !originalMeshVisualBelt) {
        Log::Error("{}  LevelObject not created", GetName());
        return;
    }
    RefreshStepMesh();
    RefreshBeltMesh();
}

void LevelConveyor::RefreshStepMesh() {
    if (!meshForVisualStep) meshForVisualStep = Mesh::Create(GetName() + "_step");
    StretchInto(*meshForVisualStep, *originalMeshVisualStep, revertToOriginal, [&](Vec3& vertex, Vec2& uv) {
        // Each half moves outwards as a whole, so the shape of the step's ends is not distorted.
        // At width 4 a vertex at x = 0.5 moves by 1.5 to 2, and its u becomes (2 + 2) * 0.25 = 1.
        vertex.x += (vertex.x > 0.0f ? 0.5f : -0.5f) * (width - 1.0f);
        uv.x = (vertex.x + width * 0.5f) * repeatsPerUnit;
    });
    GetConveyor().visualStepFront->GetComponent<MeshFilter>()->sharedMesh = meshForVisualStep;
    GetConveyor().visualStepBack->GetComponent<MeshFilter>()->sharedMesh = meshForVisualStep;
}

void LevelConveyor::RefreshBeltMesh() {
    if (!meshForVisualBelt) meshForVisualBelt = Mesh::Create(GetName() + "_belt");
    const float end = length * 0.5f - visualStepLength;
    StretchInto(*meshForVisualBelt, *originalMeshVisualBelt, revertToOriginal, [&](Vec3& vertex, Vec2& uv) {
        // Of the source position just the signs of x and z count, so the belt's corners land on
        // the wanted size. At length 4, end is 1.5 and v on the upper side runs from 0 to 3 * 0.25
        // = 0.75.
        vertex.x = Math::Sign(vertex.x) * width * 0.5f;
        vertex.z = Math::Sign(vertex.z) * end;
        // The underside runs the other way.
        uv = {vertex.x * repeatsPerUnit + 0.5f,
              Math::Sign(vertex.y + beltUpperSideDepth) * (vertex.z + end) * repeatsPerUnit};
    });
    GetConveyor().visualBelt->GetComponent<MeshFilter>()->sharedMesh = meshForVisualBelt;
}

void LevelConveyor::RefreshPartsLocation() {
    const Conveyor& conveyor = GetConveyor();
    const Vec3 stepSize(width + stepWidening, stepHeight, stepLength);
    PlaceBox(*conveyor.mainBody, 0.0f, {width, bodyHeight, length - bodyShortening});
    PlaceBox(*conveyor.frontStep, (length - stepLength) * 0.5f, stepSize);
    PlaceBox(*conveyor.backStep, (stepLength - length) * 0.5f, stepSize);

    const float side = width * 0.5f;
    const float end = length * 0.5f - visualStepLength;
    PlaceVisual(*conveyor.visualBelt, {}, false);
    PlaceVisual(*conveyor.visualStepFront, {0, 0, end}, true);
    PlaceVisual(*conveyor.visualStepBack, {0, 0, -end}, false);
    PlaceVisual(*conveyor.visualLidFrontLeft, {-side, 0, end}, true);
    // A half turn swaps left with right as well as front with back, so the plain lid of the back
    // right also fits the front left. The other two corners differ from it by a single swap, which
    // takes a mirrored lid.
    PlaceVisual(*conveyor.visualLidFrontRight, {side, 0, end}, true, true);
    PlaceVisual(*conveyor.visualLidBackLeft, {-side, 0, -end}, false, true);
    PlaceVisual(*conveyor.visualLidBackRight, {side, 0, -end}, false);
}

}  // namespace Brimo
