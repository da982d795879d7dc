#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    void DescribeFields(Fields& fields) override { fields("sharedMesh", sharedMesh); }
    bool RunsInEditMode() const override { return true; }
};

}  // namespace Brimo
