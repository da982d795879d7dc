/*
 * Fades a piece of ground after a sphere touches it, then switches off its collider and renderer.
 * A collision starts the clock, and physics steps advance it and set the fade until the time is
 * up. The component itself stays active, so a respawn of the sphere or ghost, or a level reset,
 * can bring the ground back.
 */
#include "gameplay/objects/TemporaryTerrain.h"

#include "engine/core/StaticReset.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/PhysicalGhost.h"
#include "level/Level.h"

namespace Brimo {
namespace {
constexpr Color finalColor{0.28f, 0.28f, 0.28f, 1.0f};
/// How much of its own colour is left at the moment it vanishes.
constexpr float lastShare = 0.25f;

/// The gameplay that the pieces waking in one frame share. A level wakes them by the hundred, and each search
/// walks the whole scene.
Ref<IGameplay> foundGameplay;
int foundInFrame = -1;
const StaticReset reset(foundGameplay, foundInFrame);

Ref<IGameplay> FindGameplay() {
    // A failed search is not kept, so the next piece to ask searches again.
    if (foundGameplay && foundInFrame == Time::FrameCount()) return foundGameplay;
    foundGameplay = Scene::FindComponent<IGameplay>();
    foundInFrame = Time::FrameCount();
    return foundGameplay;
}
}  // namespace

void TemporaryTerrain::Activate() {
    disappeared = false;
    activated = true;
    passedTime = 0.0f;
}

void TemporaryTerrain::SetFade(float fadeValue) {
    // Maps 1..0 onto 1..0.25. A fade of 0.5 gives 0.625, which turns a red of 0.8 into 0.28 + 0.52
    // * 0.625 = 0.605.
    const float share = fadeValue * (1.0f - lastShare) + lastShare;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        materials[i]->SetFloat("_Saturation", share);
        materials[i]->SetColor("_Color", Math::Lerp(finalColor, initialColors[i], share));
    }
}

void TemporaryTerrain::Disappear() {
    disappeared = true;
    theCollider->SetEnabled(false);
    theRenderer->SetEnabled(false);
    // Raised last, so listeners find the ground already gone. The activated flag stays set until
    // ResetActivation.
    OnTemporaryTerrainDisappeared.Raise(*theCollider);
}

void TemporaryTerrain::ResetActivation() {
    activated = disappeared = false;
    theCollider->SetEnabled(true);
    theRenderer->SetEnabled(true);
    SetFade(1.0f);
}

void TemporaryTerrain::DescribeFields(Fields& fields) {
    fields("fadeTime", fadeTime);
}

void TemporaryTerrain::OnWake() {
    // Has to come before the subscriptions, whose handler uses the renderer and collider, and
    // before any fade, so that the stored colours are the untouched ones.
    Init();
    PhysicalGhost::OnGhostRespawned.Add(this, &TemporaryTerrain::ResetActivation);
    if (const Ref<IGameplay> gameplay = FindGameplay()) {
        gameplay->OnSphereRespawned.Add(this, &TemporaryTerrain::ResetActivation);
    } else {
        Log::Info("TemporaryTerrain: no gameplay instance found");
    }
    Level::OnLevelReset.Add(this, &TemporaryTerrain::ResetActivation);
}

void TemporaryTerrain::OnFixedUpdate() {
    if (!activated || disappeared) return;
    passedTime += Time::FixedStep();
    // With a fade time of 2, 1.5 seconds gives a fade of 0.25. A fade time of 0 goes straight to
    // Disappear and is never divided by.
    passedTime < fadeTime ? SetFade(1.0f - passedTime / fadeTime) : Disappear();
}

void TemporaryTerrain::OnCollisionBegin(const Collision& collision) {
    constexpr LayerMask spheres = Layers::MaskOf(Layers::DuravOdadid, Layers::DuravOdadidGhost);
    // Further touches during the fade do not restart the clock.
    if (!activated && collision.gameObject->IsInLayers(spheres)) Activate();
}

void TemporaryTerrain::Init() {
    theRenderer = GetComponent<MeshRenderer>();
    theCollider = GetComponent<Collider>();
    for (const auto& material : theRenderer->GetMaterials()) {
        // Skipped for both lists, because SetFade pairs materials and colours by index.
        if (!material) continue;
        materials.push_back(material);
        initialColors.push_back(material->GetColor("_Color"));
    }
}

}  // namespace Brimo
