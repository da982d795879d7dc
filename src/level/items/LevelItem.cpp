/*
 * Places authored items by anchoring one to another, and lets go of them when the level is
 * prepared. An item's place is stored as an offset from a point on its parent's surface.
 * RefreshLocation derives the world pose from that offset, or the offset from the stored world
 * pose when the parent locks its children, and UpdateSceneTransfom then writes the transforms. A
 * parent's surface is read through its level object's transform, so a parent must be refreshed
 * before its children. The link between two items is held at both ends, in anchorParent and
 * anchoredChildren.
 */
#include "level/items/LevelItem.h"

#include <set>

#include "engine/core/DataError.h"
#include "engine/platform/Application.h"
#include "geometry/AnchoringSurface.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/items/SelectParent.h"

namespace Brimo {
namespace {

constexpr std::string_view levelObjectName = "LevelObject";
constexpr float flushTolerance = 0.1f;

}  // namespace

OrientedPoint LevelItem::TurnedAround(const OrientedPoint& pose) {
    // Written out, since a computed half turn is a hair off, which adds up along a track.
    return {pose.position, pose.rotation * Quat(0.0f, 0.0f, 1.0f, 0.0f)};
}

bool LevelItem::IsAuthoring() {
    return Application::IsEditor() && !Application::IsPlaying();
}

void LevelItem::OnWake() {
    if (!IsAuthoring()) return;
    // Only a copy wakes with a number.
    const bool isCopy = instanceId != 0;
    // The old number has to be read before this replaces it. A copy gets a number of its own too.
    instanceId = LevelController::ParentLevel().TakeInstanceId();
    // The mark is cleared as it is read, so an ordinary copy made later from this item counts as a
    // duplicate again.
    if (isCopy && !std::exchange(cloned, false)) BecomeDuplicate();
    Init();
}

void LevelItem::BecomeDuplicate() {
    // The copied list names items that still hang on the original, so the duplicate starts without
    // children. Its parent does not list it yet, hence the call below.
    anchoredChildren.clear();
    if (anchorParent) anchorParent->AddAnchoredChild(this);
    // One unit along each world axis, so that the duplicate does not coincide with the original.
    SetPosition(GetPosition(EditSpace::World) + Vec3(1.0f), EditSpace::World);
}

void LevelItem::OnUpdate() {
    if (IsAuthoring()) RefreshLocation();
}

void LevelItem::OnDestroy() {
    if (IsAuthoring() && !preparingForGame && anchorParent) anchorParent->RemoveAnchoredChild(this);
}

void LevelItem::Init() {
    // The flag is among the described fields, so an item restored with it set keeps its pivot
    // point instead of falling back to the default.
    if (std::exchange(levelItemInitialized, true)) return;
    pivotSurfacePoint = GetSurfaceDefaultRelativePosition(pivotSurfaceIndex);
}

void LevelItem::PrepareForGame() {
    Scene::DestroyImmediate(GetGameObject());
}

OrientedPoint LevelItem::GetSurfacePoint(int, Vec2, Space) {
    throw std::logic_error("GetSurfacePoint not implemented for: " + GetName());
}

int LevelItem::GetSurfacesCount() const {
    throw std::logic_error("GetAnchoringSurfacesCount not implemented for: " + GetName());
}

OrientedPoint LevelItem::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, surfaceCenter, Space::World);
}

void LevelItem::DescribeSettings(Fields& fields) {
    fields("anchorSurfaceIndex", anchorSurfaceIndex);
    fields("anchorSurfacePoint", anchorSurfacePoint);
    fields("pivotSurfaceIndex", pivotSurfaceIndex);
    fields("pivotSurfacePoint", pivotSurfacePoint);
    fields("pivotSurfacePointOffset", pivotSurfacePointOffset);
    fields("offsetPosition", offsetPosition);
    fields("offsetRotation", offsetRotation);
}

void LevelItem::DescribeFields(Fields& fields) {
    DescribeSettings(fields);
    fields("instanceId", instanceId);
    fields("levelItemInitialized", levelItemInitialized);
    fields("type", type);
    fields("anchoredChildren", anchoredChildren);
    fields("anchorParent", anchorParent);
    fields("terrainInversConnect", terrainInversConnect);
    fields("lockChildrenPosition", lockChildrenPosition);
    fields("lockChildrenRotation", lockChildrenRotation);
    fields("worldPosition", worldPosition);
    fields("worldRotation", worldRotation);
    fields("cloned", cloned);
}

