/*
 * Clones a game object with everything below it. Clone hands Build a callback that fills the new
 * root: CopyShape walks the source tree, makes the objects and components and notes each pair,
 * then CopyAllFields goes through the component pairs and copies their values. The notes must be
 * complete before the second step, because CopyOf leaves a reference as it is when it finds no
 * copy.
 */
#include <cstring>
#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace Brimo {
namespace {

/// Copies a hierarchy in two passes: its shape first, so that every reference has a copy to point at.
class Cloner {
public:
    void CopyShape(const GameObject& source, GameObject& copy) {
        copy.tag = source.tag;
        copy.SetLayer(source.GetLayer());
        copy.SetActive(source.IsActiveSelf());
        copies[&source] = &copy;
        for (const auto& component : source.Components()) {
            const bool isTransform = component.get() == &source.GetTransform();
            // The new object already has its transform, so that one is paired instead of added.
            Component& twin =
                isTransform ? copy.GetTransform() : copy.AddComponent(component->GetComponentType());
            twin.SetEnabled(component->IsEnabled());
            copies[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        // The first pair noted belongs to the root, so its twin leads to the root's copy at any
        // depth of the walk. Without that check the walk would go on copying its own output.
        for (const Transform* child : source.GetTransform().GetChildren()) {
            // The copy may itself have been put somewhere under its source.
            if (child == &components.front().second->GetTransform()) continue;
            CopyShape(child->GetGameObject(),
                      GameObject::Create(child->GetName(), &copy.GetTransform(), child->GetComponentType()));
        }
    }

    void CopyAllFields() const {
        for (const auto& [source, copy] : components) CopyFields(Fields::Of(*source), Fields::Of(*copy));
    }

private:
    void CopyFields(const Fields& from, const Fields& to) const {
        // Both lists describe the same type, so equal positions hold the same field.
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i].value, to[i].value, *from[i].type);
    }

    void CopyValue(void* from, void* to, const FieldType& type) const {
        using Kind = FieldType::Kind;
        switch (type.kind) {
            case Kind::Bool: *static_cast<bool*>(to) = *static_cast<bool*>(from); break;
            case Kind::String: *static_cast<std::string*>(to) = *static_cast<std::string*>(from); break;
            case Kind::Reference: type.setObject(to, CopyOf(type.getObject(from))); break;
            case Kind::Asset: type.setAsset(to, type.getAsset(from)); break;
            case Kind::Record: CopyFields(Fields::Of(from, type), Fields::Of(to, type)); break;
            case Kind::List:
            case Kind::Optional:
                // The target takes on the source's length first, so that there is an element to
                // write to at each index. Nested lists and records come back through CopyValue.
                type.resize(to, type.size(from));
                for (std::size_t i = 0; i < type.size(from); ++i)
                    CopyValue(type.at(from, i), type.at(to, i), *type.element);
                break;
            // Only kinds whose bytes are their whole value may end up here; a string copied this
            // way would share its buffer with the source.
            default: std::memcpy(to, from, type.plainSize);
        }
    }

    // A reference within the hierarchy moves to the copy. One to an object outside it, or null, is
    // not found and stays the same.
    Object* CopyOf(Object* object) const {
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    }

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

GameObject& GameObject::Clone(Transform* parent) {
    const auto copy = [this](GameObject& root) {
        Cloner cloner;
        cloner.CopyShape(*this, root);
        cloner.CopyAllFields();
    };
    return Build(name + "(Clone)", copy, parent, transform->GetComponentType());
}

}  // namespace Brimo
