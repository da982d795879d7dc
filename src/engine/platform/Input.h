#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Brimo {

/// A key that types a character has that character's lower-case ASCII code: `KeyCode{'7'}` is a key too.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. A lifted finger is listed in exactly one frame with phase Ended.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when it landed.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    float radius = 0.0f;
    float radiusVariance = 0.0f;

    bool IsActive() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are in pixels from the bottom left. The left mouse button
/// is also finger 0, so code that follows touches needs no second path for the mouse.
namespace Input {

inline constexpr int mouseButtonCount = 3;  ///< Left, right, middle.
inline constexpr std::size_t maxTouches = 20;
/// The contact radius of the mouse, and of fingers whose size is not known.
inline constexpr float defaultTouchRadius = 10.0f;

/// In the order in which the fingers landed.
const std::vector<Touch>& Touches();

/// True once the mouse has moved or been pressed.
bool IsMousePresent();
Vec2 MousePosition();
/// How far the mouse has moved in this frame.
Vec2 MouseMotion();
/// The game's wish that the window hide the cursor and keep it from leaving.
void SetCursorLocked(bool locked);
bool IsCursorLocked();
Vec2 MouseScrollDelta();
/// Held, the frame of the press included.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

/// Held, the frame of the press included.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// Pressed in this frame, or repeated by the keyboard: for editing text.
bool GetKeyTyped(KeyCode key);
/// UTF-8, without control characters.
const std::string& TypedText();

/// The frame's input phase: takes in what was fed.
void BeginFrame();

}  // namespace Input

/// How a window, a test or a tool supplies input. It shows from the next frame on, in order. Nothing is
/// lost: a press and its release that come between two frames are spread over two.
namespace InputFeed {

void MoveMouse(Vec2 position);
void SetMouseButton(int button, bool isDown);
void Scroll(Vec2 delta);

/// `finger` is any number that tells this finger from the others that are down. While the mouse acts as a
/// finger real ones are ignored, and the other way round.
void FingerDown(std::int64_t finger, Vec2 position, float radius = Input::defaultTouchRadius);
void FingerMove(std::int64_t finger, Vec2 position);
void FingerUp(std::int64_t finger);
void FingerCancel(std::int64_t finger);

/// Pressing a key that is down already is a repeat.
void SetKey(KeyCode key, bool isDown);
void TypeText(std::string_view text);

/// Lifts every finger, button and key, as when the window loses the focus.
void ReleaseAll();

}  // namespace InputFeed
}  // namespace Brimo
