#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

class Collider;
class Mesh;

/// What the checkpoint gate and the finish share: a middle bar stretched between two end pieces.
class LevelGateItem : public LevelPointItem {
public:
    /// From the template. Submesh 1 of the side is the part whose texture runs across the gate.
    std::shared_ptr<Mesh> originalMeshMiddle;
    std::shared_ptr<Mesh> originalMeshSide;
    std::shared_ptr<Mesh> meshForMiddle;
    std::shared_ptr<Mesh> meshForLeft;
    std::shared_ptr<Mesh> meshForRight;

    void Init() override;
    void Refresh() override;
    void DescribeFields(Fields& fields) override;

    /// Without its level object or its original meshes, the gate logs an error and shows nothing.
    void RefreshShape();

protected:
    struct Shape {
        GameObject& middle;
        GameObject& left;
        GameObject& right;
        Collider& trigger;
        float joint;  ///< From the centre to where the bar meets an end piece.
        float triggerWidth;
        /// +1 when the left piece's u grows with its x, else -1. The right piece's runs the other way.
        float leftTextureSign;
    };

    /// Asked only while the level object exists.
    virtual Shape GetShape() = 0;

private:
    void RefreshMeshes(const Shape& shape);
    /// Puts a mesh that is created on first use into the part's filter, and gives it.
    Mesh& MeshOfPart(GameObject& part, std::shared_ptr<Mesh>& mesh, std::string_view suffix);
};

}  // namespace Brimo
