/*
 * Keeps the tuning values in step with the preferences by way of two tables that bind a key to a
 * static variable. Starting fills the variables from the tables, saving writes them back, and
 * going to the background also flushes the preferences. The on-screen controls change a variable
 * through a reference and save when pressed.
 */
#include "legacy/BallConfigParams.h"

#include "engine/core/StaticReset.h"
#include "engine/gui/Gui.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::BrimoOld {
namespace {

using P = BallConfigParams;

// The reference lets the constant tables write to the variables themselves, so a new stored value
// needs only a new row.
struct StoredFloat {
    const char* key;
    float& value;
    /// None: the stored value is read.
    std::optional<float> atStart;
};

// A row with a start value overrides what was saved: a ballMass stored as 7 is 5 again after the
// next start.
constexpr StoredFloat storedFloats[] = {
    {"ballMass", P::ballMass, 5.0f},
    {"camDistance", P::camDistance, 4.0f},
    {"camAngleVertical", P::camAngleVertical, 20.0f},
    {"forcePower", P::forcePower, 3.5f},
    {"torquePower", P::torquePower, std::nullopt},
    {"forcePowerAir", P::forcePowerAir, 0.4f},
    {"torquePowerAir", P::torquePowerAir, 0.3f},
    {"gesturePower", P::gesturePower, std::nullopt},
    {"gravity", P::gravity, -9.81f},
    {"ballDrag", P::ballDrag, 0.1f},
};

constexpr std::pair<const char*, bool&> storedBools[] = {{"applyTorque", P::applyTorque},
                                                         {"applyForce", P::applyForce},
                                                         {"applyGesturePower", P::applyGesturePower}};

// Four of these, swipeForce, touchSensitivity and the two for slippery ground, are in neither
// table, so they are not saved and the start leaves them alone.
const StaticReset reset(P::camDistance, P::camAngleVertical, P::swipeForce, P::ballMass, P::touchSensitivity,
                        P::forcePower, P::torquePower, P::gesturePower, P::forcePowerAir, P::torquePowerAir,
                        P::forcePowerSlippery, P::torquePowerSlippery, P::applyTorque, P::applyForce,
                        P::applyGesturePower, P::gravity, P::ballDrag);

bool SavingButton(Rect rect, std::string_view text) {
    const bool isPressed = Gui::Button(rect, text);
    if (isPressed) P::SaveValues();
    return isPressed;
}

}  // namespace

void BallConfigParams::SaveValues() {
    for (const StoredFloat& stored : storedFloats) UserPrefs::SetFloat(stored.key, stored.value);
    for (const auto& [key, value] : storedBools) UserPrefs::SetBool(key, value);
}

// Writes targetVar on each call, pressed or not, so currentValue has to be its present value. With
// 3.5 and a step of 0.5, "+" gives 4.0. The skin's label alignment stays centred afterwards.
void BallConfigParams::FloatControls(Vec2 pos, std::string_view label, float currentValue, float step,
                                     float& targetVar) {
    Gui::Skin().label.alignment = TextAlignment::Right;
    Gui::Label({pos.x, pos.y, 100, 40}, label);
    Gui::Skin().label.alignment = TextAlignment::Center;
    Gui::Label({pos.x + 140, pos.y, 60, 40}, fmt::format("{:.2f}", currentValue));
    if (SavingButton({pos.x + 100, pos.y, 40, 40}, "-")) currentValue -= step;
    if (SavingButton({pos.x + 200, pos.y, 40, 40}, "+")) currentValue += step;
    targetVar = currentValue;
}

void BallConfigParams::BoolControls(Vec2 pos, std::string_view label, bool currentValue, bool& targetVar) {
    const std::string text = fmt::format("{}{}", label, currentValue ? "True" : "False");
    // The inequality flips the value on a press and keeps it otherwise: true and pressed gives
    // false, true and not pressed gives true.
    targetVar = currentValue != SavingButton({pos.x, pos.y, 180, 20}, text);
}

void BallConfigParams::OnStart() {
    for (const auto& [key, value, atStart] : storedFloats)
        value = atStart ? *atStart : UserPrefs::GetFloat(key, value);
    for (const auto& [key, value] : storedBools) value = UserPrefs::GetBool(key, value);
}

void BallConfigParams::OnApplicationPause(bool isPaused) {
    if (!isPaused) return;
    // The values have to be set before the flush, or it would miss the latest changes.
    SaveValues();
    UserPrefs::Save();
}

}  // namespace Brimo::BrimoOld
