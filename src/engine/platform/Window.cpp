/*
 * Turns SDL events into calls on `InputFeed`, `Screen` and `Application`, and drives the engine's
 * frames. `Run` loops until a quit is requested: it waits for the frame's time, drains the event
 * queue, then runs the frame, handing it `Show` as the callback that draws and swaps. While paused
 * it sleeps on the queue instead and runs no frames. Mouse and finger positions arrive counted
 * from the top left and leave as pixels of `Screen` with y pointing up.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/private/GlContext.h"

namespace Brimo {

namespace {

constexpr int leastWidth = 320;
constexpr int leastHeight = 180;
/// How long a signal may go unnoticed in the background.
constexpr int idleMilliseconds = 200;

// Keys up to Delete keep their number, so `SDLK_a`, 97, becomes key code 97. F1 to F12 are shifted
// as a block: F3 becomes `KeyCode::F1` + 2. The rest are looked up in the table, and `None` makes
// `Handle` drop the key.
KeyCode ToKeyCode(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, KeyCode> named[] = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_AC_BACK, KeyCode::Escape},
    };
    if (key >= 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    const auto* found = std::ranges::find(named, key, &std::pair<SDL_Keycode, KeyCode>::first);
    return found != std::end(named) ? found->second : KeyCode::None;
}

/// From a share of the window's size, counted from its top left.
Vec2 ToScreen(float x, float y) {
    // On a screen of 1280 by 720, the share (0.25, 0.25) becomes the pixel (320, 540).
    return Vec2(x, 1.0f - y) * Screen::Size();
}

void MoveMouse(SDL_Window* window, Vec2 pointer) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // Mouse positions are in window units, which on a high-density display are not the drawable's
    // pixels, so they pass through a share of the window's size. The half aims at the middle of a
    // unit: in a window 100 high, y 0 gives the share 0.005, just inside the top edge.
    InputFeed::MoveMouse(ToScreen((pointer.x + 0.5f) / width, (pointer.y + 0.5f) / height));
}

void PressMouse(const SDL_MouseButtonEvent& event) {
    static constexpr std::array<Uint8, Input::mouseButtonCount> buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT,
                                                                        SDL_BUTTON_MIDDLE};
    // The place in the table is the number that `InputFeed` takes: left 0, right 1, middle 2.
    // Other buttons are ignored.
    const auto found = std::ranges::find(buttons, event.button);
    if (found != buttons.end())
        InputFeed::SetMouseButton(static_cast<int>(found - buttons.begin()), event.state == SDL_PRESSED);
}

void MoveFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad moves the mouse; its fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) return InputFeed::FingerDown(event.fingerId, position);
    // A lifted finger is moved first too, so that its release counts where it left the surface.
    InputFeed::FingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(event.fingerId);
}

}  // namespace

Window::Window(const Options& options) {
    // Keeps SDL from also reporting a touch as a mouse event, or the reverse, which would feed one
    // press in twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A drag goes on beyond the window's edge.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // By default SDL asks the X11 compositor to step aside for its window; this leaves it running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window =
        GlContext::OpenVisible(options.title.c_str(), options.width, options.height, options.isFullscreen);
    SDL_SetWindowMinimumSize(window, leastWidth, leastHeight);
}

Window::~Window() {
    GlContext::Close();
}

void Window::Run(Engine& engine, const std::string& scene) {
    // Comes before the scene loads, so that code run by the load already finds the window's real
    // size.
    UpdateScreen();
    Application::SetUrlOpener(Desktop::OpenUrl);
    engine.LoadScene(scene);

    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        if (Application::IsPaused()) {
            // Given null, SDL leaves the event in the queue for `TakeEvents`. The timeout lets the
            // loop look at the quit request again even when no event comes.
            SDL_WaitEventTimeout(nullptr, idleMilliseconds);
            TakeEvents();
            continue;
        }
        const double delta = pacer.WaitForNextFrame();
        TakeEvents();
        // Asked again, because the events just taken may have paused the game.
        if (!Application::IsPaused()) engine.RunFrame(delta, [this] { Show(); });
    }
    engine.Quit();
}

void Window::TakeEvents() {
    // Applied before the events are read, so that a lock changed during the last frame takes hold
    // here.
    SDL_SetRelativeMouseMode(Input::IsCursorLocked() ? SDL_TRUE : SDL_FALSE);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            // A locked cursor has no edge to stop at.
            pointer = Input::IsCursorLocked() ? pointer + Vec2(event.motion.xrel, event.motion.yrel)
                                              : Vec2(event.motion.x, event.motion.y);
            return MoveMouse(window, pointer);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A click with no motion before it still lands in the right place. While the cursor is
            // locked, the event's own position would override the pointer summed from relative
            // motion.
            if (!Input::IsCursorLocked()) MoveMouse(window, Vec2(event.button.x, event.button.y));
            return PressMouse(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return MoveFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
                InputFeed::SetKey(key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT: return InputFeed::TypeText(event.text.text);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys and buttons let go while another window has the focus may send no event here, so
        // they are released now rather than stay held.
        case SDL_WINDOWEVENT_MINIMIZED: InputFeed::ReleaseAll(); return Application::SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            UpdateScreen();
            // No frame runs while paused, so a resized or uncovered window is redrawn from here.
            if (Application::IsPaused()) Show();
            return;
    }
}

void Window::UpdateScreen() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Set(width, height);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // The display index is negative on failure, and is tested before it is used. If either call
    // fails, the rate is 0, for unknown.
    Screen::SetRefreshRate(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate
                                                                                          : 0);
}

void Window::Show() const {
    Graphics::DrawFrame();
    SDL_GL_SwapWindow(window);
}

}  // namespace Brimo
