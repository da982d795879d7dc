/*
 * Turns mouse, touch, keyboard or d-pad events into one screen-space vector, `inputContainer`,
 * which the sphere reads in its physics step. In drag mode, `INPUT_TYPE` 1, samples add up there
 * until `ConsumeBrimoInput` empties it and turns the sum into a level world vector. In d-pad mode
 * each event overwrites the vector, and reading it does not clear it. A drag has to be opened by
 * `BeginDrag` before its samples or taps count; keys add their movement without one.
 */
#include "gameplay/sphere/GameInputProcessor.h"

#include "engine/canvas/EventSystem.h"
#include "engine/render/Camera.h"
#include "foundation/GameConfig.h"
#include "foundation/input/ActiveTouch.h"
#include "foundation/time/FrameRate.h"
#include "foundation/util/SetSubscribed.h"
#include "foundation/util/UtilsOld.h"
#include "gameplay/camera/CameraOperator.h"

namespace Brimo {
namespace {

/// The keys push as they did in a window of the game's first size, whatever the window's size.
constexpr float keyPushScreenHeight = 720.0f;

/// The drag, in pixels of that window, that each key stands for in every 1/60 s that it is held.
constexpr std::pair<KeyCode, Vec2> arrowKeys[] = {
    {KeyCode::UpArrow, {0, 10}},
    {KeyCode::DownArrow, {0, -10}},
    {KeyCode::RightArrow, {30, 0}},
    {KeyCode::LeftArrow, {-30, 0}},
};

}  // namespace

void GameInputProcessor::OnWake() {
    mainCamera = CameraOperator::Instance()->theCamera;
}

void GameInputProcessor::EnableInputs() {
    if (GameConfig::INPUT_TYPE == 1) {
        mouseInput = GeneralInput::mouseInput();
        touchInput = GeneralInput::touchInput();
        const Ref<KeyboardInput> keyboard = GeneralInput::keyboardInput();
        // Keys are registered only when the keyboard object differs from the last one, so enabling
        // again does not register them twice.
        if (keyboard && keyboard != keyboardInput) {
            for (const auto& arrow : arrowKeys) keyboard->AddTrackedKey(arrow.first);
        }
        keyboardInput = keyboard;
    } else {
        dPadInput = GeneralInput::dPadInput();
    }
    Listen(true);
}

void GameInputProcessor::DisableInputs() {
    Listen(false);
}

// Passing false drops the subscriptions of both modes, whatever `INPUT_TYPE` is by now. That lets
// `ResetInputs` run after the type has changed and still detach the old sources.
void GameInputProcessor::Listen(bool listens) {
    const bool toDrags = listens && GameConfig::INPUT_TYPE == 1;
    if (mouseInput) {
        SetSubscribed(mouseInput->OnMouseButtonDown, toDrags, this, &GameInputProcessor::OnMouseDown);
        SetSubscribed(mouseInput->OnMouseButtonDrag, toDrags, this, &GameInputProcessor::OnMouseDrag);
        SetSubscribed(mouseInput->OnMouseButtonTap, toDrags, this, &GameInputProcessor::OnMouseTap);
        SetSubscribed(mouseInput->OnMouseButtonUp, toDrags, this, &GameInputProcessor::OnMouseUp);
    }
    if (touchInput) {
        SetSubscribed(touchInput->OnTouchBegin, toDrags, this, &GameInputProcessor::OnTouchBegin);
        SetSubscribed(touchInput->OnTouchDrag, toDrags, this, &GameInputProcessor::OnTouchDrag);
        SetSubscribed(touchInput->OnTouchTap, toDrags, this, &GameInputProcessor::OnTouchTap);
        SetSubscribed(touchInput->OnTouchEnd, toDrags, this, &GameInputProcessor::OnTouchEnd);
    }
    if (keyboardInput) SetSubscribed(keyboardInput->OnKeyStay, toDrags, this, &GameInputProcessor::OnKeyStay);
    if (dPadInput) SetSubscribed(dPadInput->OnDPad, listens && !toDrags, this, &GameInputProcessor::OnDPad);
}

void GameInputProcessor::ResetInputs() {
    DisableInputs();
    tapPerformed = false;
    DiscardInput();
    EnableInputs();
}

Vec3 GameInputProcessor::ConsumeBrimoInput() {
    // The exchange empties the container, so movement is spent once and a second call in the same
    // frame yields zero.
    return inputContainer == Vec2() ? Vec3() : ScreenToWorld(std::exchange(inputContainer, {}));
}

Vec3 GameInputProcessor::ScreenToWorld(Vec2 offset) const {
    const Vec3 direction = GetDirectionForTouchOffset(Math::Normalized(offset));
    // Flattening shortens the direction, so it is normalised again and given the drag's own
    // length: an offset of (3, 4) always comes out 5 long.
    return Math::Normalized(Vec3(direction.x, 0.0f, direction.z)) * Math::Length(offset);
}

// The ground is taken to be a plane that the camera looks down on at its usual angle. This is the direction
// on it from what lies at the centre of the screen to what lies `offset` away.
Vec3 GameInputProcessor::GetDirectionForTouchOffset(Vec2 offset) const {
    // At a tilt of 30 degrees, one unit up the screen becomes (0, 0.5, 0.87) in camera space,
    // which has length 1, while one unit across has length 0.5. A diagonal drag therefore leans
    // towards the view direction.
    const float tilt = GameConfig::CAMERA_ANGLE_VERTICAL * Math::degToRad;
    return mainCamera->GetTransform().TransformDirection(
        {offset.x * std::sin(tilt), offset.y * std::sin(tilt), offset.y * std::cos(tilt)});
}

bool GameInputProcessor::IsTouchOverUI(int pointerId) {
    const Touch* const touch = FindActiveTouch(pointerId);
    return touch && EventSystem::IsPointerOverUI(touch->position);
}

bool GameInputProcessor::IsMouseOverUI() {
    return EventSystem::IsPointerOverUI(Input::MousePosition());
}

// A cancelled touch raises no end.
void GameInputProcessor::OnLateUpdate() {
    // Without this, a lost finger would keep its claim and `OnTouchBegin` would refuse every later
    // one.
    if (targetTouchIndex != noTouch && !FindActiveTouch(targetTouchIndex)) EndDrag();
}

void GameInputProcessor::OnTouchBegin(const TouchInfo& touch) {
    if (targetTouchIndex != noTouch || IsTouchOverUI(touch.index)) return;
    BeginDrag(UnifiedInputInfo::fromTouchInfo(touch));
    targetTouchIndex = touch.index;
}

void GameInputProcessor::OnTouchDrag(const TouchInfo& touch) {
    if (touch.index == targetTouchIndex) ProcessSample(UnifiedInputInfo::fromTouchInfo(touch));
}

void GameInputProcessor::OnTouchEnd(const TouchInfo& touch) {
    if (touch.index != targetTouchIndex) return;
    // The last stretch of movement has to be added before `EndDrag`, which makes `ProcessSample`
    // ignore further samples.
    OnTouchDrag(touch);
    EndDrag();
}

void GameInputProcessor::OnMouseDown(const MouseButtonInfo& mouse) {
    // A press over the interface opens no drag, so the movement and tap that follow it are ignored
    // as well.
    if (mouse.index == 0 && !IsMouseOverUI()) BeginDrag(UnifiedInputInfo::fromMouseInfo(mouse));
}

void GameInputProcessor::OnMouseDrag(const MouseButtonInfo& mouse) {
    if (mouse.index == 0) ProcessSample(UnifiedInputInfo::fromMouseInfo(mouse));
}

void GameInputProcessor::OnMouseUp(const MouseButtonInfo& mouse) {
    if (mouse.index != 0) return;
    OnMouseDrag(mouse);
    EndDrag();
}

void GameInputProcessor::OnKeyStay(KeyCode key) {
    for (const auto& [arrow, movement] : arrowKeys) {
        if (arrow == key) keyboardEmulatedMousePosition = movement;
    }
    const float multiplier = UtilsOld::iPhone6ScreenHeight / keyPushScreenHeight;
    AddStandardMovement(keyboardEmulatedMousePosition * multiplier * FrameRate::UnscaledFrames());
}

void GameInputProcessor::BeginDrag(const UnifiedInputInfo& sample) {
    allowDrag = true;
    tapPerformed = false;
    prevPosition = sample.position;
}

void GameInputProcessor::ProcessSample(const UnifiedInputInfo& sample) {
    // The exchange stores the new position and returns the old one, so each sample adds only the
    // distance since the last: from x = 10 to x = 14 adds 4.
    if (allowDrag) AddMovement(sample.position - std::exchange(prevPosition, sample.position));
}

void GameInputProcessor::EndDrag() {
    allowDrag = false;
    targetTouchIndex = noTouch;
}

void GameInputProcessor::AddMovement(Vec2 pixels) {
    AddStandardMovement(pixels * UtilsOld::GetScreenTouchMultiplier());
}

// The limit is for one frame at the frame rate of this one.
void GameInputProcessor::AddStandardMovement(Vec2 standard) {
    const float limit = UtilsOld::GetScreenTouchLimit(true, FrameRate::Current());
    // The clamp comes before the gain, so with a limit of 20 one call adds at most 30.
    inputContainer += Math::ClampLength(standard, limit) * dragGain;
}

}  // namespace Brimo
