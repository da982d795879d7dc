#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Brimo {

class Engine;

/// The game's window: shows its frames and feeds it the player's input. A process has at most one, which
/// must outlive the engine.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool isFullscreen = false;
    };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    /// Loads a scene and runs frames, as many a second as `FramePacer` holds to and none in the background,
    /// until the window is closed, SIGINT or SIGTERM comes, or the game asks to quit. Ends with
    /// `Engine::Quit`.
    void Run(Engine& engine, const std::string& scene);

private:
    void TakeEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void UpdateScreen() const;
    void Show() const;

    SDL_Window* window;
    Vec2 pointer;  ///< From the top left of the window.
};

}  // namespace Brimo
