#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/private/Shader.h"

namespace Brimo {

/// Whether the two give the same pixels, so that what they draw may share a call.
bool LookAlike(const Material& one, const Material& other);

/// Knows which program a material needs, and which of its properties goes to which uniform.
class GpuMaterial : public GpuCopy::Data {
public:
    static GpuMaterial& Of(const Material& material);

    explicit GpuMaterial(const Material& material);

    bool IsOpaque() const { return shader.blend == Shader::Blend::Opaque; }
    bool IsTwoSided() const { return shader.isTwoSided; }
    bool TakesShadows() const { return takesShadows; }
    /// Whether the haze ends by hiding it altogether.
    bool TakesHaze() const { return hazeProperty < 0 || material.Properties()[hazeProperty].value.x >= 1.0f; }

    /// What a draw with it asks of the driver, apart from the values of uniforms: two materials in the same
    /// state compile nothing for each other.
    struct State {
        const Program* program;
        std::vector<const Texture*> textures;  ///< Null: the plain white one.

        bool operator==(const State&) const = default;
    };

    /// Sets the program, its uniforms and textures, and blending. False when the shader is broken.
    bool Apply(bool isShadowed, const Texture* mainTexture = nullptr);
    /// For a mesh, which has no main texture of its own.
    State StateOf(bool isShadowed);

private:
    struct Binding {
        const Program::Uniform* uniform;
        int property;  ///< -1: `otherwise`.
        Vec4 otherwise;
        bool isMainTexture;
    };
    struct Variant {
        const Program* program;
        std::vector<Binding> bindings;
    };

    Variant MakeVariant(bool isShadowed, bool hasMainTexture) const;
    Variant& VariantOf(bool isShadowed, bool hasMainTexture);
    const Texture* TextureOf(const Binding& binding, const Texture* mainTexture) const;
    int IndexOf(std::string_view property) const;

    const Material& material;
    Shader& shader;
    bool takesShadows;
    int hazeProperty;
    std::array<std::optional<Variant>, 4> variants;
};

}  // namespace Brimo
