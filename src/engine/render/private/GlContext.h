#pragma once

#include <GLES3/gl3.h>

#include <utility>

struct SDL_Window;

/// The process's one window and its OpenGL ES 3 context. Opening throws `std::runtime_error`.
namespace Brimo::GlContext {

SDL_Window* OpenVisible(const char* title, int width, int height, bool isFullscreen);
/// Opens one that needs no display, unless one is open. It lasts as long as the process.
void Require();
void Close();

bool IsOpen();
bool IsVisible();
/// Whether the processor does the drawing, which makes every pixel dear.
bool IsSoftware();
/// 1 where anisotropic filtering is missing or too slow.
float MaxAnisotropy();

}  // namespace Brimo::GlContext

namespace Brimo {

/// Owns one OpenGL object, which may outlive the context.
template <auto generate, auto destroy>
class GlObject {
public:
    GlObject() { generate(1, &name); }
    GlObject(const GlObject&) = delete;
    ~GlObject() {
        if (GlContext::IsOpen()) destroy(1, &name);
    }

    operator GLuint() const { return name; }
    void Swap(GlObject& other) { std::swap(name, other.name); }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace Brimo
