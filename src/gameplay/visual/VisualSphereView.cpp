/*
 * Assembles a sphere from loaded parts under three nested containers, heading over tilt over spin.
 * `Init` makes the containers and must run before `SetLevels` or `SetMode`. A ghost holds a solid
 * and a see-through set of parts at once, and `isTransparent` picks the one that is active. A part
 * that fails to load stays null or keeps its former object, so the loops test each part.
 */
#include "gameplay/visual/VisualSphereView.h"

#include "engine/core/Enum.h"
#include "foundation/GameCommon.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "foundation/util/TransformExtensions.h"
#include "gameplay/visual/PlayerNameSphereDisplay.h"

namespace Brimo {

void VisualSphereView::Init(bool ghost, const std::string& playerName) {
    isGhost = ghost;
    SetSphereName();
    // The nesting lets a turn of the heading carry everything below it, while the spin moves the
    // tire without the body and core.
    headingContainer = GetGameObject().AddChild("heading").GetTransform();
    tiltContainer = headingContainer->GetGameObject().AddChild("tilt").GetTransform();
    spinContainer = tiltContainer->GetGameObject().AddChild("spin").GetTransform();
    // Hangs on the root, outside the containers, so their turns do not move it.
    LoadPartResource({"SphereShadowCaster", "SphereShadowCaster"}, GetTransform());

    if (playerName.empty()) return;
    if (const Ref<GameObject> tag =
            LoadPartResource({"SpherePlayerNameDisplay", "SpherePlayerNameDisplay"}, GetTransform()))
        tag->GetComponent<PlayerNameSphereDisplay>()->name = GameCommon::FitPlayerName(playerName);
}

VisualSphereView::PartDetailsVO VisualSphereView::GetNameAndPathForPart(std::string_view partType, int level,
                                                                        bool ghost) const {
    // For Hornet, part type `Body` and level 3 would give the name `Hornet_Body_3` in the folder
    // `Hornet`, or `Hornet Ghost` for a ghost. The name is the same in both.
    const std::string model = EnumName(sphereModel);
    const std::string name = fmt::format("{}_{}_{}", model, partType, level);
    return {name, fmt::format("{}{}/{}", model, ghost ? " Ghost" : "", name)};
}

Ref<GameObject> VisualSphereView::LoadPartResource(const PartDetailsVO& partDetails, Transform& parent) {
    const Ref<GameObject> part = ResourceHandler::LoadSpherePart(partDetails.name, partDetails.path);
    if (part) part->GetTransform().SetParent(&parent, Keep::LocalPose);
    return part;
}

void VisualSphereView::SetLevels(int tireLevel, int bodyLevel, int coreLevel) {
    ReplacePart(tirePart, GetTirePathDetails(tireLevel, false), *spinContainer);
    ReplacePart(bodyPart, GetBodyPathDetails(bodyLevel, false), *tiltContainer);
    ReplacePart(corePart, GetCorePathDetails(coreLevel, false), *tiltContainer);
    if (!isGhost) return;
    ReplacePart(tirePartGhost, GetTirePathDetails(tireLevel, true), *spinContainer);
    ReplacePart(bodyPartGhost, GetBodyPathDetails(bodyLevel, true), *tiltContainer);
    ReplacePart(corePartGhost, GetCorePathDetails(coreLevel, true), *tiltContainer);
    // The new parts know nothing of the current state, so it is applied again to leave one set
    // active.
    ApplyTransparency();
}

void VisualSphereView::ReplacePart(Ref<GameObject>& part, const PartDetailsVO& partDetails,
                                   Transform& container) {
    const Ref<GameObject> replacement = LoadPartResource(partDetails, container);
    // A failed load keeps the part that is already there.
    if (!replacement) return;
    Transform& place = replacement->GetTransform();
    if (part) {
        const Transform& old = part->GetTransform();
        // Taking over the old pose keeps the part from jumping when levels change on a view in
        // use.
        place.SetLocalPosition(old.GetLocalPosition());
        place.SetLocalRotation(old.GetLocalRotation());
        place.SetLocalScale(old.GetLocalScale());
    } else {
        Reset_(place);
    }
    // The old part's layer tells whether the view is in a run or in the menus. A first part gets
    // the run's layer until `SetMode` decides.
    ChangeLayerInChildren_(*replacement, part ? part->GetLayer() : Layers::DuravOdadid);
    // Must come last, since the pose and layer above are read from the old part. The exchange
    // stores the new part and hands the old one over for destruction.
    Scene::Destroy(std::exchange(part, replacement));
}

void VisualSphereView::SetMode(VisualSphereMode mode) {
    for (const Ref<GameObject>& part :
         {tirePart, bodyPart, corePart, tirePartGhost, bodyPartGhost, corePartGhost}) {
        if (part) Reset_(part->GetTransform());
    }
    // Clears the turns that a former controller left behind.
    for (const Ref<Transform>& container : {headingContainer, tiltContainer, spinContainer})
        Reset_(*container);
    Reset_(GetTransform());
    // Covers the whole object, so the shadow caster and the name tag change layer with the parts.
    ChangeLayerInChildren_(GetGameObject(),
                           mode == VisualSphereMode::GAME ? Layers::DuravOdadid : Layers::UI3D);
}

void VisualSphereView::SetTransparent(bool transparent) {
    // Called in every late update of a run, so the parts are touched only when the state changes.
    // The exchange also stores the new state.
    if (isGhost && std::exchange(isTransparent, transparent) != transparent) ApplyTransparency();
}

// Both callers check `isGhost` first. Another sphere has no see-through set, so hiding its solid
// one would leave nothing to see.
void VisualSphereView::ApplyTransparency() {
    for (const Ref<GameObject>& part : {tirePart, bodyPart, corePart}) {
        if (part) part->SetActive(!isTransparent);
    }
    for (const Ref<GameObject>& part : {tirePartGhost, bodyPartGhost, corePartGhost}) {
        if (part) part->SetActive(isTransparent);
    }
}

}  // namespace Brimo