bool LevelItem::HasChild(const Ref<LevelItem>& item) const {
    return std::ranges::count(anchoredChildren, item) > 0;
}

bool LevelItem::RemoveAnchoredChild(const Ref<LevelItem>& item) {
    const auto found = std::ranges::find(anchoredChildren, item);
    if (found == anchoredChildren.end()) return false;
    anchoredChildren.erase(found);
    return true;
}

// Not a breadth-first walk: if A has B and C, B has D, D has F, and C has E, then A gives B, C, D,
// F, E. The recursion relies on the tree having no cycle.
void LevelItem::GetAnchoredChildrenRecursive(std::vector<Ref<LevelItem>>& allChildren) const {
    for (const Ref<LevelItem>& child : anchoredChildren) {
        if (child) allChildren.push_back(child);
    }
    for (const Ref<LevelItem>& child : anchoredChildren) {
        if (child) child->GetAnchoredChildrenRecursive(allChildren);
    }
}

bool LevelItem::ExistsInChildren(const LevelItem& item) const {
    std::set<const LevelItem*> seen;
    std::vector<const LevelItem*> pending{this};
    while (!pending.empty()) {
        const LevelItem* const parent = pending.back();
        pending.pop_back();
        for (const Ref<LevelItem>& child : parent->anchoredChildren) {
            if (child.Get() == &item) return true;
            // Each item is queued at most once, which is what ends the walk on a cycle. The
            // starting item is not counted as its own child unless a cycle leads back to it.
            if (child && seen.insert(child.Get()).second) pending.push_back(child.Get());
        }
    }
    return false;
}

void LevelItem::RefreshWithChildren() {
    Refresh();
    // The children come after the item itself, since their places depend on its new surfaces. The
    // loop runs over a copy of the list, so a refresh may change the original.
    for (const Ref<LevelItem>& child : GetAnchoredChildren()) {
        if (child) child->RefreshWithChildren();
    }
}

void LevelItem::SetParentAchoringPoint(const Ref<LevelItem>& parent, int surfaceIndex, Vec2 surfacePoint,
                                       bool lockWorld, bool lockParent) {
    // Leaving the old parent first also keeps the item from being listed twice when the parent
    // stays the same; it then moves to the end of the list.
    if (anchorParent) anchorParent->RemoveAnchoredChild(this);
    anchorParent = parent;
    anchorSurfaceIndex = surfaceIndex;
    anchorSurfacePoint = surfacePoint;
    if (anchorParent) anchorParent->AddAnchoredChild(this);

    if (lockWorld) {
        // The transform still holds the place from the last refresh, while anchorParent is already
        // the new one, so this yields the offset that keeps the item there. lockWorld wins if both
        // locks are set.
        SetPosition(GetTransform().GetPosition(), EditSpace::World);
        SetRotation(GetTransform().GetRotation(), EditSpace::World);
    } else if (!lockParent) {
        ClearOffsets();
    }
}

void LevelItem::SetPivot(int surfaceIndex, Vec2 surfacePoint, bool lockWorld, bool lockParent) {
    if (lockWorld) {
        // Both points must be measured before the fields at the end take the new pivot. The item's
        // body stays put because the offset grows by the step between them: if the new point lies
        // 2 further along the anchor's x, offsetPosition.x grows by 2. The rotation takes up the
        // turn between the two surfaces in the same way.
        const OrientedPoint from = GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, Space::World);
        const OrientedPoint to = GetSurfacePoint(surfaceIndex, surfacePoint, Space::World);
        offsetPosition += AnchorFrame().InverseTransformDirection(to.position - from.position);
        offsetRotation = offsetRotation * (Math::Inverse(from.rotation) * to.rotation);
    } else if (!lockParent) {
        ClearOffsets();
    }
    pivotSurfaceIndex = surfaceIndex;
    pivotSurfacePoint = surfacePoint;
}

void LevelItem::ClearOffsets() {
    offsetPosition = Vec3();
    offsetRotation = Quat();
}

OrientedPoint LevelItem::GetParentAnchoringPoint() const {
    // AnchorFrame turns this by another half turn, which brings it back to the world's axes. The
    // offsets of an item without a parent are therefore plain world coordinates.
    if (!anchorParent) return TurnedAround(OrientedPoint::Zero());
    return anchorParent->GetSurfacePoint(anchorSurfaceIndex, anchorSurfacePoint, Space::World);
}

