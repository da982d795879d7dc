#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/private/GlContext.h"

namespace Brimo {

/// A shader compiled with one set of defines.
struct Program {
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    static constexpr int shadowMapUnit = 7;

    GLuint name = 0;  ///< 0 when it did not compile. Programs last as long as the context.
    /// Those that materials set. Samplers take the texture units in this order.
    std::vector<Uniform> uniforms;
};

/// A file of assets/shaders, which holds both stages. See Include/Common.glsl for how one is written.
class Shader {
public:
    enum class Blend { Opaque, Alpha, Additive, Premultiplied };

    Blend blend = Blend::Opaque;
    bool isTwoSided = false;

    /// A missing or broken shader is logged once, and draws nothing.
    static Shader& Named(const std::string& name);
    static int CompiledCount();

    explicit Shader(std::string name);

    /// Whether the text has this word, so that defining it can make a difference.
    bool Mentions(std::string_view word) const;
    const Program& Compile(const std::string& defines);

private:
    void Read(const std::string& file, int nesting);
    GLuint Link(const std::string& defines) const;

    std::string name;
    std::string source;
    std::map<std::string, Program> programs;
};

}  // namespace Brimo
