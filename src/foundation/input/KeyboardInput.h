#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

using KeyDownHandler = Callback<KeyCode>;
using KeyStayHandler = Callback<KeyCode>;
using KeyUpHandler = Callback<KeyCode>;

/// Turns the keys that it is told to track into events.
class KeyboardInput : public Component {
public:
    EventOf<KeyDownHandler> OnKeyDown;
    /// Every frame that the key is held, that of the press included.
    EventOf<KeyStayHandler> OnKeyStay;
    EventOf<KeyUpHandler> OnKeyUp;

    /// A key that is tracked twice raises its events twice.
    void AddTrackedKey(KeyCode keyCode) { observedKeys.push_back(keyCode); }
    void ResetTrackedKeys() { observedKeys.clear(); }

    void FireKeyDown(KeyCode keyCode) const { OnKeyDown.Raise(keyCode); }
    void FireKeyStay(KeyCode keyCode) const { OnKeyStay.Raise(keyCode); }
    void FireKeyUp(KeyCode keyCode) const { OnKeyUp.Raise(keyCode); }

private:
    void OnUpdate() override {
        keysOfThisFrame = observedKeys;
        for (const KeyCode key : keysOfThisFrame) {
            if (Input::GetKeyDown(key)) FireKeyDown(key);
            if (Input::GetKey(key)) FireKeyStay(key);
            if (Input::GetKeyUp(key)) FireKeyUp(key);
        }
    }

    std::vector<KeyCode> observedKeys;
    /// A copy, since a handler may change what is tracked. A member, so that a frame allocates nothing.
    std::vector<KeyCode> keysOfThisFrame;
};

}  // namespace Brimo
