/*
 * Turns a material into driver state: a shader variant chosen by its properties, values for the
 * uniforms, textures and blending. The result is kept with the material, and its variants are made
 * on first use. Bindings hold indices into the property list and not values, so a changed value
 * shows at the next Apply, but the order of that list must hold while the GpuMaterial lives.
 */
#include "engine/render/private/GpuMaterial.h"

#include <set>

#include "engine/render/private/GpuTexture.h"

namespace Brimo {

namespace {

// Bound where a sampler has no texture, so that the unit does not keep what an earlier draw left
// there.
const Texture& WhiteTexture() {
    static const Texture white = [] {
        Texture texture(1, 1);
        texture.SetPixel(0, 0, Colors::white);
        return texture;
    }();
    return white;
}

// For uniforms that no property supplies. `_Color` gets four ones, and a name with neither ending
// gets zeros.
Vec4 UnsetValue(std::string_view uniform) {
    if (uniform.ends_with("_ST")) return {1.0f, 1.0f, 0.0f, 0.0f};
    return Vec4(uniform.ends_with("Color") ? 1.0f : 0.0f);
}

void SetUniform(const Program::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        default: return glUniform1i(uniform.location, Math::RoundToInt(value.x));
    }
}

/// A target's own alpha ends up as its coverage.
void SetBlend(Shader::Blend blend) {
    // The mask outlasts the draw and also governs glClear, so clearing the depth after a blended
    // draw needs it switched on again.
    glDepthMask(blend == Shader::Blend::Opaque);
    if (blend == Shader::Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Adds light and leaves the target's alpha alone.
    if (blend == Shader::Blend::Additive) return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    // Outside `Alpha`, the colour is taken as already multiplied by its alpha. Alpha itself adds
    // up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(blend == Shader::Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Textures are compared by identity and properties in their order. The same properties in another
// order count as different, which merely costs a shared call.
bool LookAlike(const Material& one, const Material& other) {
    const auto isSame = [](const Material::Property& a, const Material::Property& b) {
        return a.value == b.value && a.texture == b.texture && a.name == b.name;
    };
    return std::ranges::equal(one.Properties(), other.Properties(), isSame) &&
           one.queueOffset == other.queueOffset && one.GetShader() == other.GetShader();
}

// The cast relies on a material's `gpu.data` holding nothing but a GpuMaterial.
GpuMaterial& GpuMaterial::Of(const Material& material) {
    if (!material.gpu.data) material.gpu.data = std::make_unique<GpuMaterial>(material);
    return static_cast<GpuMaterial&>(*material.gpu.data);
}

// Holds a reference to the material, which owns this object and so outlives it. IndexOf reads that
// reference, so `material` has to stay declared before `hazeProperty`.
GpuMaterial::GpuMaterial(const Material& material)
    : material(material),
      shader(Shader::Named(material.GetShader())),
      takesShadows(shader.Mentions("SHADOWED")),
      hazeProperty(IndexOf("_Haze")) {}

int GpuMaterial::IndexOf(std::string_view property) const {
    const auto& properties = material.Properties();
    const auto found = std::ranges::find(properties, property, &Material::Property::name);
    return found != properties.end() ? static_cast<int>(found - properties.begin()) : -1;
}

GpuMaterial::Variant GpuMaterial::MakeVariant(bool isShadowed, bool hasMainTexture) const {
    // The set sorts the words and drops repeats, so the text does not depend on the order of
    // properties, and `HAS_MainTex` appears once even if both the draw and the material supply it.
    std::set<std::string> words;
    if (isShadowed) words.insert("SHADOWED");
    if (hasMainTexture) words.insert("HAS_MainTex");
    for (const Material::Property& property : material.Properties()) {
        // A name ending in `Tex` counts only with a texture set; others count by being present, so
        // `_Color` gives `HAS_Color`.
        if (property.texture || !property.name.ends_with("Tex")) words.insert("HAS" + property.name);
    }
    std::string defines;
    for (const std::string& word : words) {
        // Leaving out words the shader does not use lets materials that differ only in those ask
        // for the same program.
        if (shader.Mentions(word)) defines += "#define " + word + "\n";
    }

    Variant variant{&shader.Compile(defines)};
    for (const Program::Uniform& uniform : variant.program->uniforms) {
        std::string_view property = uniform.name;
        // The scale and offset of a texture are the value of its own property, so `_MainTex_ST`
        // looks up `_MainTex`. The fallback still goes by the full name.
        if (property.ends_with("_ST")) property.remove_suffix(3);
        variant.bindings.push_back(
            {&uniform, IndexOf(property), UnsetValue(uniform.name), property == "_MainTex"});
    }
    return variant;
}

GpuMaterial::Variant& GpuMaterial::VariantOf(bool isShadowed, bool hasMainTexture) {
    // Shadowed with a main texture is 1 + 2 = 3, the last of the four slots.
    std::optional<Variant>& variant = variants[(isShadowed ? 1 : 0) + (hasMainTexture ? 2 : 0)];
    if (!variant) variant = MakeVariant(isShadowed, hasMainTexture);
    return *variant;
}

const Texture* GpuMaterial::TextureOf(const Binding& binding, const Texture* mainTexture) const {
    // The draw's own texture wins over the one in the material.
    if (binding.isMainTexture && mainTexture) return mainTexture;
    return binding.property >= 0 ? material.Properties()[binding.property].texture.get() : nullptr;
}

bool GpuMaterial::Apply(bool isShadowed, const Texture* mainTexture) {
    const Variant& variant = VariantOf(isShadowed, mainTexture != nullptr);
    // Nothing has been set at this point, so the caller must skip the draw or it would use the
    // previous state.
    if (variant.program->name == 0) return false;

    glUseProgram(variant.program->name);
    // Units are handed out in the order of the bindings. The sampler uniforms are not set here, so
    // the program must have them numbered in that order.
    GLenum unit = GL_TEXTURE0;
    for (const Binding& binding : variant.bindings) {
        if (binding.uniform->type != GL_SAMPLER_2D) {
            SetUniform(*binding.uniform, binding.property >= 0 ? material.Properties()[binding.property].value
                                                               : binding.otherwise);
            continue;
        }
        const Texture* texture = TextureOf(binding, mainTexture);
        glActiveTexture(unit++);
        GpuTexture::Bind(texture ? *texture : WhiteTexture());
    }
    SetBlend(shader.blend);
    return true;
}

GpuMaterial::State GpuMaterial::StateOf(bool isShadowed) {
    // Compiles the variant if it is not there yet. Textures are listed in the order of their
    // units, so comparing two states compares unit by unit.
    const Variant& variant = VariantOf(isShadowed, false);
    State state{variant.program, {}};
    for (const Binding& binding : variant.bindings) {
        if (binding.uniform->type == GL_SAMPLER_2D) state.textures.push_back(TextureOf(binding, nullptr));
    }
    return state;
}

}  // namespace Brimo
