/*
 * Switches parts of a scene by pointer: a tap or click flips a flag, which is then applied to a
 * list of objects. Unset entries in a list are skipped. A separate component sets the frame rate
 * once.
 */
#include "debug/controls/SceneSwitches.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "foundation/Layers.h"

namespace Brimo {

namespace {

void SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void CornerClickDisabler::UpdateObjects() {
    SetActive(objects, active);
}

void CornerClickDisabler::OnUpdate() {
    if (zone.Update() != TapZone::Outcome::Tap) return;
    active = !active;
    UpdateObjects();
}

void DebugDisabler::OnUpdate() {
    if (!Input::GetMouseButtonUp(0) ||
        !glm::all(glm::lessThan(Input::MousePosition(), buttonRatio * Screen::Size())))
        return;
    isEnabled = !isEnabled;
    EnableOrDisableItems(isEnabled);
}

void DebugDisabler::EnableOrDisableItems(bool enable) {
    SetActive(itemsToDisable, isEnabled);
    // Flips on showing alone: from false, the first showing gives hard shadows, hiding keeps them,
    // and the next showing takes them away.
    if (enable) shadowsEnabled = !shadowsEnabled;
    const std::vector<Light*>& lights = ActiveList<Light>::All();
    // The sun is the first light that reaches the default layer; with none, no light is touched.
    const auto sun = std::ranges::find_if(
        lights, [](const Light* light) { return (light->cullingMask & MaskOfLayer(Layers::Default)) != 0; });
    if (sun != lights.end()) (*sun)->shadows = shadowsEnabled ? LightShadows::Hard : LightShadows::None;
}

void FrameRateSetter::OnWake() {
    Application::targetFrameRate = 60;
    Scene::Destroy(this);
}

}  // namespace Brimo
