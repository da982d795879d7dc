#pragma once

#include "foundation/input/DPadInput.h"
#include "foundation/input/KeyboardInput.h"
#include "foundation/input/MouseInput.h"
#include "foundation/input/TouchInput.h"

namespace Brimo {

/// Which input sources exist. Set at start-up, before any is asked for.
namespace InputConfig {
inline constinit bool useTouchInput = true;
inline constinit bool useMouseInput = false;
inline constinit bool useKeyboardInput = false;
inline constinit bool useDPadInput = false;
}  // namespace InputConfig

/// The input sources. Each is made when first asked for, and is unset while its switch is off.
namespace GeneralInput {

Ref<TouchInput> touchInput();
Ref<MouseInput> mouseInput();
Ref<KeyboardInput> keyboardInput();
Ref<DPadInput> dPadInput();
/// The scene object that carries them. It ends with the scene.
GameObject& parentObject();

}  // namespace GeneralInput
}  // namespace Brimo
