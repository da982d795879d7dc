#pragma once

#include "engine/core/Fields.h"

namespace Brimo {

struct MeshStats {
    int vertices = 0;
    int triangles = 0;  ///< Counts indices: three for each triangle.

    bool operator==(const MeshStats&) const = default;
    void DescribeFields(Fields& fields) {
        fields("vertices", vertices);
        fields("triangles", triangles);
    }
};

}  // namespace Brimo
