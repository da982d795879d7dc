/*
 * Switches a respawn pad between its lit and unlit looks. SetActivated drives the trigger, the
 * light and the particles from one flag, and a level reset puts them back to unlit.
 */
#include "gameplay/objects/Spawnpoint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/util/ColorUtils.h"
#include "level/Level.h"

namespace Brimo {
namespace {

void Show(ParticleSystem& particles, bool show) {
    particles.GetGameObject().SetActive(show);
    if (show) particles.Play();
}

}  // namespace

void Spawnpoint::SetActivated(bool state) {
    isActivated = state;
    // An activated pad stops listening, so rolling over it again does nothing until it is
    // deactivated.
    triggerCollider->SetEnabled(!state);
    if (ledMaterial) ledMaterial->SetColor("_Color", ColorUtils::FromHex(state ? "ffff00" : "666666"));
    Show(*particlesOnRay, state);
    Show(*particlesOnSparkle, state);
    Show(*particlesOffSparkle, !state);
}

void Spawnpoint::DescribeFields(Fields& fields) {
    fields("spawnpointNumber", spawnpointNumber);
    fields("spawnPoint", spawnPoint);
    fields("triggerCollider", triggerCollider);
    fields("particlesOnRay", particlesOnRay);
    fields("particlesOnSparkle", particlesOnSparkle);
    fields("particlesOffSparkle", particlesOffSparkle);
    fields("body", body);
}

void Spawnpoint::OnWake() {
    Level::OnLevelReset.Add(this, [this] { SetActivated(false); });
    // Without a body the light stays unset and SetActivated skips it; a body needs at least two
    // materials.
    if (body) ledMaterial = body->GetComponent<MeshRenderer>()->GetMaterials().at(1);
}

}  // namespace Brimo
