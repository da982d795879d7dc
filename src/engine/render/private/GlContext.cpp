/*
 * Opens an SDL window with an OpenGL ES 3 context and holds both in one shared state. OpenVisible
 * and Require differ in the video driver they ask for and share Open for the rest. OpenVisible has
 * to come first, as it throws once a context exists, whereas Require then does nothing.
 */
#include "engine/render/private/GlContext.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>

namespace Brimo::GlContext {

namespace {

constinit struct {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isVisible = false;
    bool isSoftware = false;
    float maxAnisotropy = 1.0f;
} state;

[[noreturn]] void Fail(std::string_view what) {
    // The text is built before Close, whose own SDL calls could replace the error.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

// Needs a current context, so Open asks after creating one.
bool Mentions(GLenum text, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(text))).find(word) !=
           std::string_view::npos;
}

void Open(const char* title, int width, int height, Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    // SDL heeds these attributes only if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL);
    // Without a window the context stays null, so the one test below covers both failures.
    if (state.window) state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) Fail("OpenGL ES 3 is not available");

    // A software renderer also keeps `maxAnisotropy` at 1, whatever its extensions offer.
    state.isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe") ||
                       Mentions(GL_RENDERER, "SwiftShader");
    if (!state.isSoftware && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &state.maxAnisotropy);
    // Rows are tightly packed. With the default alignment of 4, a row of 5 one-byte pixels would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

}  // namespace

SDL_Window* OpenVisible(const char* title, int width, int height, bool isFullscreen) {
    if (IsOpen()) throw std::logic_error("a window must be opened before anything is drawn");
    // A driver named in the environment is taken as it is, with neither the display test nor the
    // hint below.
    const bool isDriverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Left to itself, SDL would fall back on a window that nobody sees.
    if (!isDriverChosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !SDL_getenv("WAYLAND_DISPLAY") ? "x11" : "x11,wayland");

    Open(
        title, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    // Waits for the vertical sync. It applies to the current context and so comes after Open.
    SDL_GL_SetSwapInterval(1);
    state.isVisible = true;
    return state.window;
}

void Require() {
    if (IsOpen()) return;
    // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from catching interrupt signals and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

// Copes with a half-opened state, as Fail needs. Resetting the state makes IsOpen false, after
// which a GlObject no longer calls the driver when it is destroyed.
void Close() {
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state = {};
}

bool IsOpen() {
    return state.context != nullptr;
}

bool IsVisible() {
    return state.isVisible;
}

bool IsSoftware() {
    return state.isSoftware;
}

float MaxAnisotropy() {
    return state.maxAnisotropy;
}

}  // namespace Brimo::GlContext
