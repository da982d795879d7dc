#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/CustomComponent.h"
#include "geometry/OrientedPoint.h"
#include "geometry/mesh/MeshStats.h"
#include "geometry/mesh/Slice3D.h"
#include "level/items/EditSpace.h"

namespace Brimo {

class Level;

/// A place on the middle of the rolling surface, in world space.
struct TrackPoint {
    Vec3 position;
    Vec3 up = Dir::up;
    float width = 0.0f;
};

/// The base of everything that a level is authored from. An item hangs by one of its own surfaces (the
/// pivot) on a surface of another item (the anchor), so reshaping one moves all that hangs on it. What it
/// shows is on one child, its level object; preparing the level hands that over and destroys the item.
///
/// A surface's pose looks into its item. Items act in edit mode only, but may be prepared while playing.
class LevelItem : public CustomComponent {
public:
    enum class ItemType { undefined, terrain };

    static constexpr Vec2 surfaceCenter{0.5f, 0.5f};

    ItemType type = ItemType::undefined;
    Ref<LevelItem> anchorParent;
    int anchorSurfaceIndex = -1;
    Vec2 anchorSurfacePoint = surfaceCenter;
    /// Whether the piece runs against the direction of the first piece of its chain.
    bool terrainInversConnect = false;
    int pivotSurfaceIndex = 0;
    Vec2 pivotSurfacePoint = surfaceCenter;
    Vec3 pivotSurfacePointOffset;  ///< In the pivot's axes, z negated.
    Vec3 offsetPosition;           ///< In the anchor frame.
    Quat offsetRotation;
    bool lockChildrenPosition = false;
    bool lockChildrenRotation = false;
    Vec3 worldPosition;
    Quat worldRotation;
    MeshStats meshStats;
    MeshStats colliderStats;
    /// Set by a tool that copies an item itself, so that the copy is not treated as a duplicate.
    bool cloned = false;
    bool preparingForGame = false;

    // What each kind of item provides.

    virtual Ref<GameObject> LevelObject() { return levelObject; }
    /// Runs when the item is created; the base does its part only once.
    virtual void Init();
    /// Rebuilds what the item shows from its settings, and places it.
    virtual void Refresh() { RefreshLocation(); }
    /// An override hands its level object over, then calls this, which destroys the item's own object at
    /// once. The item's members stay readable to the frame's end.
    virtual void PrepareForGame();
    virtual Vec2 GetSurfaceDefaultRelativePosition(int /*surfaceIndex*/) { return surfaceCenter; }
    virtual OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo);
    virtual int GetSurfacesCount() const;
    /// The cross-section at a surface, for a terrain piece that continues it; null when there is none.
    virtual const Slice3D* GetSurfaceSlice(int /*surfaceIndex*/) const { return nullptr; }
    virtual OrientedPoint GetVisualAnchoringPoint(int surfaceIndex);

    /// The fields that a level file may set. An override calls its base first.
    virtual void DescribeSettings(Fields& fields);
    /// Throws `DataError` for settings that nothing can be built from. Asked before they are used.
    virtual void CheckSettings() {}
    /// Puts the game's materials in the slots that a refresh leaves empty.
    virtual void FillMaterialSlots() {}
    /// The way across the item from surface 0 to surface 1; empty for one that is not rolled along.
    virtual std::vector<TrackPoint> CenterLine() { return {}; }

    /// The settings and the state. An override adds what its template or a copy needs besides.
    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

    // The anchor tree.

