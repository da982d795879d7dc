/*
 * Holds the controls registered for the pad in statics common to every pad and, each frame, turns
 * the kind that the configuration selects into one vector for the pad's event.
 */
#include "foundation/input/DPadInput.h"

#include "engine/platform/Input.h"
#include "foundation/GameConfig.h"

namespace Brimo {
namespace {

constexpr int buttonsInputType = 2;
constexpr int slidersInputType = 3;

std::array<Ref<DPadButton>, 4> buttons;  ///< By direction.
Ref<DPadSlider> sliderUpDown;
Ref<DPadSlider> sliderLeftRight;

// The flags count as 0 or 1, so up with left gives (-1, 1). Diagonals are not normalised and are
// longer than a single direction.
Vec2 Sum(bool up, bool down, bool left, bool right) {
    return Vec2(right - left, up - down);
}

Vec2 ValueOf(const Ref<DPadSlider>& slider) {
    return slider ? slider->GetValue() : Vec2();
}

}  // namespace

void DPadInput::RegisterButton(Ref<DPadButton> button, Direction direction) {
    if (IsEnumDefined(direction)) buttons[static_cast<int>(direction)] = button;
}

// There is one slot per axis: a slider registered for down replaces one registered for up, and a
// direction other than these two lands in the horizontal slot.
void DPadInput::RegisterSlider(Ref<DPadSlider> slider, Direction direction) {
    (direction == Direction::up || direction == Direction::down ? sliderUpDown : sliderLeftRight) = slider;
}

bool DPadInput::IsPressed(Direction direction) {
    if (!IsEnumDefined(direction)) return false;
    const Ref<DPadButton>& button = buttons[static_cast<int>(direction)];
    return button && button->IsPressed();
}

Vec2 DPadInput::GetDPadButtonsInput() {
    return Sum(IsPressed(Direction::up), IsPressed(Direction::down), IsPressed(Direction::left),
               IsPressed(Direction::right));
}

Vec2 DPadInput::GetDPadSlidersInput() {
    return ValueOf(sliderUpDown) + ValueOf(sliderLeftRight);
}

Vec2 DPadInput::GetArrowKeysInput() {
    return Sum(Input::GetKey(KeyCode::UpArrow), Input::GetKey(KeyCode::DownArrow),
               Input::GetKey(KeyCode::LeftArrow), Input::GetKey(KeyCode::RightArrow));
}

void DPadInput::OnUpdate() {
    // With any other type neither line assigns, and the event below repeats the vector already
    // held.
    if (GameConfig::INPUT_TYPE == buttonsInputType) input = GetDPadButtonsInput();
    if (GameConfig::INPUT_TYPE == slidersInputType) input = GetDPadSlidersInput();
    FireDPadEvent(input);
}

}  // namespace Brimo
