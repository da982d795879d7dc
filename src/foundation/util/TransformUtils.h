/*
 * Destroys the objects of a transform's direct children, at the frame's end or at once.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo::TransformUtils {

/// At the frame's end.
inline void DestroyChildren(const Transform& transform) {
    for (const Transform* child : transform.GetChildren()) Scene::Destroy(child->GetGameObject());
}

inline void DestroyImmediateChildren(const Transform& transform) {
    // Immediate destruction alters the child list, so a copy is walked and children already gone
    // are skipped.
    for (const Ref<Transform>& child : transform.CopyChildren()) {
        if (child) Scene::DestroyImmediate(child->GetGameObject());
    }
}

}  // namespace Brimo::TransformUtils