OrientedPoint LevelItem::AnchorFrame() const {
    return TurnedAround(GetParentAnchoringPoint());
}

OrientedPoint LevelItem::PivotFrame() const {
    const OrientedPoint anchor = AnchorFrame();
    return {anchor.position, anchor.rotation * offsetRotation};
}

Vec3 LevelItem::GetPosition(EditSpace space) const {
    switch (space) {
        // The pivot frame starts at the anchor point, not at the item, so this is offsetPosition
        // seen along the item's own axes.
        case EditSpace::Pivot: return PivotFrame().InverseTransformPoint(GetPosition(EditSpace::World));
        case EditSpace::Parent: return offsetPosition;
        case EditSpace::World: return AnchorFrame().TransformPoint(offsetPosition);
    }
    return {};
}

void LevelItem::SetPosition(Vec3 position, EditSpace space) {
    switch (space) {
        case EditSpace::Pivot: SetPosition(PivotFrame().TransformPoint(position), EditSpace::World); break;
        case EditSpace::Parent: offsetPosition = position; break;
        case EditSpace::World: offsetPosition = AnchorFrame().InverseTransformPoint(position); break;
    }
}

Quat LevelItem::GetRotation(EditSpace space) const {
    // Normalised because the rotation is a product of several quaternions, whose rounding errors
    // add up. In its own pivot axes an item is unrotated, so Pivot gives the identity here and
    // SetRotation ignores it.
    if (space == EditSpace::World) return Math::Normalized(PivotFrame().rotation);
    return space == EditSpace::Parent ? offsetRotation : Quat();
}

void LevelItem::SetRotation(Quat rotation, EditSpace space) {
    if (space == EditSpace::World) offsetRotation = Math::Inverse(AnchorFrame().rotation) * rotation;
    if (space == EditSpace::Parent) offsetRotation = rotation;
}

void LevelItem::RefreshLocation() {
    AssureSceneParenting();
    // With the lock, worldPosition rules and the offset is recomputed; without it, the offset
    // rules and worldPosition is only recorded. If the parent's surface moves by 3, a locked child
    // stays and its offset absorbs the 3, while an unlocked one moves along. Rotation has its own
    // lock and works alike.
    if (anchorParent && anchorParent->lockChildrenPosition) {
        SetPosition(worldPosition, EditSpace::World);
    } else {
        worldPosition = GetPosition(EditSpace::World);
    }
    if (anchorParent && anchorParent->lockChildrenRotation) {
        SetRotation(worldRotation, EditSpace::World);
    } else {
        worldRotation = GetRotation(EditSpace::World);
    }
    UpdateSceneTransfom();
}

// Makes the present offsets the pose that a locking parent holds. Without this, the next
// RefreshLocation would put a moved child back at its stored pose.
void LevelItem::UpdateWorldLocation() {
    worldPosition = GetPosition(EditSpace::World);
    worldRotation = GetRotation(EditSpace::World);
}

void LevelItem::AssureSceneParenting() {
    Transform& root = LevelController::ParentLevelObject().GetTransform();
    // Items are siblings in the scene whatever they are anchored to, so moving a parent's
    // transform does not carry its children along; their own refresh does.
    if (GetTransform().GetParent() != &root) GetTransform().SetParent(&root);
}

void LevelItem::UpdateSceneTransfom() {
    if (const Ref<GameObject> object = LevelObject()) {
        // Asked for in the level object's own space, since its world pose is only being set here.
        const OrientedPoint pivot = GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, Space::Self);
        const Vec3 held = pivot.TransformPoint(pivotSurfacePointOffset * Vec3(1.0f, 1.0f, -1.0f));
        const Quat unturn = Math::Inverse(pivot.rotation);
        // Shifts the level object the opposite way, so that the held point falls on the item's
        // origin. For an unrotated pivot at (0, 0, -5) with offset (0, 0, 1), held is (0, 0, -6)
        // and the object goes to (0, 0, 6).
        object->GetTransform().SetLocalPosition(unturn * -held);
        object->GetTransform().SetLocalRotation(unturn);
    }
    GetTransform().SetPose(GetPosition(EditSpace::World), GetRotation(EditSpace::World));
    GetTransform().SetLocalScale(Vec3(1.0f));
}

