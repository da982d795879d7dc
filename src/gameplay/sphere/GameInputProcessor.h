#pragma once

#include "foundation/input/GeneralInput.h"
#include "gameplay/sphere/UnifiedInputInfo.h"

namespace Brimo {

class Camera;

/// Gathers the movement of one finger, wherever it drags outside the interface, until the sphere takes it.
class GameInputProcessor : public Component {
public:
    /// Steering for each pixel that a finger moves on the reference screen.
    static constexpr float dragGain = 1.5f;

    /// The steering since the last call: level, and pointing where the drag points as the camera sees it.
    Vec3 ConsumeBrimoInput();
    void DiscardInput() { inputContainer = {}; }
    /// The d-pad: x steers and y accelerates.
    Vec2 GetCurrentInput() const { return inputContainer; }
    /// True once for each tap.
    bool ConsumeTap() { return std::exchange(tapPerformed, false); }
    /// Listens anew, after a change of `GameConfig::INPUT_TYPE`.
    void ResetInputs();

    /// A level vector as long as `offset`. Perspective makes a drag count far more along the view than
    /// across.
    Vec3 ScreenToWorld(Vec2 offset) const;

    static bool IsTouchOverUI(int pointerId);
    static bool IsMouseOverUI();

private:
    static constexpr int noTouch = -1;

    void OnWake() override;
    void OnEnable() override { EnableInputs(); }
    void OnDisable() override { DisableInputs(); }
    void OnLateUpdate() override;
    void EnableInputs();
    void DisableInputs();
    void Listen(bool listens);

    void OnTouchBegin(const TouchInfo& touch);
    void OnTouchDrag(const TouchInfo& touch);
    void OnTouchTap(const TouchInfo&) { tapPerformed |= allowDrag; }
    void OnTouchEnd(const TouchInfo& touch);
    void OnMouseDown(const MouseButtonInfo& mouse);
    void OnMouseDrag(const MouseButtonInfo& mouse);
    void OnMouseTap(const MouseButtonInfo& mouse) { tapPerformed |= allowDrag && mouse.index == 0; }
    void OnMouseUp(const MouseButtonInfo& mouse);
    void OnKeyStay(KeyCode key);
    void OnDPad(Vec2 direction) { inputContainer = direction; }

    void BeginDrag(const UnifiedInputInfo& sample);
    void ProcessSample(const UnifiedInputInfo& sample);
    void EndDrag();
    void AddMovement(Vec2 pixels);
    /// Of a movement already scaled to the reference screen.
    void AddStandardMovement(Vec2 standard);
    Vec3 GetDirectionForTouchOffset(Vec2 offset) const;

    Ref<MouseInput> mouseInput;
    Ref<TouchInput> touchInput;
    Ref<KeyboardInput> keyboardInput;
    Ref<DPadInput> dPadInput;
    Ref<Camera> mainCamera;

    Vec2 inputContainer;
    Vec2 prevPosition;
    Vec2 keyboardEmulatedMousePosition;
    bool tapPerformed = false;
    bool allowDrag = false;
    int targetTouchIndex = noTouch;
};

}  // namespace Brimo
