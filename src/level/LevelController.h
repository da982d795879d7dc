#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "geometry/CollectableGroups.h"
#include "level/items/EditSpace.h"

namespace Brimo {

class Level;
class LevelItem;
class Light;
class Mesh;

/// The root of a level that is being authored: it refreshes the items beneath it, and prepares them into
/// the plain objects that the game loads.
class LevelController : public Component {
public:
    static constexpr EditSpace currentEditSpace = EditSpace::Parent;

    int trackType = 1;
    int environmentID = 1;  ///< The preset that a refresh shows.
    std::array<bool, collectableGroupCount> collectableGroupsEnabledStates;
    std::array<CollectableTypes, collectableGroupCount> collectableGroupsTypes;
    /// The meshes that were generated for this level alone, once it is prepared.
    std::vector<std::shared_ptr<Mesh>> customMeshes;

    LevelController() { InitCollectableGroupsSettings(); }

    /// The object "LEVEL" and its controller, found or created on first use.
    static GameObject& ParentLevelObject();
    static LevelController& ParentLevel();
    static Ref<Light> MainLight();
    static bool ExistsParentLevelObject();
    /// Finds or creates "LEVEL", its controller and its "Main Light".
    static void InitialSetup();
    /// Starts a new level, whatever the scene holds. Items go to it from now on.
    static LevelController& CreateLevel();

    void InitCollectableGroupsSettings();
    void ResetCollectableGroupsVisibility() { collectableGroupsEnabledStates.fill(true); }
    /// A number that no other item of this level has.
    int TakeInstanceId() { return ++lastInstanceId; }

    /// Repairs the anchor tree, rebuilds every item from the roots down and numbers the points.
    void Refresh();
    /// Turns the items into run-time objects under a `Level`. Problems go to the log; the text is empty.
    std::string PrepareForGame();
    void SetActiveKeysToLevel(Level& level) const;
    void SetActiveCollectableGroupsToLevel(Level& level) const;
    /// Merges the many small fixed parts of platforms and conveyors.
    void CombineMeshes();
    void PrepareCustomMeshes();

    /// Merges what is drawn of all objects named "Terrain" into one; their colliders stay.
    void CombineTerrain();
    /// A new object that shows one submesh of each object.
    static GameObject& PackSceneObjects(const std::vector<Ref<GameObject>>& objects, int subMeshIndex,
                                        bool mergeSubMeshes);
    static GameObject& PackSceneObjects(const std::vector<Ref<GameObject>>& objects,
                                        const std::vector<int>& subMeshIndexes, bool mergeSubMeshes);
    /// Its own object included.
    int GetObjectCount() const;

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

private:
    using Items = std::vector<Ref<LevelItem>>;

    static void SetUpRoot(GameObject& root, GameObject& light);
    static void RepairLinks(LevelItem& item);
    static void NumberPoints(const Items& roots);
    /// Merges the objects under `parent` whose names start with one of `childrenNames`, into the parent
    /// itself or into a new child, and destroys them.
    static void CombineChildMeshes(GameObject& parent, std::string finalName, bool mergeInParent,
                                   bool identicalObjects,
                                   std::initializer_list<std::string_view> childrenNames);
    void PreviewEnvironment();

    int lastInstanceId = 0;
};

}  // namespace Brimo
