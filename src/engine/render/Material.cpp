/*
 * Stores a material as a shader name and a short list of named properties, each with a vector and
 * an optional texture. Getters search the list and fall back to a default; setters go through
 * FindOrAdd. The renderer's own copy is dropped when the shader is set, a property is added, or a
 * texture appears or disappears. Changing a value or swapping one texture for another keeps it.
 */
#include "engine/render/Material.h"

#include "engine/core/Fields.h"

namespace Brimo {

void Material::Property::DescribeFields(Fields& fields) {
    fields("name", name);
    fields("value", value);
    fields("texture", texture);
}

std::shared_ptr<Material> Material::Create(std::string shader, Color color,
                                           std::shared_ptr<Texture> mainTexture) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetColor("_Color", color);
    if (mainTexture) material->SetTexture("_MainTex", std::move(mainTexture));
    return material;
}

std::shared_ptr<Material> Material::Copy() const {
    // The copy shares the textures and starts without GPU data.
    auto copy = std::make_shared<Material>(*this);
    copy->resourcePath.clear();
    return copy;
}

void Material::SetShader(std::string shaderName) {
    shader = std::move(shaderName);
    gpu.data.reset();
}

Color Material::GetColor(std::string_view property) const {
    const Property* found = Find(property);
    return found ? Color{found->value.x, found->value.y, found->value.z, found->value.w} : Colors::white;
}

Vec4 Material::GetVector(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->value : Vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->texture : nullptr;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.z, value.w};
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const Property* found = Find(property);
    // Does not go through GetVector, whose default of zero would shrink the texture to a single
    // point.
    return found ? Vec2(found->value) : Vec2(1.0f);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    std::shared_ptr<Texture>& slot = FindOrAdd(property).texture;
    // True only when exactly one of the two is null. Setting null keeps the property, so
    // HasProperty still finds it.
    if (!slot != !texture) gpu.data.reset();
    slot = std::move(texture);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    // Scale and offset share one vector, so the other half is read and written back. An offset of
    // (0.5, 0) on an unset property stores (1, 1, 0.5, 0).
    SetVector(property, Vec4(GetTextureScale(property), offset));
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    SetVector(property, Vec4(scale, GetTextureOffset(property)));
}

const Material::Property* Material::Find(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &Property::name);
    return found != properties.end() ? &*found : nullptr;
}

// The reference holds only until another property is added, which may move the list.
Material::Property& Material::FindOrAdd(std::string_view property) {
    const auto found = std::ranges::find(properties, property, &Property::name);
    if (found != properties.end()) return *found;
    gpu.data.reset();
    // Starts with scale 1 and offset 0, so that a property that is only given a texture shows it
    // unscaled.
    return properties.emplace_back(Property{std::string(property), {1.0f, 1.0f, 0.0f, 0.0f}});
}

void Material::DescribeFields(Fields& fields) {
    fields("shader", shader);
    fields("properties", properties);
    fields("queueOffset", queueOffset);
}

}  // namespace Brimo
