/*
 * Each feed function only queues a change, and BeginFrame applies them. It first clears what
 * belonged to the last frame alone, then runs the queued changes in order until one returns false;
 * that one stays at the front for the next frame. The queries read the state that this leaves, so
 * their answers hold from one BeginFrame to the next. The left mouse button takes the same Land,
 * Move and Lift path as a finger, besides its own button state.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

// Stands for the mouse among the numbers that fingers are fed with, so no real finger may be fed
// with it.
constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();

struct Button {
    bool isDown = false;
    bool hasChanged = false;  ///< In this frame.
    bool isRepeated = false;

    bool WentDown() const { return hasChanged && isDown; }
    bool WentUp() const { return hasChanged && !isDown; }
    // One frame can show one change of a button. After a press in this frame a release has to
    // wait, while another press goes through as a repeat.
    bool MustWait(bool down) const { return hasChanged && isDown != down; }

    void Set(bool down) {
        isRepeated |= isDown && down;
        hasChanged |= isDown != down;
        isDown = down;
    }
};

/// Applies one thing that was fed. False when it would hide something that this frame has yet to show.
using Change = std::function<bool()>;

/// The id of a listed touch, by the number that it was fed with.
struct FedFinger {
    std::int64_t finger;
    int id;
};

struct State {
    State() {
        // A press in play then finds room enough.
        touches.reserve(Input::maxTouches);
        fingerIds.reserve(Input::maxTouches);
    }

    // Fed but not yet applied. A change that returns false is run again from its start in the next
    // frame, so it must not have altered anything by then.
    std::deque<Change> pending;
    std::vector<Touch> touches;
    std::vector<FedFinger> fingerIds;
    std::map<int, Button> mouseButtons;
    std::map<KeyCode, Button> keys;
    Vec2 mousePosition;
    Vec2 mouseMotion;
    Vec2 scroll;
    std::string text;
    bool isMousePresent = false;
    bool isCursorLocked = false;
} state;

const StaticReset reset([] { state = {}; });

template <class Key>
Button Find(const std::map<Key, Button>& buttons, Key key) {
    // A lookup without operator[], so asking about a button that was never fed adds no entry and
    // finds it up.
    const auto found = buttons.find(key);
    return found == buttons.end() ? Button{} : found->second;
}

Touch* TouchWithId(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::fingerId);
    return found == state.touches.end() ? nullptr : &*found;
}

Touch* TouchOf(std::int64_t finger) {
    const auto found = std::ranges::find(state.fingerIds, finger, &FedFinger::finger);
    return found == state.fingerIds.end() ? nullptr : TouchWithId(found->id);
}

// A finger that was lifted in this frame is still listed, so landing it again waits until it has
// gone. Landing one that is already down does nothing. True for a finger that is ignored drops it
// for good: its later moves and its lift find no touch and pass without effect.
bool Land(std::int64_t finger, Vec2 position, float radius) {
    if (const Touch* const listed = TouchOf(finger)) return listed->IsActive();
    const bool isOtherDeviceDown = finger == mouseFinger ? !state.touches.empty() : !!TouchOf(mouseFinger);
    if (isOtherDeviceDown || state.touches.size() >= Input::maxTouches) return true;

    // With 0 and 2 listed, the new touch gets 1. At most maxTouches are listed, so the search
    // ends.
    int id = 0;
    while (TouchWithId(id)) ++id;
    state.fingerIds.push_back({finger, id});
    state.touches.push_back({.fingerId = id, .position = position, .deltaPosition = {}, .radius = radius});
    return true;
}

// A touch that began in this frame keeps its landing position until the next one. Later moves
// within a frame add up: from x 10 to 12 and on to 15 leaves a delta of 5.
bool Move(std::int64_t finger, Vec2 position) {
    Touch* const touch = TouchOf(finger);
    if (!touch || !touch->IsActive() || touch->position == position) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

// The touch stays listed with its final phase until the next ForgetLastFrame, so that the game
// sees the end. One that has just begun must show that first.
bool Lift(std::int64_t finger, TouchPhase phase) {
    Touch* const touch = TouchOf(finger);
    if (!touch || !touch->IsActive()) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = phase;
    return true;
}

// All or nothing: it checks for fresh presses before it lifts anything, so a retry never finds
// half the work done. That check is also why the results of Lift can be ignored below.
bool ReleaseEverything() {
    const auto wentDown = [](const auto& entry) { return entry.second.WentDown(); };
    if (std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0 ||
        std::ranges::any_of(state.mouseButtons, wentDown) || std::ranges::any_of(state.keys, wentDown)) {
        return false;
    }
    for (const FedFinger& fed : state.fingerIds) Lift(fed.finger, TouchPhase::Ended);
    for (auto& [index, button] : state.mouseButtons) button.Set(false);
    for (auto& [code, key] : state.keys) key.Set(false);
    return true;
}

void ForgetLastFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsActive(); });
    // Has to follow the removal of the touches, since an entry is dropped when its id no longer
    // finds one.
    std::erase_if(state.fingerIds, [](const FedFinger& fed) { return !TouchWithId(fed.id); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Keeps what is held and clears the change and the repeat.
    for (auto& [index, button] : state.mouseButtons) button = {.isDown = button.isDown};
    for (auto& [code, key] : state.keys) key = {.isDown = key.isDown};
    state.mouseMotion = state.scroll = {};
    state.text.clear();
}

}  // namespace

namespace Input {

// The same vector in every frame: BeginFrame changes what a kept reference shows.
const std::vector<Touch>& Touches() {
    return state.touches;
}
bool IsMousePresent() {
    return state.isMousePresent;
}
Vec2 MousePosition() {
    return state.mousePosition;
}
Vec2 MouseMotion() {
    return state.mouseMotion;
}
void SetCursorLocked(bool locked) {
    state.isCursorLocked = locked;
}
bool IsCursorLocked() {
    return state.isCursorLocked;
}
Vec2 MouseScrollDelta() {
    return state.scroll;
}
bool GetMouseButton(int button) {
    return Find(state.mouseButtons, button).isDown;
}
bool GetMouseButtonDown(int button) {
    return Find(state.mouseButtons, button).WentDown();
}
bool GetMouseButtonUp(int button) {
    return Find(state.mouseButtons, button).WentUp();
}
bool GetKey(KeyCode key) {
    return Find(state.keys, key).isDown;
}
bool GetKeyDown(KeyCode key) {
    return Find(state.keys, key).WentDown();
}
bool GetKeyUp(KeyCode key) {
    return Find(state.keys, key).WentUp();
}
bool GetKeyTyped(KeyCode key) {
    return GetKeyDown(key) || Find(state.keys, key).isRepeated;
}
const std::string& TypedText() {
    return state.text;
}

// A change that has to wait also holds back all that was fed after it, which keeps the order.
// Press, release and press of one key between two frames thus take three frames to show.
void BeginFrame() {
    ForgetLastFrame();
    while (!state.pending.empty() && state.pending.front()()) state.pending.pop_front();
}

}  // namespace Input

namespace InputFeed {

void MoveMouse(Vec2 position) {
    state.pending.push_back([=] {
        // Comes first, because when the touch has to wait the mouse position must wait with it;
        // otherwise the retry would measure the motion from the wrong place.
        if (!Move(mouseFinger, position)) return false;
        // Until the mouse is present there is no earlier position to measure from, so such a move
        // adds no motion.
        if (state.isMousePresent) state.mouseMotion += position - state.mousePosition;
        state.mousePosition = position;
        state.isMousePresent = true;
        return true;
    });
}

void SetMouseButton(int button, bool isDown) {
    state.pending.push_back([=] {
        // Checked before Set, which would otherwise count a second time when the change is
        // retried.
        if (state.mouseButtons[button].MustWait(isDown)) return false;
        state.mouseButtons[button].Set(isDown);
        state.isMousePresent = true;
        if (button != 0) return true;
        return isDown ? Land(mouseFinger, state.mousePosition, Input::defaultTouchRadius)
                      : Lift(mouseFinger, TouchPhase::Ended);
    });
}

void Scroll(Vec2 delta) {
    state.pending.push_back([=] {
        state.scroll += delta;
        return true;
    });
}

void FingerDown(std::int64_t finger, Vec2 position, float radius) {
    state.pending.push_back([=] { return Land(finger, position, radius); });
}

void FingerMove(std::int64_t finger, Vec2 position) {
    state.pending.push_back([=] { return Move(finger, position); });
}

void FingerUp(std::int64_t finger) {
    state.pending.push_back([=] { return Lift(finger, TouchPhase::Ended); });
}

void FingerCancel(std::int64_t finger) {
    state.pending.push_back([=] { return Lift(finger, TouchPhase::Canceled); });
}

void SetKey(KeyCode key, bool isDown) {
    state.pending.push_back([=] {
        if (state.keys[key].MustWait(isDown)) return false;
        state.keys[key].Set(isDown);
        return true;
    });
}

void TypeText(std::string_view text) {
    std::string printable(text);
    // The bytes are compared unsigned: as signed ones, those of UTF-8 characters beyond ASCII
    // would be negative and be erased as control characters.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    state.pending.push_back([=] {
        state.text += printable;
        return true;
    });
}

// Queued like the rest, so presses that were fed earlier show for a frame before they are
// released.
void ReleaseAll() {
    state.pending.push_back(ReleaseEverything);
}

}  // namespace InputFeed
}  // namespace Brimo
