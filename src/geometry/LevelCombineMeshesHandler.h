#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

/// Merges the meshes of scene objects, so that a level is drawn in few calls. Every source needs a mesh and
/// a renderer; one without is passed over.
namespace Brimo::LevelCombineMeshesHandler {

using Objects = std::vector<Ref<GameObject>>;

/// Gives `finalObject`, or a new object, one mesh that looks like all of `objects`, which stay as they are.
/// Each source submesh stays one, with its material; `identicalObjects` merges them all and lists each
/// material name once.
GameObject& CombineSceneObjects(const Objects& objects, GameObject* finalObject, bool identicalObjects);

int GetSubmeshesCount(const Objects& objects);
int GetMaterialsCount(const Objects& objects);

}  // namespace Brimo::LevelCombineMeshesHandler
