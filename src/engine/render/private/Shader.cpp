#include "engine/render/private/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo {

namespace {

constexpr int deepestInclude = 8;
constexpr std::pair<std::string_view, Shader::Blend> blendPragmas[] = {
    {"#pragma blend alpha", Shader::Blend::Alpha},
    {"#pragma blend additive", Shader::Blend::Additive},
    {"#pragma blend premultiplied", Shader::Blend::Premultiplied},
};

// These belong to the context, not to an engine, and so are never reset.
std::map<std::string, Shader> shaders;
int compiledCount = 0;

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

// Leaves the program in use, since glUniform1i writes to the current one. Sampler units count up
// from 0 in the order in which GL lists the active uniforms: three textures get 0, 1 and 2, and a
// seventh would get 6, the last before the shadow map's 7.
std::vector<Program::Uniform> ConnectUniforms(GLuint program) {
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), Program::shadowMapUnit);

    std::vector<Program::Uniform> uniforms;
    GLint count = 0;
    GLint nextUnit = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        if (name[0] != '_') continue;
        uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
        if (type == GL_SAMPLER_2D) glUniform1i(uniforms.back().location, nextUnit++);
    }
    return uniforms;
}

}  // namespace

Shader& Shader::Named(const std::string& name) {
    // Entries of a std::map stay where they are, so the reference holds while other shaders are
    // added.
    return shaders.try_emplace(name, name).first->second;
}

int Shader::CompiledCount() {
    return compiledCount;
}

Shader::Shader(std::string shaderName) : name(std::move(shaderName)) {
    try {
        Read(Strings::Replace(name, " ", "") + ".glsl", 0);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the shader '{}': {}", name, error.what());
        source.clear();
    }
}

void Shader::Read(const std::string& file, int nesting) {
    const auto text = Files::Read(Application::AssetsFolder() / ("shaders/" + file));
    // The file that the shader is named after has nesting 0, so eight levels of includes pass and
    // the ninth throws, which ends a file that includes itself.
    if (!text || nesting > deepestInclude) throw std::runtime_error(file + " is missing or includes itself");

    for (const std::string_view line : Strings::Split(*text, '\n')) {
        const auto* pragma =
            std::ranges::find(blendPragmas, line, [](const auto& entry) { return entry.first; });
        if (pragma != std::end(blendPragmas)) {
            blend = pragma->second;
        } else if (line == "#pragma cull off") {
            isTwoSided = true;
        } else if (const auto pieces = Strings::Split(line, '"');
                   pieces.size() == 3 && pieces[0] == "#include ") {
            Read(std::string(pieces[1]), nesting + 1);
        } else if (!line.starts_with("//")) {
            source.append(line).push_back('\n');
        }
    }
}

bool Shader::Mentions(std::string_view word) const {
    for (auto at = source.find(word); at != std::string::npos; at = source.find(word, at + 1)) {
        // A longer word does not count: FOG is not found in FOGGY. At the very end of the source
        // this reads the string's terminating null, which ends a word as well.
        if (!std::isalnum(static_cast<unsigned char>(source[at + word.size()]))) return true;
    }
    return false;
}

const Program& Shader::Compile(const std::string& defines) {
    const auto [entry, isNew] = programs.try_emplace(defines);
    Program& program = entry->second;
    if (isNew && !source.empty()) {
        ++compiledCount;
        program.name = Link(defines);
        if (program.name != 0) program.uniforms = ConnectUniforms(program.name);
    }
    return program;
}

GLuint Shader::Link(const std::string& defines) const {
    const GLuint program = glCreateProgram();
    std::string complaints;
    for (const auto& [type, stage] :
         {std::pair(GL_VERTEX_SHADER, "VERTEX"), std::pair(GL_FRAGMENT_SHADER, "FRAGMENT")}) {
        // GLSL wants the version on the first line. Nothing separates the defines from the source,
        // so defines that are not empty must end with a newline.
        const std::string text = fmt::format("#version 300 es\n#define {}\n{}{}", stage, defines, source);
        const char* const start = text.c_str();
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &start, nullptr);
        glCompileShader(shader);
        complaints += InfoLog(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
        // While attached, a shader is only marked for deletion; it goes once it is detached below.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // What the driver keeps of an attached stage takes far more memory than the program.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    Log::Error("The shader '{}' does not compile:\n{}{}", name, complaints,
               InfoLog(program, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

}  // namespace Brimo
