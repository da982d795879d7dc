#pragma once

#include "engine/render/MeshFilter.h"

namespace Brimo {

/// An author's notes on the mesh of its object. It removes itself as soon as the game plays.
class ShowMeshDetails : public Component {
public:
    int vertices = 0;
    int faces = 0;
    bool showNormals = true;
    bool showVertices = true;
    Ref<MeshFilter> meshFilter;

private:
    void OnWake() override { Scene::Destroy(this); }
};

}  // namespace Brimo
