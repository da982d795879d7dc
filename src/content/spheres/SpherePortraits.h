#pragma once

#include <memory>
#include <vector>

namespace Brimo {

class Sprite;

/// A picture of each sphere, by model; null for `none`.
std::vector<std::shared_ptr<Sprite>> SpherePortraits();

/// The pictures are drawn from the models' own meshes, without a GPU, so that the build can bake them.
void RegisterSpherePortraits();

}  // namespace Brimo
