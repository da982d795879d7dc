#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Brimo {

/// The engine's shaders. The shader "A/B c" is the file assets/shaders/A/Bc.glsl.
///
/// All but the sky multiply "_Color", "_MainTex" (if set) and the vertex colour, and fade into the haze.
namespace Shaders {
/// Opaque, with sun, ambient light and shadows. Only what is set costs anything, but for "_Emission" and
/// "_Glow", which cost a few operations a pixel rather than a program of their own:
/// - "_OverlayTex": laid over by its alpha, tinted by "_OverlayColor", with its own offset and scale.
/// - "_Emission": a colour that is added. "_Glow" (1): where the alpha of "_MainTex" or of the vertex colour
///   is low, the surface shines unlit.
/// - "_Gloss" (0..1): a highlight and a reflection of the sky. "_Rim": a colour that lines the outline.
/// - "_Saturation" (0..1). "_Clip" (1): hides all points where dot("_ClipPlane", (point, 1)) < 0.
inline constexpr const char* lit = "Lit";
/// The same, blended by alpha.
inline constexpr const char* litTransparent = "Lit Transparent";
inline constexpr const char* unlit = "Unlit";
/// These two show both sides of a triangle.
inline constexpr const char* transparent = "Transparent";
inline constexpr const char* additive = "Additive";
/// What sprites and other batches without a material get: blended by alpha, and never hazy.
inline constexpr const char* sprite = "Sprite";
/// A gradient from "_GroundColor" over "_HorizonColor" to "_ZenithColor", with a glow of "_SunColor" round
/// the sun. "_MainTex", if set, is a panorama laid over it by its alpha: u runs round, v from nadir to
/// zenith.
inline constexpr const char* sky = "Sky";
}  // namespace Shaders

/// A shader and the values of its uniforms, by name. A texture "_X" also sets "_X_ST" to its scale and
/// offset.
class Material : public Asset {
public:
    struct Property {
        std::string name;
        Vec4 value;  ///< For a texture: scale, then offset.
        std::shared_ptr<Texture> texture;

        void DescribeFields(Fields& fields);
    };

    /// Among transparent things of one sorting order, a higher queue is drawn later whatever the distance.
    int queueOffset = 0;

    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    static std::shared_ptr<Material> Create(std::string shader, Color color = Colors::white,
                                            std::shared_ptr<Texture> mainTexture = nullptr);
    /// A copy that is no resource.
    std::shared_ptr<Material> Copy() const;

    const std::string& GetShader() const { return shader; }
    void SetShader(std::string shaderName);

    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    /// An unset colour is white, an unset scale 1, and anything else 0.
    Color GetColor(std::string_view property = "_Color") const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return Math::RoundToInt(GetFloat(property)); }
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property = "_MainTex") const;
    Vec2 GetTextureOffset(std::string_view property = "_MainTex") const;
    Vec2 GetTextureScale(std::string_view property = "_MainTex") const;

    void SetColor(std::string_view property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0.0f, 0.0f, 0.0f}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(std::string_view property, Vec4 value) { FindOrAdd(property).value = value; }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view property, Vec2 offset);
    void SetTextureScale(std::string_view property, Vec2 scale);

    const std::vector<Property>& Properties() const { return properties; }
    void DescribeFields(Fields& fields) override;

    mutable GpuCopy gpu;

private:
    const Property* Find(std::string_view property) const;
    Property& FindOrAdd(std::string_view property);

    std::string shader = Shaders::lit;
    std::vector<Property> properties;
};

}  // namespace Brimo
