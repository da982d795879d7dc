#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// A component class, as a test that the classes derived from it pass too.
using ComponentKind = bool (*)(const Component&);

template <class T>
bool IsKindOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// A second base for a component that cannot work without another on its object.
struct ComponentRequirement {
    ComponentKind requiredKind;
};
template <class T>
struct RequireComponent : ComponentRequirement {
    RequireComponent() : ComponentRequirement{IsKindOf<T>} {}
};

namespace Utils {

constexpr float Pow2(float value) {
    return value * value;
}
constexpr float Pow3(float value) {
    return Pow2(value) * value;
}
constexpr float Pow4(float value) {
    return Pow3(value) * value;
}
constexpr float Pow5(float value) {
    return Pow4(value) * value;
}
/// Where `ab` lies between `a` and `b`, which must differ. Not clamped.
constexpr float UnLerp(float a, float b, float ab) {
    return (ab - a) / (b - a);
}

/// "1.0.19" gives 1000019. A text that is no version is logged and gives 0.
int ConvertVersionToInt(std::string_view versionString);
/// "1st", "2nd", "3rd", and "th" for every other number.
std::string FormatNumeral(int number);
/// Names this installation: language, platform, date, uptime and a random number.
std::string GenerateUniqueID();

/// Layer 31 is in no mask.
constexpr bool IsInLayerMask(int layer, LayerMask mask) {
    return static_cast<std::int32_t>(mask & MaskOfLayer(layer & (layerCount - 1))) > 0;
}
void SetTagWithChildren(Transform& transform, const std::string& tag);
void SetLayerWithChildren(Transform& transform, int layer);

/// Strips an object down to its transform and the kinds in `except`: `{IsKindOf<Image>}`.
void DestroyAllComponents(GameObject& parent, bool immediate, const std::vector<ComponentKind>& except = {});
/// Whether `obj` declares that it needs a component of the class of `requirement`.
bool Requires(const Component& obj, const Component& requirement);
/// Whether nothing on `go` needs `component`.
bool CanDestroy(const GameObject& go, const Component& component);

template <class T>
bool TryCast(Object* obj, Ref<T>& result) {
    result = dynamic_cast<T*>(obj);
    return static_cast<bool>(result);
}

}  // namespace Utils
}  // namespace Brimo
