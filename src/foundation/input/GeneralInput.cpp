/*
 * Hands out each input source as one shared component, added to a common scene object on the first
 * request made while its switch is on.
 */
#include "foundation/input/GeneralInput.h"

#include "engine/core/StaticReset.h"

namespace Brimo::GeneralInput {
namespace {

const StaticReset reset(InputConfig::useTouchInput, InputConfig::useMouseInput, InputConfig::useKeyboardInput,
                        InputConfig::useDPadInput);

template <class T>
Ref<T> Source(bool isSwitchedOn) {
    // Each T has its own static, so the four sources do not mix.
    static Ref<T> source;
    // Tested before the stored source, so switching off hides a source that already exists without
    // removing it.
    if (!isSwitchedOn) return {};
    if (!source) source = parentObject().AddComponent<T>();
    return source;
}

}  // namespace

Ref<TouchInput> touchInput() {
    return Source<TouchInput>(InputConfig::useTouchInput);
}
Ref<MouseInput> mouseInput() {
    return Source<MouseInput>(InputConfig::useMouseInput);
}
Ref<KeyboardInput> keyboardInput() {
    return Source<KeyboardInput>(InputConfig::useKeyboardInput);
}
Ref<DPadInput> dPadInput() {
    return Source<DPadInput>(InputConfig::useDPadInput);
}

GameObject& parentObject() {
    static Ref<GameObject> object;
    if (!object) object = GameObject::Create("GeneralInput");
    return *object;
}

}  // namespace Brimo::GeneralInput
