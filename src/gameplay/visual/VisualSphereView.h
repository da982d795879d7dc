#pragma once

#include <array>

#include "engine/scene/GameObject.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

enum class VisualSphereMode { GAME, GARAGE };

/// The sphere that the player sees: a tire that spins, and a body and a core that stay upright. A
/// controller on the same object moves it.
class VisualSphereView : public Component {
public:
    struct PartDetailsVO {
        std::string name;
        std::string path;  ///< Below "Prefabs/_Spheres/".
    };

    Ref<GameObject> tirePart, bodyPart, corePart;
    /// See-through, for a ghost that is close to the player.
    Ref<GameObject> tirePartGhost, bodyPartGhost, corePartGhost;
    /// Each holds the next.
    Ref<Transform> headingContainer, tiltContainer, spinContainer;

    /// An empty name shows no name tag.
    void Init(bool isGhost, const std::string& playerName);
    /// Loads the parts in place of those that it has.
    void SetLevels(int tireLevel, int bodyLevel, int coreLevel);
    /// Straightens everything and puts it on the layer of the run or of the menus.
    void SetMode(VisualSphereMode mode);
    void SetActive(bool state) { GetGameObject().SetActive(state); }
    /// Only a ghost is ever see-through.
    void SetTransparent(bool transparent);

    DuravOdadidModels GetSphereModel() const { return sphereModel; }
    const std::string& GetSphereName() const { return sphereName; }
    bool IsGhost() const { return isGhost; }
    bool IsTransparent() const { return isTransparent; }
    virtual const ComponentType& GetGameControllerType() const = 0;

    PartDetailsVO GetTirePathDetails(int level, bool ghost) const {
        return GetNameAndPathForPart("Tire", level, ghost);
    }
    PartDetailsVO GetBodyPathDetails(int level, bool ghost) const {
        return GetNameAndPathForPart("Body", level, ghost);
    }
    PartDetailsVO GetCorePathDetails(int level, bool ghost) const {
        return GetNameAndPathForPart("Core", level, ghost);
    }
    PartDetailsVO GetNameAndPathForPart(std::string_view partType, int level, bool ghost) const;

protected:
    virtual void SetSphereName() = 0;

    DuravOdadidModels sphereModel = DuravOdadidModels::none;
    std::string sphereName;

private:
    Ref<GameObject> LoadPartResource(const PartDetailsVO& partDetails, Transform& parent);
    void ReplacePart(Ref<GameObject>& part, const PartDetailsVO& partDetails, Transform& container);
    void ApplyTransparency();

    bool isGhost = false;
    bool isTransparent = true;
};

}  // namespace Brimo