    bool HasChild(const Ref<LevelItem>& item) const;
    void AddAnchoredChild(const Ref<LevelItem>& item) { anchoredChildren.push_back(item); }
    /// Removes the first entry for it; false when there is none.
    bool RemoveAnchoredChild(const Ref<LevelItem>& item);
    /// May hold empty entries.
    std::vector<Ref<LevelItem>> GetAnchoredChildren() const { return anchoredChildren; }
    /// Appends the children, then the descendants of each in the same way.
    void GetAnchoredChildrenRecursive(std::vector<Ref<LevelItem>>& allChildren) const;
    /// Safe on a tree that has a cycle.
    bool ExistsInChildren(const LevelItem& item) const;
    void RefreshWithChildren();
    /// `lockWorld` keeps the item where it is, `lockParent` keeps its offsets; with neither, it jumps onto
    /// the new point. The same goes for `SetPivot`.
    void SetParentAchoringPoint(const Ref<LevelItem>& parent, int surfaceIndex, Vec2 surfacePoint,
                                bool lockWorld, bool lockParent);

    // Placement.

    OrientedPoint GetParentAnchoringPoint() const;
    Vec3 GetPosition(EditSpace space) const;
    void SetPosition(Vec3 position, EditSpace space);
    Quat GetRotation(EditSpace space) const;
    void SetRotation(Quat rotation, EditSpace space);
    void SetPivot(int surfaceIndex, Vec2 surfacePoint, bool lockWorld, bool lockParent);
    void RefreshLocation();
    void UpdateWorldLocation();
    void AssureSceneParenting();
    void UpdateSceneTransfom();

    /// From the level object's space to the world, without scale.
    Vec3 TransformPoint(Vec3 point);
    OrientedPoint TransformOrientedPoint(const OrientedPoint& point);
    Quat GetLevelObjectRotation() { return LevelObject()->GetTransform().GetRotation(); }
    Quat GetLevelObjectLocalRotation() { return LevelObject()->GetTransform().GetLocalRotation(); }

    /// How far the centre of the pivot surface is from the centre of the surface that it hangs on.
    Vec3 GetConnectDisplacement();
    /// The same, summed along the chain of terrain pieces that join up to this one.
    Vec3 GetCumulatedConnectDisplacement();

    /// The point (u, v) of a rectangle round `center`; values outside 0..1 lie beyond its edges.
    static OrientedPoint GetRectangleSurfacePoint(Vec2 relativePosition, const OrientedPoint& center,
                                                  float width, float height);

    /// The pose after half a turn about its own up axis.
    static OrientedPoint TurnedAround(const OrientedPoint& pose);

protected:
    /// Inside an editor and not playing.
    static bool IsAuthoring();
    /// Whether a displacement is level and flush enough for two pieces to count as joined.
    static bool IsFlush(Vec3 displacement);
    /// Whether it leaves its parent against the way in which the parent's texture is laid: from surface 0 to
    /// 1, or the other way when the parent hangs by surface 1.
    bool LeavesParentBackwards() const;
    /// The level that is being prepared.
    static Level& PreparedLevel();
    /// For `CheckSettings`: throws `DataError` with `reason` unless the condition holds.
    static void Require(bool condition, std::string_view reason);

    /// The level object: the first child with the name "LevelObject" or one of `otherNames`, if any.
    Ref<GameObject> FindLevelObject(std::initializer_list<std::string_view> otherNames = {});
    /// The same, but created on `layer` with a `SelectParent` when there is none.
    GameObject& FindOrCreateLevelObject(int layer);
    /// Names the level object and moves it out beside the item, so that it outlives it.
    GameObject& HandOverLevelObject(std::string name);
    /// A pose in the level object's space, in the space that was asked for.
    OrientedPoint InSpace(const OrientedPoint& pose, Space relativeTo);

    int instanceId = 0;  ///< Counts the items of a level from 1.
    bool levelItemInitialized = false;
    Ref<GameObject> levelObject;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The parent's surface pose, turned to look out of the parent.
    OrientedPoint AnchorFrame() const;
    /// The anchor frame, turned by the item's own rotation.
    OrientedPoint PivotFrame() const;
    void ClearOffsets();
    void BecomeDuplicate();

    std::vector<Ref<LevelItem>> anchoredChildren;
};

}  // namespace Brimo
