#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Material.h"

namespace Brimo {

/// One look of the track: a material for each of its submeshes.
class MaterialsTerrain : public Asset {
public:
    std::shared_ptr<Material> top, topSides, sides, bottom;

    std::vector<std::shared_ptr<Material>> InSubMeshOrder() const { return {sides, topSides, top, bottom}; }

    void DescribeFields(Fields& fields) override {
        fields("top", top);
        fields("topSides", topSides);
        fields("sides", sides);
        fields("bottom", bottom);
    }
};

}  // namespace Brimo