Vec3 LevelItem::TransformPoint(Vec3 point) {
    return LevelObject()->GetTransform().GetPosition() + GetLevelObjectRotation() * point;
}

OrientedPoint LevelItem::TransformOrientedPoint(const OrientedPoint& point) {
    return {TransformPoint(point.position), GetLevelObjectRotation() * point.rotation};
}

OrientedPoint LevelItem::InSpace(const OrientedPoint& pose, Space relativeTo) {
    // Only the world case reads the level object, so a pose in Space::Self can be had without one.
    return relativeTo == Space::World ? TransformOrientedPoint(pose) : pose;
}

Vec3 LevelItem::GetConnectDisplacement() {
    if (!anchorParent) return {};
    const OrientedPoint joint =
        TurnedAround(anchorParent->GetSurfacePoint(anchorSurfaceIndex, surfaceCenter, Space::World));
    // Expressed in the joint's axes, which is what lets IsFlush test y and z and leave x free.
    return joint.InverseTransformPoint(
        GetSurfacePoint(pivotSurfaceIndex, surfaceCenter, Space::World).position);
}

Vec3 LevelItem::GetCumulatedConnectDisplacement() {
    if (!anchorParent || anchorParent->type != ItemType::terrain) return {};
    const Vec3 displacement = GetConnectDisplacement();
    // The sum ends at the first joint that is not flush, and above at a parent that is not
    // terrain.
    if (!IsFlush(displacement)) return {};
    const float sign = LeavesParentBackwards() ? -1.0f : 1.0f;
    // With 0.5 here and 1.0 summed up to the parent, the result is 1.5, or -0.5 when the item
    // leaves its parent backwards.
    return displacement + sign * anchorParent->GetCumulatedConnectDisplacement();
}

bool LevelItem::LeavesParentBackwards() const {
    // True at surface 1 of a parent that hangs by surface 1, and at surface 0 of a parent that
    // hangs by another one. The caller must have made sure that there is a parent.
    return anchorSurfaceIndex == (anchorParent->pivotSurfaceIndex == 1 ? 1 : 0);
}

bool LevelItem::IsFlush(Vec3 displacement) {
    // Sideways shift does not matter: (3, 0.05, -0.09) is flush, while a y of exactly 0.1 is not.
    return std::abs(displacement.y) < flushTolerance && std::abs(displacement.z) < flushTolerance;
}

OrientedPoint LevelItem::GetRectangleSurfacePoint(Vec2 relativePosition, const OrientedPoint& center,
                                                  float width, float height) {
    return AnchoringSurface::GetRectangularAnchoringPoint(relativePosition, center, width, height);
}

Level& LevelItem::PreparedLevel() {
    return *LevelController::ParentLevelObject().GetComponent<Level>();
}

void LevelItem::Require(bool condition, std::string_view reason) {
    if (!condition) throw DataError(std::string(reason));
}

Ref<GameObject> LevelItem::FindLevelObject(std::initializer_list<std::string_view> otherNames) {
    if (levelObject) return levelObject;
    Ref<Transform> child = GetTransform().Find(levelObjectName);
    for (const std::string_view name : otherNames) {
        if (!child) child = GetTransform().Find(name);
    }
    if (child) {
        levelObject = child->GetGameObject();
        // Renamed so that a search without other names, such as the one in
        // FindOrCreateLevelObject, finds it too.
        levelObject->name = levelObjectName;
    }
    return levelObject;
}

GameObject& LevelItem::FindOrCreateLevelObject(int layer) {
    if (!FindLevelObject()) {
        levelObject = GetGameObject().AddChild(std::string(levelObjectName));
        levelObject->SetLayer(layer);
        levelObject->AddComponent<SelectParent>();
    }
    return *levelObject;
}

GameObject& LevelItem::HandOverLevelObject(std::string name) {
    // There must be a level object, and this must come before the base PrepareForGame, which would
    // destroy it with the item. LevelObject() still gives it afterwards through the stored
    // reference, though it has a new name and is no longer a child; the arrow can thus be read
    // after the hand-over.
    GameObject& object = *LevelObject();
    object.name = std::move(name);
    object.GetTransform().SetParent(GetTransform().GetParent());
    return object;
}

}  // namespace Brimo
