#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// What all components that draw something have in common.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// One for each submesh; an empty slot is not drawn. A change to one of them shows on all its users.
    Materials sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among transparent things, a higher order is drawn later.
    int sortingOrder = 0;

    /// The first slot; null when there is none.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Replaces the materials with copies that only this renderer uses, unless they are such already.
    const Materials& GetMaterials();
    /// The same for the first slot alone.
    std::shared_ptr<Material> GetMaterial();

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

private:
    void MakeOwn(std::shared_ptr<Material>& slot);

    Materials ownMaterials;
};

/// A renderer that makes its triangles anew for each frame. It neither casts nor receives shadows.
class BatchRenderer : public Renderer, public BatchSource {
protected:
    /// Null, which blends by alpha, when there is none.
    const Material* FirstMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Placement> PlaceFor(const Camera* camera) override;
};

}  // namespace Brimo
