/*
 * Registers the "Prefabs/Game" template and the sphere's physics material. Building the template
 * makes one BrimoTarget first, then hands that same target to the camera rig and to the sphere,
 * which is how the camera and the ball refer to one thing. The Gameplay component on the root
 * keeps references to the target, the camera operator and the sphere.
 */
#include "content/game/GameContent.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "foundation/Layers.h"
#include "gameplay/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/camera/GameCameraPoseProvider.h"
#include "gameplay/camera/MousePoseProviders.h"
#include "gameplay/sphere/BrimoFallDistanceReset.h"
#include "gameplay/sphere/GameInputProcessor.h"
#include "gameplay/sphere/PhysicalSphere.h"

namespace Brimo {
namespace {

constexpr float fieldOfView = 60.0f;

CameraOperator& BuildCameraRig(GameObject& rig, BrimoTarget& target) {
    GameObject& lens = rig.AddChild("Camera");
    lens.tag = Camera::mainTag;
    auto& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    // Draws every layer but these five, which the inverted mask takes out.
    camera.cullingMask =
        ~Layers::MaskOf(Layers::UI, Layers::UI3D, Layers::UIMap, Layers::UIBackground, Layers::UI3DGame);

    auto& chase = rig.AddComponent<GameCameraPoseProvider>();
    chase.brimoTarget = target;
    auto& finish = rig.AddComponent<GameFinishCameraPoseProvider>();
    finish.brimoTarget = target;
    // The finish provider gets a reference to the chase provider, so that one has to exist first.
    finish.gamePoseProvider = chase;
    // Both mouse providers are on the rig from the start but switched off, so something has to
    // enable one before it can take part.
    rig.AddComponent<FreeLookPoseProvider>().SetEnabled(false);
    rig.AddComponent<BrimoMouseOrbitPoseProvider>().SetEnabled(false);

    auto& cameraOperator = rig.AddComponent<CameraOperator>();
    cameraOperator.theCamera = camera;
    return cameraOperator;
}

PhysicalSphere& BuildSphere(GameObject& object, BrimoTarget& target) {
    object.SetLayer(Layers::DuravOdadid);
    // Kinematic at first, so forces and gravity do not move the ball until this is switched off.
    object.AddComponent<Rigidbody>().SetKinematic(true);
    object.AddComponent<SphereCollider>().material =
        Resources::Load<PhysicMaterial>("PhysicsMaterials/Sphere");
    auto& sphere = object.AddComponent<PhysicalSphere>();
    sphere.brimoTarget = target;
    sphere.inputProcessor = object.AddComponent<GameInputProcessor>();
    object.AddComponent<BrimoFallDistanceReset>().brimoTarget = target;
    return sphere;
}

/// Never shown: being in the scene has the effects made ready with each level, not at the first hit.
void BuildSpareEffects(GameObject& spares) {
    // Switched off before the children are added, so no effect is built under an active object. A
    // burst that played here would also remove its own root when done.
    spares.SetActive(false);
    for (const std::string& path : Resources::List("Fx/Particle"))
        Resources::BuildInto(path, spares.AddChild("Effect"));
}

// The effect templates must be registered by the time this runs, since the spares are listed then.
void BuildGame(GameObject& game) {
    BuildSpareEffects(game.AddChild("SpareEffects"));
    auto& target = game.AddChild("BrimoTarget").AddComponent<BrimoTarget>();
    auto& hub = game.AddComponent<Gameplay>();
    hub.mainBrimoTarget = target;
    hub.cameraOperator = BuildCameraRig(game.AddChild("CameraRig"), target);
    hub.physicalSphere = BuildSphere(game.AddChild("PhysicalSphere"), target);
}

}  // namespace

void RegisterGameTemplate() {
    Resources::AddAsset("PhysicsMaterials/Sphere", [] { return std::make_shared<PhysicMaterial>(); });
    Resources::AddTemplate("Prefabs/Game", BuildGame);
}

}  // namespace Brimo
