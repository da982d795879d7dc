/*
 * Carries bodies without the belt leaving its place: each fixed step sets the kinematic body back
 * a little and then moves it forward to where it was, so physics sees a velocity. The belt's
 * texture scrolls by the same distance to match. It runs from the level's start until its reset.
 */
#include "gameplay/objects/Conveyor.h"

#include "engine/render/MeshRenderer.h"
#include "gameplay/objects/MovingObject.h"
#include "level/Level.h"

namespace Brimo {
namespace {
// One repeat covers four units, so 2 units of travel shift the offset by 0.5.
constexpr float textureRepeatsPerUnit = 0.25f;
}  // namespace

void Conveyor::DescribeFields(Fields& fields) {
    fields("speed", speed);
    fields("rigidBody", rigidBody);
    fields("mainBody", mainBody);
    fields("frontStep", frontStep);
    fields("backStep", backStep);
    fields("visualBelt", visualBelt);
    fields("visualStepFront", visualStepFront);
    fields("visualStepBack", visualStepBack);
    fields("visualLidFrontLeft", visualLidFrontLeft);
    fields("visualLidFrontRight", visualLidFrontRight);
    fields("visualLidBackLeft", visualLidBackLeft);
    fields("visualLidBackRight", visualLidBackRight);
}

void Conveyor::OnWake() {
    Level::OnLevelReset.Add(this, [this] { isActive = false; });
    Level::OnLevelStart.Add(this, &Conveyor::OnLevelStart);
}

void Conveyor::OnStart() {
    beltMaterial = visualBelt->GetComponent<MeshRenderer>()->GetMaterial();
    if (beltMaterial) beltMaterialOffset = beltMaterial->GetTextureOffset("_MainTex");
}

void Conveyor::OnLevelStart() {
    isActive = true;
    // Read once per start, so each step returns to the same place and no drift builds up.
    initialPosition = rigidBody->GetPosition();
}

void Conveyor::OnFixedUpdate() {
    if (!isActive || Time::FixedStep() < MovingObject::shortestStep) return;
    const float moveOffset = speed * Time::FixedStep();
    // The setback must come before the move. At 3 units a second and a 0.02 s step it is 0.06
    // units, which the move then covers in that step.
    rigidBody->SetPosition(initialPosition - GetTransform().Forward() * moveOffset);
    rigidBody->MovePosition(initialPosition);
    beltMaterialOffset.y -= textureRepeatsPerUnit * moveOffset;
    if (beltMaterial) beltMaterial->SetTextureOffset("_MainTex", beltMaterialOffset);
}

}  // namespace Brimo
